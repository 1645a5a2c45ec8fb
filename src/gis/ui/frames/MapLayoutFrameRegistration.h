#pragma once

class TBorlexFrameClasses;

// The property pages of the parts of a map shown inside a graphic layout, and of the mini
// graphic a map draws at its objects.
void RegisterMapLayoutFrameClasses(TBorlexFrameClasses& registry);
