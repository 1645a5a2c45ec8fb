/*
 * Edits a code-list name and a choice between two targets. The name is a bound edit; the radio
 * pair is bound for writing in the constructor, while SetupEdits reads the stored byte and sets
 * the buttons from it.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_ColorSEP3.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformItem_ColorSEP3::TWFRM_XML_TransformItem_ColorSEP3(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 104);
    // The callback refreshes the tree below this page's node when the list name is edited.
    FEditListName =
        PlaceBoundEdit(this, u"ListName"_s, 3998, TWClass_XML_TransformItem_ColorSEP3::PropKeyListDescriptor,
                       btr_NoTrim, ChangeTemplate, 8, [this] { RefreshTreeChildren(this); });
    TBorlexLabel::Place(FindFramePanel(), u"LBUseAs"_s, LocalizedStringColon(8489), 8, 52);
    PlaceBoundRadioPair(this, FRB_Color, u"RB_Color"_s, 8490, FRB_Mixture, u"RB_Mixture"_s, 8491,
                        TWClass_XML_TransformItem_ColorSEP3::PropTarget, ChangeTemplate, 72);
}

void TWFRM_XML_TransformItem_ColorSEP3::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_ColorSEP3*>(GetPropertyClassObject());
    if (!settings)
        return;
    // The buttons are passed in the same order as to PlaceBoundRadioPair. Swapping them in one
    // place only would show the opposite of what is stored.
    FillRadioPair(FRB_Color, FRB_Mixture,
                  settings->GetPVByte(TWClass_XML_TransformItem_ColorSEP3::PropTarget));
}

void TWFRM_XML_TransformItem_ColorSEP3::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FEditListName->setText(u"RockColorNameList"_s);
}
