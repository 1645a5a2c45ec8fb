#pragma once

class TBorlexFrameClasses;

// The property pages of the parts of a map shown inside a graphic layout.
void RegisterMapLayoutFrameClasses(TBorlexFrameClasses& registry);
