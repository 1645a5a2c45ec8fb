#pragma once

// Makes the older generation's files readable: registers the legacy classes, the converters of the
// hand-over and the loader of the import and export filters. Called once at start-up, before any
// model file is read.
void RegisterLegacyImport();
