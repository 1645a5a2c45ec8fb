#include "foundation/ui/TWFRM_LocalizeString.h"

#include "foundation/text/TW_LocalizeString.h"
#include "shell/ui/TBorlexEdit.h"
#include "shell/ui/TBorlexLabel.h"
#include "shell/ui/TBorlexPanel.h"
#include "shell/ui/TW3PropertyBinders.h"

using namespace Qt::StringLiterals;

TWFRM_LocalizeString::TWFRM_LocalizeString(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(300, 49);
    FLBLegend = new TBorlexLabel(FindFramePanel());
    FLBLegend->setObjectName(u"LBLegend"_s);
    FLBLegend->setGeometry(8, 4, 284, 16);
    FEdit = new TBorlexEdit(FindFramePanel());
    FEdit->setObjectName(u"tbx_LocalizeString"_s);
    FEdit->setGeometry(8, 22, 284, 21);
    BindText(this, FEdit, TWClass_LocalizeString::Content, btr_Trim, 0);
}

void TWFRM_LocalizeString::SetupEdits()
{
    TW_Borlex* object = GetPropertyClassObject();
    FLBLegend->SetCaption(object ? object->GetUserClassName() : QString());
}
