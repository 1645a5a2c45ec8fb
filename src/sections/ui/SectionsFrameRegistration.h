#pragma once

class TBorlexFrameClasses;

// The property pages of cross sections and site plans.
void RegisterSectionsFrameClasses(TBorlexFrameClasses& registry);
