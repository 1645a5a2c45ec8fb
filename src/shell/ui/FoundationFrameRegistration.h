#pragma once

class TBorlexFrameClasses;

// The property frames of the foundation's model classes.
void RegisterFoundationFrameClasses(TBorlexFrameClasses& registry);
