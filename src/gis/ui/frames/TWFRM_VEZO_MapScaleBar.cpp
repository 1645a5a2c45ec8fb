/*
 * Shows and edits a scale bar's visibility, position, height and width percentage. The constructor
 * builds the controls and gives each a handler that fetches the current object through ScaleBar(),
 * stores the value and then reports ChangeRedrawElement. SetupEdits runs the other way, from the
 * object into the controls. It and the help mode hold a TSetupGuard while they write, because the
 * check box and width handlers would otherwise take those values as user input.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapScaleBar.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"
#include "gis/ui/frames/MapLayoutPageEdits.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_MapScaleBarDetail {

constexpr uint16_t TextDrawScaleBar = 8145;
constexpr uint16_t TextRelativePosition = 2471;
constexpr uint16_t TextHeight = 1243;
constexpr uint16_t TextWidthPercent = 8188;
// The selected element is redrawn.
constexpr uint16_t ChangeRedrawElement = 201;

} // namespace TWFRM_VEZO_MapScaleBarDetail

TWFRM_VEZO_MapScaleBar::TWFRM_VEZO_MapScaleBar(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VEZO_MapScaleBarDetail;
    SetDesignSize(360, 130);
    QWidget* panel = FindFramePanel();
    FCBDrawScaleBar = new TBorlexCheckBox(panel);
    FCBDrawScaleBar->setObjectName(u"CBDrawScaleBar"_s);
    FCBDrawScaleBar->setText(LocalizedString(TextDrawScaleBar));
    FCBDrawScaleBar->setGeometry(8, 8, 240, 21);
    SetControlIdent(FCBDrawScaleBar, TWClass_VEZO_MapScaleBar::PropDrawScaleBar);
    connect(FCBDrawScaleBar, &QCheckBox::toggled, this, [this](bool checked) {
        // toggled also fires when code calls setChecked, so SetupEdits and the help mode would end
        // up here as well.
        if (InSetup())
            return;
        ApplicationRunGuarded([this, checked] {
            if (TWClass_VEZO_MapScaleBar* bar = ScaleBar()) {
                bar->SetDrawScaleBar(checked);
                PropertyChange(ChangeRedrawElement);
            }
        });
    });
    // Builds the handler for one millimetre edit. The inner lambda outlives the constructor, so it
    // copies ident and looks up the scale bar at each call; the object shown may have changed by
    // then. Without a scale bar nothing is stored or reported.
    const auto store = [this](uint8_t ident) {
        return [this, ident](int16_t tenths) {
            if (TWClass_VEZO_MapScaleBar* bar = ScaleBar()) {
                bar->SetPVInt16(ident, tenths);
                PropertyChange(ChangeRedrawElement);
            }
        };
    };
    TBorlexLabel::Place(panel, u"LBPosition"_s, LocalizedString(TextRelativePosition) + u" (mm):"_s, 8, 40);
    FEDX = AddMillimetreEdit(*this, panel, u"EDX"_s, TWClass_VEZO_MapScaleBar::PropX1, 150, 36, -3000, 3000,
                             store(TWClass_VEZO_MapScaleBar::PropX1));
    FEDY = AddMillimetreEdit(*this, panel, u"EDY"_s, TWClass_VEZO_MapScaleBar::PropY1, 254, 36, -3000, 3000,
                             store(TWClass_VEZO_MapScaleBar::PropY1));
    TBorlexLabel::Place(panel, u"LBHeight"_s, LocalizedString(TextHeight) + u" (mm):"_s, 8, 68);
    // The height starts at 0, whereas the two position edits above also take negative values.
    FEDHeight = AddMillimetreEdit(*this, panel, u"EDHeight"_s, TWClass_VEZO_MapScaleBar::PropScaleBarHeight,
                                  150, 64, 0, 100, store(TWClass_VEZO_MapScaleBar::PropScaleBarHeight));
    TBorlexLabel::Place(panel, u"LBWidth"_s, LocalizedString(TextWidthPercent), 8, 100);
    FEDWidth = new TBorlexSpinEdit(panel);
    FEDWidth->setObjectName(u"EDWidth"_s);
    FEDWidth->SetSpinValueType(vtInteger);
    FEDWidth->SetMinValue(10);
    FEDWidth->SetMaxValue(100);
    FEDWidth->setGeometry(254, 96, 60, 22);
    SetControlIdent(FEDWidth, TWClass_VEZO_MapScaleBar::PropScaleBarWidthPercent);
    TBorlexLabel::Place(panel, u"LBPercent"_s, u"%"_s, 318, 100);
    // textChanged fires at each keystroke and also for text set by code, so a valid width is
    // stored while it is being typed and the handler has to test InSetup() itself. Typing 15 runs
    // it twice: "1" is dropped and "15" is stored.
    connect(FEDWidth->Editor(), &QLineEdit::textChanged, this, [this] {
        // A share outside 10..100 is refused at the field when it is left; a keystroke on the way
        // there ("1" of "15") stores nothing.
        if (InSetup() || FEDWidth->IsEmpty() || !FEDWidth->HasValidText() ||
            FEDWidth->Value() != FEDWidth->CheckedValue())
            return;
        ApplicationRunGuarded([this] {
            if (TWClass_VEZO_MapScaleBar* bar = ScaleBar()) {
                // Only a value equal to its checked value gets this far, so it lies within 10..100
                // and the narrowing to int16_t loses nothing.
                bar->SetScaleBarWidthPercent(static_cast<int16_t>(FEDWidth->CheckedIntValue()));
                PropertyChange(ChangeRedrawElement);
            }
        });
    });
}

TWClass_VEZO_MapScaleBar* TWFRM_VEZO_MapScaleBar::ScaleBar() const
{
    // Gives null when the page has no object or one of another class, so callers must test the
    // result.
    return dynamic_cast<TWClass_VEZO_MapScaleBar*>(GetPropertyClassObject());
}

void TWFRM_VEZO_MapScaleBar::SetupEdits()
{
    const TSetupGuard guard(this);
    // Without a scale bar the controls keep what they showed before.
    if (const TWClass_VEZO_MapScaleBar* bar = ScaleBar()) {
        FCBDrawScaleBar->setChecked(bar->DrawScaleBar());
        FEDX->SetValue(ShownMillimetres(bar->X1()));
        FEDY->SetValue(ShownMillimetres(bar->Y1()));
        FEDHeight->SetValue(ShownMillimetres(bar->ScaleBarHeight()));
        // The width is a whole percentage and goes in directly, while the three lengths above pass
        // through ShownMillimetres first.
        FEDWidth->SetIntValue(bar->ScaleBarWidthPercent());
    }
}

void TWFRM_VEZO_MapScaleBar::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The values below are samples for the help display. The guard keeps the check box and width
    // handlers from storing them in a scale bar that may be attached.
    const TSetupGuard guard(this);
    FCBDrawScaleBar->setChecked(true);
    FEDX->SetValue(0);
    FEDY->SetValue(0);
    FEDHeight->SetValue(5);
    FEDWidth->SetIntValue(20);
}
