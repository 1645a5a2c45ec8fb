/*
 * Edits the text settings of a well column, which are spread over two parts of one
 * TWClass_WellText. EditedObject redirects the property rows to its options, and SubPageObject
 * hands its font to the embedded font page. The translation type is handled apart: SetupPage fills
 * the list, ControlChanged stores the choice and RefreshStates writes the current type below the
 * list. RefreshStates also ties the two depth details to the depth switch and to the scale of the
 * element.
 */
#include "logs/ui/TWFRM_WellText.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"

using namespace Qt::StringLiterals;

namespace TWFRMWellTextDetail {

using TOptions = TWClass_WellTextOptions;

// CBDepthAbs and CBAngle are indented from 8 to 24 because they depend on CBDepth; RefreshStates
// enables them accordingly. The font row has no Property, since its object comes from
// SubPageObject.
constexpr TPageControl Rows[] = {
    {.Name = "LBLeftText", .Kind = pck_Label, .Left = 8, .Top = 6, .Caption = 1129, .Form = pcf_Colon},
    {.Name = "CBDepth",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 24,
     .Width = 284,
     .Height = 19,
     .Caption = 1130,
     .Property = TOptions::PropDrawDepth,
     .Code = 202,
     .Help = "1"},
    {.Name = "CBDepthAbs",
     .Kind = pck_Check,
     .Left = 24,
     .Top = 44,
     .Width = 268,
     .Height = 19,
     .Caption = 1131,
     .Property = TOptions::PropAbsoluteDepth,
     .Code = 202},
    {.Name = "CBAngle",
     .Kind = pck_Check,
     .Left = 24,
     .Top = 64,
     .Width = 268,
     .Height = 19,
     .Caption = 5819,
     .Property = TOptions::PropUseObjectAngle,
     .Code = 203},
    {.Name = "CBData",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 84,
     .Width = 284,
     .Height = 19,
     .Caption = 3247,
     .Property = TOptions::PropDrawData,
     .Code = 202,
     .Help = "1"},
    {.Name = "LBNorm", .Kind = pck_Label, .Left = 8, .Top = 110, .Caption = 1128, .Form = pcf_Colon},
    {.Name = "CBL_TRC",
     .Kind = pck_ComboList,
     .Left = 8,
     .Top = 128,
     .Width = 284,
     .Height = 22,
     .Property = TOptions::PropTextTRC,
     .Code = 203,
     .Custom = true,
     .Help = "@1038"},
    {.Name = "LBSelNorm", .Kind = pck_Label, .Left = 8, .Top = 154, .Width = 284, .Height = 17, .Help = ""},
    {.Name = "LBFont", .Kind = pck_Label, .Left = 8, .Top = 178, .Caption = 1022, .Form = pcf_Colon},
    {.Name = "SubFrameFont",
     .Kind = pck_SubPage,
     .Left = 0,
     .Top = 196,
     .SubPage = &FrameClassOf<TWFRM_FontBasic>},
};

} // namespace TWFRMWellTextDetail

std::span<const TPageControl> TWFRM_WellText::Table()
{
    return TWFRMWellTextDetail::Rows;
}

TWFRM_WellText::TWFRM_WellText(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellTextDetail::Rows, 320, 200)
{
}

TW_Borlex* TWFRM_WellText::EditedObject() const
{
    const auto* text = dynamic_cast<const TWClass_WellText*>(FPropBorlex);
    // Null when the page holds no TWClass_WellText; the methods below test for that and then
    // clear, disable or do nothing.
    return text ? text->WellTextOptions() : nullptr;
}

TW_Borlex* TWFRM_WellText::SubPageObject(const TPageControl& /*row*/) const
{
    const auto* text = dynamic_cast<const TWClass_WellText*>(FPropBorlex);
    return text ? text->Schriftart() : nullptr;
}

void TWFRM_WellText::SetupPage()
{
    if (const auto* options = dynamic_cast<const TWFRMWellTextDetail::TOptions*>(EditedObject()))
        FillTranslationTypes("CBL_TRC", options->TextTRC());
}

void TWFRM_WellText::RefreshStates()
{
    const auto* options = dynamic_cast<const TWFRMWellTextDetail::TOptions*>(EditedObject());
    // The depth switch must be both usable and on. With DrawDepth() off, the datum box is
    // disabled, and so is the angle box unless the element's scale decides it.
    const bool depth = options && Control(u"CBDepth"_s)->isEnabled() && options->DrawDepth();
    Control(u"CBDepthAbs"_s)->setEnabled(depth);
    auto* angle = ControlAs<TBorlexCheckBox>("CBAngle");
    // The element's scale takes the inclination into the graphic: the texts follow it always.
    if (Element() && Element()->UseAngleInGraphic()) {
        // Shown ticked even if the stored option is off, and locked even if depths are drawn.
        angle->setChecked(true);
        angle->setEnabled(false);
    } else {
        // Takes the tick from the stored option again, because the other branch sets it whatever
        // the option says.
        angle->setChecked(options && options->UseObjectAngle());
        angle->setEnabled(depth);
    }
    ControlAs<TBorlexLabel>("LBSelNorm")
        ->setText(options ? CurrentTranslationText(options->TextTRC()) : QString());
}

bool TWFRM_WellText::ControlChanged(const TPageControl& row)
{
    auto* options = dynamic_cast<TWFRMWellTextDetail::TOptions*>(EditedObject());
    const int type = ChosenTranslationType("CBL_TRC");
    // The options are tested before the last comparison reads from them. A negative type counts as
    // no choice, and choosing the stored type again reports no change.
    if (!options || QLatin1StringView(row.Name) != u"CBL_TRC"_s || type < 0 || type == options->TextTRC())
        return false;
    options->SetTextTRC(static_cast<uint8_t>(type));
    return true;
}
