/*
 * Builds a page with a single macro row for the link's address, which opens the macro editor on
 * entry and leaves the trim setting at its default.
 */
#include "automationserver/ui/TWFRM_WLGoToURL.h"

#include "automation/links/TW_WLGoToURL.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

TWFRM_WLGoToURL::TWFRM_WLGoToURL(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    SetDesignSize(320, 52);
    AddMacroRow({.Name = u"URLMacro"_s,
                 .Caption = 5920,
                 .Ident = TWClass_WLGoToURL::PropURLMacro,
                 .EditorCaption = [](const TW_Borlex&) { return LocalizedString(5935); },
                 .OpenWhenEntered = true,
                 .RefreshCaption = true},
                4);
}
