#include "automationserver/ui/TWFRM_WLQuery.h"

#include "automation/links/TW_WLQuery.h"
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
    TBorlexLabel::Place(FindFramePanel(), u"lbl_ExtendedParams"_s, LocalizedStringColon(2069), RowLeft, 52);
    FEdExtendedParams = new TBorlexEdit(FindFramePanel());
    FEdExtendedParams->setObjectName(u"ed_ExtendedParams"_s);
    FEdExtendedParams->setGeometry(RowLeft, 70, RowWidth, 21);
    BindText(this, FEdExtendedParams, TWClass_WLQuery::PropExtendedParams, btr_Trim, 203);
}
