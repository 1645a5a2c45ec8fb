#pragma once

class TBorlexFrameClasses;

// The property frames of the location objects' model classes.
void RegisterObjectsFrameClasses(TBorlexFrameClasses& registry);
