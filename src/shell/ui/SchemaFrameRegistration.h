#pragma once

class TBorlexFrameClasses;

// The property frames of the schema's model classes: table structures, tables and records,
// object types.
void RegisterSchemaFrameClasses(TBorlexFrameClasses& registry);
