#pragma once

class TBorlexFrameClasses;

// The property frames of maps, their layers, settings and map elements.
void RegisterGisFrameClasses(TBorlexFrameClasses& registry);
