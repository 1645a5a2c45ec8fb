#include "schema/ui/TWFRM_ObjectTypeInputCategory.h"

#include "foundation/text/LocalizedString.h"
#include "schema/objecttypes/TW_ObjectTypeInputCategory.h"
#include "shell/ui/TBorlexEdit.h"
#include "shell/ui/TBorlexLabel.h"
#include "shell/ui/TBorlexPanel.h"
#include "shell/ui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

TWFRM_ObjectTypeInputCategory::TWFRM_ObjectTypeInputCategory(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 94);
    QWidget* panel = FindFramePanel();
    auto* lbCode = new TBorlexLabel(panel);
    lbCode->setObjectName(u"LBCode"_s);
    lbCode->SetCaption(LocalizedStringColon(1778));
    lbCode->move(8, 4);
    FEDCode = new TBorlexEdit(panel);
    FEDCode->setObjectName(u"EDCode"_s);
    FEDCode->setGeometry(8, 22, 284, 21);
    auto* lbName = new TBorlexLabel(panel);
    lbName->setObjectName(u"LBName"_s);
    lbName->SetCaption(LocalizedStringColon(1087));
    lbName->move(8, 48);
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 66, 284, 21);
    BindText(this, FEDCode, TWClass_ObjectTypeInputCategory::PropCategoryCode, btr_Trim, 0,
             [this] { RefreshClassName(); });
    BindText(this, FEDName, TWClass_ObjectTypeInputCategory::PropCategoryName, btr_Trim, 0,
             [this] { RefreshClassName(); });
}
