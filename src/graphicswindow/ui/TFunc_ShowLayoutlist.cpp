#include "graphicswindow/ui/TFunc_ShowLayoutlist.h"

#include "commands/TW_MethodHandler.h"
#include "foundation/model/TW_String.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

void TFunc_ShowLayoutlist::AssignStartParams(TW_Borlex* params)
{
    const auto* text = dynamic_cast<const TWClass_String*>(params);
    FStartParams = text ? text->GetStringValue() : QString();
}

void TFunc_ShowLayoutlist::ExecuteModalOK(bool& treeFocus)
{
    if (auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethodHandler().GraphicMethodNeeded())) {
        graphics->ShowFullGraphic();
        if (!FStartParams.isEmpty()) {
            auto params = TW_Borlex::CreateRoot<TWClass_String>();
            params->SetStringValue(FStartParams);
            graphics->AssignStartParams(params.get());
        }
    }
    treeFocus = true;
}
