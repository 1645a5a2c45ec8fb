#pragma once

class TBorlexFrameClasses;

// The property frames of the exports' own settings: the gridding program's script host and its command
// scripts.
void RegisterExportFrameClasses(TBorlexFrameClasses& registry);
