#pragma once

class TBorlexFrameClasses;

// The property frames of a table report's definition.
void RegisterReportsFrameClasses(TBorlexFrameClasses& registry);
