#pragma once

class TBorlexFrameClasses;

// The property frames of the topology processes: operations and their sources.
void RegisterTopologyFrameClasses(TBorlexFrameClasses& registry);
