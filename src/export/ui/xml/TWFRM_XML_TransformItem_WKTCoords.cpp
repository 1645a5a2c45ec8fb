/*
 * Property page with a single macro memo for a geometry in WKT form. The constructor ties the memo
 * to the macro property, SetupEdits loads the stored text into it, and help mode shows a sample
 * macro instead, without needing a settings object.
 */
#include "export/ui/xml/TWFRM_XML_TransformItem_WKTCoords.h"

#include "export/ui/xml/XMLFrameControls.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexMemo.h"

using namespace Qt::StringLiterals;
using namespace XMLFrameControls;

TWFRM_XML_TransformItem_WKTCoords::TWFRM_XML_TransformItem_WKTCoords(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(FrameWidth, 116);
    FMemo1 = PlaceMacroMemo(this, TWClass_XML_TransformItem_WKTCoords::PropMacroText, false, 8, 80);
}

void TWFRM_XML_TransformItem_WKTCoords::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* settings = dynamic_cast<const TWClass_XML_TransformItem_WKTCoords*>(GetPropertyClassObject());
    // The text of the former object stays when the current one has no such settings.
    if (!settings)
        return;
    FMemo1->setPlainText(settings->GetPVString(TWClass_XML_TransformItem_WKTCoords::PropMacroText));
}

void TWFRM_XML_TransformItem_WKTCoords::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    FMemo1->setPlainText(u"$BMLGENIN.BPATHWKT$"_s);
}
