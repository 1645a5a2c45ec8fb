#include "objects/ui/TWFRM_FieldDependencyDef.h"

#include "foundation/text/LocalizedString.h"
#include "objects/TW_FieldDependencyDef.h"
#include "shell/ui/TBorlexEdit.h"
#include "shell/ui/TBorlexLabel.h"
#include "shell/ui/TBorlexPanel.h"
#include "shell/ui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

TWFRM_FieldDependencyDef::TWFRM_FieldDependencyDef(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 49);
    FLBName = new TBorlexLabel(FindFramePanel());
    FLBName->setObjectName(u"LBName"_s);
    FLBName->SetCaption(LocalizedStringColon(2051));
    FLBName->setGeometry(8, 4, 284, 16);
    FEDName = new TBorlexEdit(FindFramePanel());
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 22, 284, 21);
    // Trailing blanks are not stored; the tree shows the new name at once.
    BindText(this, FEDName, TWClass_FieldDependencyDef::PropName, btr_TrimRight, 0,
             [this] { RefreshClassName(); });
}
