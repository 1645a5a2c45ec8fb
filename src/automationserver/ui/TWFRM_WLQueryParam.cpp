#include "automationserver/ui/TWFRM_WLQueryParam.h"

#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

// The query and quick-view parameters both keep their text as property 1.
TWFRM_WLQueryParam::TWFRM_WLQueryParam(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    SetDesignSize(320, 52);
    AddMacroRow({.Name = u"Param"_s,
                 .Caption = 3050,
                 .Ident = 1,
                 .Trim = btr_Trim,
                 .EditorCaption = [](const TW_Borlex&) { return LocalizedString(5935); },
                 .RefreshCaption = true},
                4);
}
