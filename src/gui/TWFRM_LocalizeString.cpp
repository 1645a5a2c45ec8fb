#include "gui/TWFRM_LocalizeString.h"

#include "foundation/resources/TW_LocalizeString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TW3PropertyBinders.h"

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
