/*
 * Builds the page of a query from a trimmed macro row for its name and a plain text field for the
 * extended parameters.
 */
#include "automationserver/ui/TWFRM_WLQuery.h"

#include "automation/links/TW_WLQuery.h"
#include "automationserver/ui/PortalFrameControls.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

TWFRM_WLQuery::TWFRM_WLQuery(QWidget* owner) : TWFRM_PortalMacroFrame(owner)
{
    SetDesignSize(320, 100);
    AddMacroRow({.Name = u"QueryName"_s,
                 .Caption = 1952,
                 .Ident = TWClass_WLQuery::PropQueryName,
                 .Trim = btr_Trim,
                 .FieldsLabel = LocalizedStringColon(2991),
                 .RefreshCaption = true},
                4);
    FEdExtendedParams = AddPortalEdit(FindFramePanel(), u"ExtendedParams"_s, 2069, RowLeft, 52, RowWidth);
    // The plain field is no macro row, so it needs this binding of its own; the row above names
    // its property through Ident.
    BindText(this, FEdExtendedParams, TWClass_WLQuery::PropExtendedParams, btr_Trim, 203);
}
