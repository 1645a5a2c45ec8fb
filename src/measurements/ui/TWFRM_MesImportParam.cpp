/*
 * Builds a group box with a caption and a read-only edit, and reloads the edit from the current
 * object whenever SetupEdits runs; no signal is connected, so nothing flows back into the object.
 */
#include "measurements/ui/TWFRM_MesImportParam.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "measurements/import/TW_MesImportParam.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace TWFRM_MesImportParamDetail {

// The label is owned by its parent widget and placed relative to it: with top 8 and a height of 17
// it ends at 25, just above the edit at 26.
TBorlexLabel* AddImportParamLabel(QWidget* parent, const QString& name, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(LocalizedStringColon(text));
    label->setGeometry(8, top, 276, 17);
    return label;
}

} // namespace TWFRM_MesImportParamDetail

TWFRM_MesImportParam::TWFRM_MesImportParam(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_MesImportParamDetail;
    SetDesignSize(300, 130);
    auto* box = new QGroupBox(FindFramePanel());
    box->setObjectName(u"GBParam"_s);
    box->setGeometry(4, 4, 292, 122);
    AddImportParamLabel(box, u"LB1"_s, 2051, 8);
    FEditDisplayName = new TBorlexEdit(box);
    FEditDisplayName->setObjectName(u"Edit_DisplayName"_s);
    FEditDisplayName->setGeometry(8, 26, 276, 21);
    // The assignment is taken over from its command file as it stands: its name is shown only.
    FEditDisplayName->setReadOnly(true);
}

void TWFRM_MesImportParam::SetupEdits()
{
    // No object, or one of another type, makes the cast null; the edit is then emptied instead of
    // keeping the previous name.
    const auto* param = dynamic_cast<const TWClass_MesImportParam*>(GetPropertyClassObject());
    FEditDisplayName->setText(param ? param->SourceField() : QString());
}
