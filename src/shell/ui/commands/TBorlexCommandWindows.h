#pragma once

#include "gui/commands/TBorlexMethodWindowSide.h"
#include "gui/commands/TBorlexOpenMethods.h"
#include "shell/commands/TWOMOpenMethodsBridge.h"

// The window side of the command framework for as long as it lives: the open-command list over
// the program's command windows, the handler's window side and the nodes' way to both are
// installed while it exists.
// The main window makes one; so do tests. Main thread only.
class TBorlexCommandWindows
{
public:
    TBorlexCommandWindows();
    ~TBorlexCommandWindows();
    TBorlexCommandWindows(const TBorlexCommandWindows&) = delete;
    TBorlexCommandWindows& operator=(const TBorlexCommandWindows&) = delete;

    TBorlexOpenMethods& OpenMethods() { return FOpenMethods; }

private:
    TBorlexOpenMethods FOpenMethods;
    TBorlexMethodWindowSide FWindowSide;
    TWOMOpenMethodsBridge FNodeBridge;
    IWOMOpenMethods* FPreviousNodeBridge = nullptr;
    TBorlexMethods* FPreviousMethods = nullptr;
    TMethodWindowSide* FPreviousWindowSide = nullptr;
};
