/*
 * Connects a divider count and a left/right choice to the attached scale bar object. SetupEdits
 * copies the object into the controls under a setup guard, and the handlers built in the
 * constructor carry user changes back, each reporting its own change code. In help mode the
 * controls show sample values without touching the object.
 */
#include "gis/ui/frames/TWFRM_ScaleBar.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_ScaleBar.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "sections/ui/SectionPageControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMScaleBarDetail {

// The count is stored in one byte; fewer than four divisions make no readable bar.
constexpr double MinDividers = 4;
// The largest value that the uint8_t casts in the spin handler pass on unchanged; 256 would become
// 0.
constexpr double MaxDividers = 255;

} // namespace TWFRMScaleBarDetail

TWFRM_ScaleBar::TWFRM_ScaleBar(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMScaleBarDetail;
    namespace C = SectionPageControls;
    SetDesignSize(280, 120);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    C::Label(panel, row, u"LB_DividerCount"_s, LocalizedStringColon(3191));
    FDividers = C::Spin(panel, row, u"ED_DividerCount"_s, MinDividers, MaxDividers, 0, [this](double value) {
        auto* bar = InSetup() ? nullptr : dynamic_cast<TWClass_ScaleBar*>(FPropBorlex);
        // PropertyChange is reached only when the count really differs from the stored one, so
        // entering the present value again causes no report.
        if (!bar || bar->Dividers() == uint8_t(value))
            return;
        bar->SetDividers(uint8_t(value));
        PropertyChange(ChangeDividers);
    });
    FDividers->setToolTip(LocalizedString(3191));
    TBorlexGroupBox* group = C::Group(panel, layout, u"GroupAlign"_s, LocalizedString(1168));
    auto* inner = new QHBoxLayout(group);
    // Makes the handler for one radio button. The alignment is captured by value because the
    // handler runs after the constructor has ended.
    const auto chosen = [this](TScaleBarAlignment alignment) {
        return [this, alignment] {
            auto* bar = InSetup() ? nullptr : dynamic_cast<TWClass_ScaleBar*>(FPropBorlex);
            if (!bar || bar->Alignment() == alignment)
                return;
            bar->SetAlignment(alignment);
            PropertyChange(ChangeAlignment);
        };
    };
    FLeft = C::Radio(group, inner, u"RB1"_s, LocalizedString(1017), chosen(taLeftJustify));
    FRight = C::Radio(group, inner, u"RB2"_s, LocalizedString(1019), chosen(taRightJustify));
    layout->addStretch(1);
    SetControlIdent(FDividers, TWClass_ScaleBar::PropDividers);
    // Both radio buttons carry the same ident because together they edit one property.
    SetControlIdent(FLeft, TWClass_ScaleBar::PropAlignment);
    SetControlIdent(FRight, TWClass_ScaleBar::PropAlignment);
}

void TWFRM_ScaleBar::SetupEdits()
{
    const TSetupGuard guard(this);
    const auto* bar = dynamic_cast<TWClass_ScaleBar*>(FPropBorlex);
    if (!bar)
        return;
    FDividers->SetValue(bar->Dividers());
    FLeft->setChecked(bar->Alignment() == taLeftJustify);
    FRight->setChecked(bar->Alignment() == taRightJustify);
}

void TWFRM_ScaleBar::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The guard makes the handlers ignore the sample values; without it the minimum count and left
    // alignment would be written into an attached scale bar.
    const TSetupGuard guard(this);
    FDividers->SetValue(TWFRMScaleBarDetail::MinDividers);
    FLeft->setChecked(true);
}
