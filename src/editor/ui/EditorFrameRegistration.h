#pragma once

class TBorlexFrameClasses;

// The property frames of input masks, their pages and items.
void RegisterEditorFrameClasses(TBorlexFrameClasses& registry);
