#pragma once

class TBorlexFrameClasses;

// The property frames of the database layer's model classes: program users and unit systems.
void RegisterDatabaseFrameClasses(TBorlexFrameClasses& registry);
