/*
 * Edits the options object beneath a sample text rather than the sample text itself. SetupPage
 * fills the translation type list from the stored type, ControlChanged stores a newly chosen one,
 * and RefreshStates shows the text that belongs to it. All three reach the options through
 * EditedObject and cast the result, so a page without a sample text finds null and stores nothing.
 */
#include "logs/ui/TWFRM_SampleText.h"

#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextOptions.h"

using namespace Qt::StringLiterals;

namespace TWFRMSampleTextDetail {

using TOptions = TWClass_SampleTextOptions;

// The three radio buttons share one property and differ only in Value: 1 top, 2 centre, 3 bottom.
// CBL_TRC is marked Custom, and its choice is stored by ControlChanged below.
constexpr TPageControl Rows[] = {
    {.Name = "LBLeftText", .Kind = pck_Label, .Left = 8, .Top = 6, .Caption = 1129, .Form = pcf_Colon},
    {.Name = "CBData",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 24,
     .Width = 284,
     .Height = 19,
     .Caption = 1210,
     .Property = TOptions::PropDrawData,
     .Code = 202,
     .Help = "1"},
    {.Name = "CBOverlapp",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 44,
     .Width = 284,
     .Height = 19,
     .Caption = 1403,
     .Property = TOptions::PropAllowOverlapping,
     .Code = 201},
    {.Name = "LBNorm", .Kind = pck_Label, .Left = 8, .Top = 70, .Caption = 1128, .Form = pcf_Colon},
    {.Name = "CBL_TRC",
     .Kind = pck_ComboList,
     .Left = 8,
     .Top = 88,
     .Width = 284,
     .Height = 22,
     .Property = TOptions::PropTextTRC,
     .Code = 203,
     .Custom = true,
     .Help = "@1038"},
    {.Name = "LBSelNorm", .Kind = pck_Label, .Left = 8, .Top = 114, .Width = 284, .Height = 17, .Help = ""},
    {.Name = "LBAusr", .Kind = pck_Label, .Left = 8, .Top = 138, .Caption = 1168, .Form = pcf_Colon},
    {.Name = "RBTop",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 156,
     .Width = 88,
     .Height = 19,
     .Caption = 1020,
     .Property = TOptions::PropTextAlignTRC,
     .Code = 202,
     .Value = 1},
    {.Name = "RBCenter",
     .Kind = pck_Radio,
     .Left = 98,
     .Top = 156,
     .Width = 88,
     .Height = 19,
     .Caption = 1018,
     .Property = TOptions::PropTextAlignTRC,
     .Code = 202,
     .Value = 2},
    {.Name = "RBBottom",
     .Kind = pck_Radio,
     .Left = 188,
     .Top = 156,
     .Width = 88,
     .Height = 19,
     .Caption = 1021,
     .Property = TOptions::PropTextAlignTRC,
     .Code = 202,
     .Value = 3,
     .Help = "1"},
};

} // namespace TWFRMSampleTextDetail

std::span<const TPageControl> TWFRM_SampleText::Table()
{
    return TWFRMSampleTextDetail::Rows;
}

TWFRM_SampleText::TWFRM_SampleText(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMSampleTextDetail::Rows, 300, 182)
{
}

TW_Borlex* TWFRM_SampleText::EditedObject() const
{
    // FPropBorlex is the sample text, while the properties named in Rows belong to its options. A
    // null or foreign object fails the cast and gives null.
    const auto* text = dynamic_cast<const TWClass_SampleText*>(FPropBorlex);
    return text ? text->SampleTextOptions() : nullptr;
}

void TWFRM_SampleText::SetupPage()
{
    const auto* options = dynamic_cast<const TWFRMSampleTextDetail::TOptions*>(EditedObject());
    if (!options)
        return;
    FillTranslationTypes("CBL_TRC", options->TextTRC());
    // Any other stored alignment stands for the bottom.
    if (options->TextAlignTRC() != 1 && options->TextAlignTRC() != 2)
        ControlAs<TBorlexRadioButton>("RBBottom")->setChecked(true);
}

void TWFRM_SampleText::RefreshStates()
{
    // Without options the label is emptied, so that it does not keep the text of an object shown
    // before.
    const auto* options = dynamic_cast<const TWFRMSampleTextDetail::TOptions*>(EditedObject());
    ControlAs<TBorlexLabel>("LBSelNorm")
        ->setText(options ? CurrentTranslationText(options->TextTRC()) : QString());
}

bool TWFRM_SampleText::ControlChanged(const TPageControl& row)
{
    auto* options = dynamic_cast<TWFRMSampleTextDetail::TOptions*>(EditedObject());
    const int type = ChosenTranslationType("CBL_TRC");
    // The test for a negative type must come before the cast to uint8_t, which would turn -1 into
    // 255. Choosing the stored type again also ends here, and true is returned only after a new
    // type was stored.
    if (!options || QLatin1StringView(row.Name) != u"CBL_TRC"_s || type < 0 || type == options->TextTRC())
        return false;
    // Only the texts change: no sign libraries are needed.
    options->SetTextTRC(static_cast<uint8_t>(type));
    return true;
}
