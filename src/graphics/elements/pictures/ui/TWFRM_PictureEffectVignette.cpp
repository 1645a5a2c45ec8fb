/*
 * Lets the user switch a picture's vignette on and type its width. SetupEdits fills both controls
 * from the property object, and the change handlers write back what the user enters, then call
 * PropertyChange. The check box is stored at once, the width only after its text has passed a
 * check for a whole number within the limits. Neither handler stores anything during setup or
 * without a vignette property.
 */
#include "graphics/elements/pictures/ui/TWFRM_PictureEffectVignette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/pictures/TW_PictureEffectVignette.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMPictureEffectVignetteDetail {

// Both limits serve the spin edit and the check in DimensionChanged, which therefore agree. The
// upper one has to stay within int16_t, the type the width is cast to.
constexpr double MinDimension = 1;
constexpr double MaxDimension = 500;

} // namespace TWFRMPictureEffectVignetteDetail

TWFRM_PictureEffectVignette::TWFRM_PictureEffectVignette(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMPictureEffectVignetteDetail;
    SetDesignSize(240, 64);
    QWidget* panel = FindFramePanel();
    FCBDrawVignette = new TBorlexCheckBox(panel);
    FCBDrawVignette->setObjectName(u"CBDrawVignette"_s);
    FCBDrawVignette->setText(LocalizedString(8873));
    FCBDrawVignette->move(8, 8);
    FCBDrawVignette->adjustSize();
    SetControlIdent(FCBDrawVignette, TWClass_PictureEffectVignette::PropDrawVignette);
    FLBD = new TBorlexLabel(panel);
    FLBD->setObjectName(u"LBD"_s);
    FLBD->move(8, 38);
    FLBD->SetCaption(LocalizedStringColon(1050));
    FEDD = new TBorlexSpinEdit(panel);
    FEDD->setObjectName(u"EDD"_s);
    FEDD->setGeometry(80, 34, 68, 21);
    // Whole pixels: a fraction typed is refused like any text that is no whole number.
    FEDD->SetSpinValueType(vtInteger);
    FEDD->SetMinValue(MinDimension);
    FEDD->SetMaxValue(MaxDimension);
    FEDD->SetIncrement(1);
    SetControlIdent(FEDD, TWClass_PictureEffectVignette::PropDimension);
    FLBP = new TBorlexLabel(panel);
    FLBP->setObjectName(u"LBP"_s);
    FLBP->move(154, 38);
    FLBP->SetCaption(LocalizedString(2639));
    connect(FCBDrawVignette, &QCheckBox::toggled, this, [this] { DrawVignetteChanged(); });
    // Taken when the field is left, so the digits typed on the way are never stored.
    connect(FEDD->Editor(), &QLineEdit::editingFinished, this, [this] { DimensionChanged(); });
}

void TWFRM_PictureEffectVignette::SetupEdits()
{
    auto* vignette = dynamic_cast<TWClass_PictureEffectVignette*>(FPropBorlex);
    if (!vignette)
        return;
    FCBDrawVignette->setChecked(vignette->DrawVignette());
    FEDD->SetValue(vignette->Dimension());
}

void TWFRM_PictureEffectVignette::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample state, checked and 20 pixels, out of the property while the help mode shows
    // it.
    const TSetupGuard guard(this);
    FCBDrawVignette->setChecked(true);
    FEDD->SetValue(20);
}

void TWFRM_PictureEffectVignette::DrawVignetteChanged()
{
    auto* vignette = dynamic_cast<TWClass_PictureEffectVignette*>(FPropBorlex);
    if (InSetup() || !vignette)
        return;
    vignette->SetDrawVignette(FCBDrawVignette->isChecked());
    PropertyChange(219);
}

void TWFRM_PictureEffectVignette::DimensionChanged()
{
    using namespace TWFRMPictureEffectVignetteDetail;
    auto* vignette = dynamic_cast<TWClass_PictureEffectVignette*>(FPropBorlex);
    if (InSetup() || !vignette)
        return;
    bool whole = false;
    const int pixels = FEDD->Text().trimmed().toInt(&whole);
    // Texts such as "", "2.5", "0" and "501" end here: the first two are no whole number, the
    // others miss the range 1 to 500. RunSetupEdits then brings the stored width back into the
    // field.
    if (!whole || pixels < MinDimension || pixels > MaxDimension) {
        RunSetupEdits();
        return;
    }
    const auto dimension = static_cast<int16_t>(pixels);
    // The field can be finished with its old width, which must not count as a change.
    if (dimension == vignette->Dimension())
        return;
    vignette->SetDimension(dimension);
    PropertyChange(219);
}
