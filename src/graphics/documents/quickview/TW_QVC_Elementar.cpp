#include "graphics/documents/quickview/TW_QVC_Elementar.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TWFrame_QVC_PortalHTML.h"

BORLEX_CLASS_IMPL(TWClass_QVC_Elementar, TW_Borlex)

namespace TWQVCElementarDetail {
// The quick-settings templates of the portal service (TWClass_HTTP_QVCs).
constexpr uint16_t PortalQuickSettingsClass = 1348;
} // namespace TWQVCElementarDetail

void TWClass_QVC_Elementar::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    StateIndex = -1;
    if (const int32_t help = SelectorHelpID(); help > 0)
        SetHelpClassID(help);
}

TW_Borlex* TWClass_QVC_Elementar::GetFrameInfoHandler()
{
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (auto* graphic = dynamic_cast<TWClass_Graphic*>(parent)) {
            TW_Borlex* handler = graphic->QView_GetQVClassHandler(*this);
            return handler ? handler : this;
        }
    }
    return this;
}

const TW_MetaClass& TWClass_QVC_Elementar::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (HasAsParent(TWQVCElementarDetail::PortalQuickSettingsClass))
        return TWFrame_QVC_PortalHTML::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
