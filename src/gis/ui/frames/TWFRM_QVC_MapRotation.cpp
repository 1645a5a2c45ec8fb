/*
 * Edits one angle in whole degrees through a spin edit. SetupEdits loads it from the attached
 * object under a setup guard; the spin handler writes user changes back and then reports them
 * through PropertyChange.
 */
#include "gis/ui/frames/TWFRM_QVC_MapRotation.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_QVC_MapRotation.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMQVCMapRotationDetail {

constexpr uint16_t TextAngle = 10215;
// The last whole degree of a turn, as 360 would be the same direction as 0.
constexpr double MaxAngle = 359;

} // namespace TWFRMQVCMapRotationDetail

TWFRM_QVC_MapRotation::TWFRM_QVC_MapRotation(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMQVCMapRotationDetail;
    namespace C = SectionPageControls;
    SetDesignSize(260, 60);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    C::Label(panel, layout, u"LB_Angle"_s, LocalizedStringColon(TextAngle));
    // During setup the object counts as absent, so loading the edit neither writes back nor
    // reports a change. An unchanged angle also ends early.
    FAngle = C::Spin(panel, layout, u"Spin_Angle"_s, 0, MaxAngle, 0, [this](double value) {
        auto* rotation = InSetup() ? nullptr : dynamic_cast<TWClass_QVC_MapRotation*>(FPropBorlex);
        if (!rotation || rotation->Angle() == uint16_t(value))
            return;
        rotation->SetAngle(uint16_t(value));
        PropertyChange(ChangeAngle);
    });
    FAngle->setToolTip(LocalizedString(TextAngle));
    layout->addStretch(1);
    SetControlIdent(FAngle, TWClass_QVC_MapRotation::PropAngle);
}

void TWFRM_QVC_MapRotation::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const auto* rotation = dynamic_cast<TWClass_QVC_MapRotation*>(FPropBorlex))
        FAngle->SetValue(rotation->Angle());
}
