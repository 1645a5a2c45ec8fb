#include "graphicswindow/ui/TFunc_ShowLayoutlist.h"

#include "commands/TW_MethodHandler.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

void TFunc_ShowLayoutlist::ExecuteModalOK(bool& treeFocus)
{
    if (auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethodHandler().GraphicMethodNeeded()))
        graphics->ShowFullGraphic();
    treeFocus = true;
}
