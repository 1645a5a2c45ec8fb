/*
 * Offers the drawing types of a data series as radio buttons with pictures. All buttons come from
 * one table and differ in name, text, stored type and help value. The constructor adds what the
 * table does not hold: the combined caption, the tooltips and the icons.
 */
#include "logs/ui/TWFRM_DataSeqGraphic.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexRadioButton.h"
#include "logs/params/TW_DataSeqGraphic.h"

using namespace Qt::StringLiterals;

namespace TWFRMDataSeqGraphicDetail {

constexpr uint16_t ChangeDrawType = 203;
constexpr uint16_t TextCurve = 1289;
constexpr uint16_t TextSymbols = 2557;

// A new type needs one line in Controls and one entry at the same index in Pictures; property,
// change code and tree refresh are the same for all choices.
constexpr TLayerPageControl DrawType(const char16_t* name, uint16_t caption, TDataSeqDrawType type,
                                     int32_t helpValue = TLayerPageControl::NoHelpValue)
{
    return {.Kind = lpk_Radio,
            .Name = name,
            .Caption = caption,
            .Ident = TWClass_DataSeqGraphic::PropDrawType,
            .Value = uint8_t(type),
            .Code = ChangeDrawType,
            .RefreshTree = true,
            .HelpValue = helpValue};
}

constexpr TLayerPageControl Controls[] = {
    DrawType(u"RBKurve", TextCurve, TDataSeqDrawType::dsqdt_Curve, 1),
    DrawType(u"RBBalken", 1290, TDataSeqDrawType::dsqdt_bar),
    DrawType(u"RBTabelle", 1173, TDataSeqDrawType::dsqdt_table),
    DrawType(u"RBSymbole", TextSymbols, TDataSeqDrawType::dsqdt_symbols),
    DrawType(u"RBCurveSymbols", TextCurve, TDataSeqDrawType::dsqdt_CurveSymbols),
};

// The picture of each choice, in the table's order.
constexpr CPR_GlyphsImages1 Pictures[] = {GlyphI_DrawPolyLine, GlyphI_DrawChart, GlyphI_TableSelection2,
                                          GlyphI_DrawSymbol, GlyphI_DrawDataSequence};

} // namespace TWFRMDataSeqGraphicDetail

TWFRM_DataSeqGraphic::TWFRM_DataSeqGraphic(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMDataSeqGraphicDetail::Controls, 300)
{
    using namespace TWFRMDataSeqGraphicDetail;
    BuildControls();
    // The table gives this button just the curve text. The joined text has to be set before the
    // loop below, which copies each button's text into its tooltip.
    ControlAs<TBorlexRadioButton>(u"RBCurveSymbols"_s)
        ->setText(LocalizedString(TextCurve) + u'+' + LocalizedString(TextSymbols));
    const TBorlexImageList* images = GlyphImages();
    for (size_t i = 0; i < std::size(TWFRMDataSeqGraphicDetail::Controls); ++i) {
        auto* radio = ControlAs<TBorlexRadioButton>(QString::fromUtf16(TWFRMDataSeqGraphicDetail::Controls[i].Name));
        radio->setToolTip(radio->text());
        // Without an image list the buttons keep their text and tooltip and go without a picture.
        if (images)
            radio->setIcon(images->Icon(int(TWFRMDataSeqGraphicDetail::Pictures[i])));
    }
}
