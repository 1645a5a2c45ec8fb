#pragma once

class TBorlexFrameClasses;

// The property frames of the graphic documents.
void RegisterGraphicsFrameClasses(TBorlexFrameClasses& registry);
