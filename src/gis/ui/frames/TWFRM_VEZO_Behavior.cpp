/*
 * Shows three on/off map preferences as check boxes and writes each one straight to the attached
 * object when the user toggles it. Loading and help mode fill the boxes under a setup guard,
 * during which the handlers find no object to write to. Only the scale bar box also reports a
 * change to the frame's surroundings.
 */
#include "gis/ui/frames/TWFRM_VEZO_Behavior.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives the handlers their object, or null while the frame is in setup or when the attached object
// is of another class. Every handler tests the result before writing.
TWClass_VEZO_Behavior* EditedBehaviour(const TW3PropertyFrame& frame)
{
    return frame.InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_Behavior*>(frame.GetPropertyClassObject());
}

} // namespace

TWFRM_VEZO_Behavior::TWFRM_VEZO_Behavior(QWidget* owner) : TW3PropertyFrame(owner)
{
    namespace C = SectionPageControls;
    SetDesignSize(300, 100);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FScalebar = C::Check(panel, layout, u"CB_Scalebar"_s, LocalizedString(8145), [this](bool checked) {
        if (TWClass_VEZO_Behavior* behaviour = EditedBehaviour(*this)) {
            behaviour->SetShowScalebar(checked);
            // Reported after the setter, so whoever reacts to the change reads the new value. The
            // other two boxes store their value without a report.
            PropertyChange(ChangePreferences);
        }
    });
    FAntiAliasing = C::Check(panel, layout, u"CB_AntiAliasing"_s, LocalizedString(8170), [this](bool checked) {
        if (TWClass_VEZO_Behavior* behaviour = EditedBehaviour(*this))
            behaviour->SetAntiAliasing(checked);
    });
    FFlash = C::Check(panel, layout, u"CB_FlashOnWOMHit"_s, LocalizedString(8175), [this](bool checked) {
        if (TWClass_VEZO_Behavior* behaviour = EditedBehaviour(*this))
            behaviour->SetFlashOnWOMHit(checked);
    });
    layout->addStretch(1);
    SetControlIdent(FScalebar, TWClass_VEZO_Behavior::PropShowScalebar);
    SetControlIdent(FAntiAliasing, TWClass_VEZO_Behavior::PropAntiAliasing);
    SetControlIdent(FFlash, TWClass_VEZO_Behavior::PropFlashOnWOMHit);
}

void TWFRM_VEZO_Behavior::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* behaviour = dynamic_cast<TWClass_VEZO_Behavior*>(FPropBorlex);
    // With no matching object attached, the boxes keep what they showed before.
    if (!behaviour)
        return;
    FScalebar->setChecked(behaviour->ShowScalebar());
    FAntiAliasing->setChecked(behaviour->AntiAliasing());
    FFlash->setChecked(behaviour->FlashOnWOMHit());
}

void TWFRM_VEZO_Behavior::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // Help mode sets just this box; the other two keep their state. The guard above keeps the
    // sample out of an attached object.
    FScalebar->setChecked(true);
}
