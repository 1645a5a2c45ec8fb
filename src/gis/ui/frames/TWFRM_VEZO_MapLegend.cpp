/*
 * Puts a legend's draw flag, two offsets, width and border line on a page and writes the user's
 * changes back. Each control's handler fetches the legend through Legend(), sets the property and
 * then raises PropertyChange, so that the redraw sees the new value. SetupEdits goes the other way
 * and fills the controls under a TSetupGuard, during which InSetup() holds. SetPropertyClassObject
 * has to come before SetupEdits, as it gives the border sub-frame the line it is to show.
 */
#include "gis/ui/frames/TWFRM_VEZO_MapLegend.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/ui/frames/MapLayoutPageEdits.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

namespace TWFRM_VEZO_MapLegendDetail {

constexpr uint16_t TextDraw = 1179;
constexpr uint16_t TextRelativePosition = 2471;
constexpr uint16_t TextWidth = 1050;
constexpr uint16_t TextLineType = 1025;
// The selected element is redrawn.
constexpr uint16_t ChangeRedrawElement = 201;

} // namespace TWFRM_VEZO_MapLegendDetail

TWFRM_VEZO_MapLegend::TWFRM_VEZO_MapLegend(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_VEZO_MapLegendDetail;
    QWidget* panel = FindFramePanel();
    FCBDrawLegend = new TBorlexCheckBox(panel);
    FCBDrawLegend->setObjectName(u"CBDrawLegend"_s);
    FCBDrawLegend->setText(LocalizedString(TextDraw));
    FCBDrawLegend->setGeometry(8, 8, 200, 21);
    SetControlIdent(FCBDrawLegend, TWClass_VEZO_MapLegend::PropDrawLegend);
    // The box is also ticked by SetupEdits and by the help mode. Without the InSetup test those
    // ticks would be stored in the legend as if the user had made them.
    connect(FCBDrawLegend, &QCheckBox::toggled, this, [this](bool checked) {
        if (InSetup())
            return;
        ApplicationRunGuarded([this, checked] {
            if (TWClass_VEZO_MapLegend* legend = Legend()) {
                legend->SetDrawLegend(checked);
                PropertyChange(ChangeRedrawElement);
            }
        });
    });
    // Makes the handler for one millimetre edit, bound to the property number it stores. The
    // number is captured by value, because the handler outlives this constructor.
    const auto store = [this](uint8_t ident) {
        return [this, ident](int16_t tenths) {
            if (TWClass_VEZO_MapLegend* legend = Legend()) {
                legend->SetPVInt16(ident, tenths);
                PropertyChange(ChangeRedrawElement);
            }
        };
    };
    TBorlexLabel::Place(panel, u"LBPosition"_s, LocalizedString(TextRelativePosition) + u" (mm):"_s, 8, 40);
    // The offsets may be negative, as they are relative to the map; the width below starts at 0.
    FEDX = AddMillimetreEdit(*this, panel, u"EDX"_s, TWClass_VEZO_MapLegend::PropXOffset, 150, 36, -3000,
                             3000, store(TWClass_VEZO_MapLegend::PropXOffset));
    FEDY = AddMillimetreEdit(*this, panel, u"EDY"_s, TWClass_VEZO_MapLegend::PropYOffset, 254, 36, -3000,
                             3000, store(TWClass_VEZO_MapLegend::PropYOffset));
    TBorlexLabel::Place(panel, u"LBXWide"_s, LocalizedStringColon(TextWidth), 8, 68);
    FEDXWide = AddMillimetreEdit(*this, panel, u"EDXWide"_s, TWClass_VEZO_MapLegend::PropXWide, 150, 64, 0,
                                 3000, store(TWClass_VEZO_MapLegend::PropXWide));
    TBorlexLabel::Place(panel, u"LBLineType"_s, LocalizedStringColon(TextLineType), 8, 96);
    FLineFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), panel, this,
                                             u"SubFrameLine"_s, 0, 114);
    // The sub-frame has to exist by now: the page ends 4 units below its bottom edge.
    SetDesignSize(360, FLineFrame->BottomEnd() + 4);
}

TWClass_VEZO_MapLegend* TWFRM_VEZO_MapLegend::Legend() const
{
    // Null without an object as well as for an object of another class, so callers test the result
    // before using it.
    return dynamic_cast<TWClass_VEZO_MapLegend*>(GetPropertyClassObject());
}

void TWFRM_VEZO_MapLegend::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    const auto* legend = dynamic_cast<const TWClass_VEZO_MapLegend*>(object);
    // The sub-frame edits the border directly, not the legend. Passing null for a missing or
    // foreign object keeps it from holding on to the border of the legend shown before.
    FLineFrame->SetPropertyClassObject(legend ? legend->Border() : nullptr, handler);
}

void TWFRM_VEZO_MapLegend::SetupEdits()
{
    const TSetupGuard guard(this);
    if (const TWClass_VEZO_MapLegend* legend = Legend()) {
        FCBDrawLegend->setChecked(legend->DrawLegend());
        // The legend keeps tenths of a millimetre and the edits show millimetres: a stored 125
        // appears as 12.5.
        FEDX->SetValue(ShownMillimetres(legend->XOffset()));
        FEDY->SetValue(ShownMillimetres(legend->YOffset()));
        FEDXWide->SetValue(ShownMillimetres(legend->XWide()));
    }
    FLineFrame->RunSetupEdits();
}

void TWFRM_VEZO_MapLegend::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The samples below are for display; under the guard the check box handler does not store its
    // tick. Leaving help mode returns above and sets no value here.
    const TSetupGuard guard(this);
    FCBDrawLegend->setChecked(true);
    FEDX->SetValue(-50);
    FEDY->SetValue(0);
    FEDXWide->SetValue(50);
}
