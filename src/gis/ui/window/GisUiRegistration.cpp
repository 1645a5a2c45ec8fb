#include "gis/ui/window/GisUiRegistration.h"

#include "commands/TW_MethodHandler.h"
#include "gis/ui/window/TFunc_RebuildVEZO.h"
#include "gis/ui/window/TMethVEZOChooseMap.h"
#include "gis/ui/window/TMethVEzoWindow.h"

void GisUi_RegisterMethodForms()
{
    RegisterMethodForm(CWT_VEZO, [] { return CreateBorlexForm<TMethVEzoWindow>(); });
    RegisterMethodForm(CWT_RebuildVEZO, [] { return CreateBorlexForm<TFunc_RebuildVEZO>(); });
    RegisterMethodForm(CWT_VEZO_ChooseMap, [] { return CreateBorlexForm<TMethVEZOChooseMap>(); });
}

void GisUi_UnregisterMethodForms()
{
    for (const TMethodIdent ident : {CWT_VEZO, CWT_RebuildVEZO, CWT_VEZO_ChooseMap})
        BorlexMethodHandler().UnregisterMethodForm(ident);
}
