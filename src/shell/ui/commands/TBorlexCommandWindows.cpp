#include "shell/ui/commands/TBorlexCommandWindows.h"

TBorlexCommandWindows::TBorlexCommandWindows()
{
    FPreviousMethods = InstallBorlexMethods(&FOpenMethods);
    FPreviousWindowSide = BorlexMethodHandler().SetWindowSide(&FWindowSide);
    FPreviousNodeBridge = SetWOMOpenMethods(&FNodeBridge);
}

TBorlexCommandWindows::~TBorlexCommandWindows()
{
    // The windows still open go first, while the list that closes them is installed.
    FOpenMethods.CloseAllBorlexMethods();
    SetWOMOpenMethods(FPreviousNodeBridge);
    BorlexMethodHandler().SetWindowSide(FPreviousWindowSide);
    InstallBorlexMethods(FPreviousMethods);
}
