#pragma once

class TBorlexFrameClasses;

// The pages of the quick-view configuration, the quick-view tree's folders and the layouts'
// quick-settings tree and selectors.
void RegisterQVConfigFrameClasses(TBorlexFrameClasses& registry);
