#pragma once

// Installs the converters of the classes that exist into the hand-over.
void RegisterLegacyConverters();
