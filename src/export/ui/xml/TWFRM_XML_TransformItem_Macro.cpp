/*
 * Property page for a value taken from a macro. The constructor binds both controls to properties
 * of the settings object; SetupEdits then fills the memo alone, and help mode puts a sample in it
 * without reading any settings.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_Macro.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformItem_Macro::TWFRM_XML_TransformItem_Macro(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 160);
    FMemo1 = PlaceMacroMemo(this, TWClass_XML_TransformItem_Macro::PropMacroText, false, 8, 80);
    FEditCondition =
        PlaceBoundEdit(this, u"Condition"_s, 1948, TWClass_XML_TransformItem_Macro::PropMacroCondition,
                       btr_Trim, ChangeTemplate, 112);
}

void TWFRM_XML_TransformItem_Macro::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_Macro*>(GetPropertyClassObject());
    // A missing object or one of another class leaves the memo as it was.
    if (!settings)
        return;
    FMemo1->setPlainText(settings->GetPVString(TWClass_XML_TransformItem_Macro::PropMacroText));
}

void TWFRM_XML_TransformItem_Macro::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Taken after the early return, so leaving help mode changes no text here.
    const TSetupGuard guard(this);
    FMemo1->setPlainText(u"$LONGNAME$"_s);
}
