#include "gis/ui/window/GisUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "gis/ui/window/TMethVEzoWindow.h"

void GisUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_VEZO, [] { return CreateBorlexForm<TMethVEzoWindow>(); });
}

void GisUi_UnregisterMethodForms()
{
    BorlexMethodHandler().UnregisterMethodForm(CWT_VEZO);
}
