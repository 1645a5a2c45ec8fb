/*
 * Builds a page with a single macro row for the link's parameter text, set up like the address row
 * of the website link: it opens the editor on entry and refreshes the caption.
 */
#include "automationserver/ui/TWFRM_WLShowDocument.h"

#include "automation/links/TW_WLShowDocument.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

TWFRM_WLShowDocument::TWFRM_WLShowDocument(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    SetDesignSize(320, 52);
    AddMacroRow({.Name = u"Params"_s,
                 .Caption = 3583,
                 .Ident = TWClass_WLShowDocument::PropParams,
                 .EditorCaption = [](const TW_Borlex&) { return LocalizedString(5935); },
                 .OpenWhenEntered = true,
                 .RefreshCaption = true},
                4);
}
