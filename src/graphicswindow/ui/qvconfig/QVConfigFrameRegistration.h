#pragma once

class TBorlexFrameClasses;

// The pages of the quick-view configuration, the quick-view tree's folders and the layouts'
// quick-settings tree and selectors; the layouts' quick-settings lists open the tree's dialog.
void RegisterQVConfigFrameClasses(TBorlexFrameClasses& registry);
