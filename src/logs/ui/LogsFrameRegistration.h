#pragma once

class TBorlexFrameClasses;

// The property frames of the borehole log definitions.
void RegisterLogsFrameClasses(TBorlexFrameClasses& registry);
