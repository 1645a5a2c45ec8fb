/*
 * Edits how a well column is drawn: a translation type chosen from a list, several drawing
 * switches and a pen width. Setup fills the list with the stored type selected, and each state
 * refresh writes the text of the current type into the label below it. A newly chosen type reaches
 * the options only after its libraries have loaded, so the stored type stays as it was when
 * loading fails.
 */
#include "logs/ui/TWFRM_WellGraphic.h"

#include "gui/TBorlexLabel.h"
#include "logs/params/TW_WellGraphicOptions.h"

using namespace Qt::StringLiterals;

namespace TWFRMWellGraphicDetail {

using TOptions = TWClass_WellGraphicOptions;

// Only the row marked Custom is stored by the change handler below. Full-width rows end at 8 + 284
// = 292, which leaves a margin of 8 in the page width of 300.
constexpr TPageControl Rows[] = {
    {.Name = "LBNorm", .Kind = pck_Label, .Left = 8, .Top = 6, .Caption = 1127, .Form = pcf_Colon},
    {.Name = "CBL_TRC",
     .Kind = pck_ComboList,
     .Left = 8,
     .Top = 24,
     .Width = 284,
     .Height = 22,
     .Property = TOptions::PropWellTRC,
     .Code = 203,
     .Custom = true,
     .Help = "@1038"},
    {.Name = "LBSelNorm", .Kind = pck_Label, .Left = 8, .Top = 50, .Width = 284, .Height = 17, .Help = ""},
    {.Name = "CBDrawColors",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 74,
     .Width = 284,
     .Height = 19,
     .Caption = 1125,
     .Property = TOptions::PropDrawColors,
     .Code = 201,
     .Help = "1"},
    {.Name = "CBDrawCasingWall",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 96,
     .Width = 284,
     .Height = 19,
     .Caption = 1126,
     .Property = TOptions::PropDrawCasingWall,
     .Code = 201},
    {.Name = "CBDrawBorehole",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 118,
     .Width = 284,
     .Height = 19,
     .Caption = 3021,
     .Property = TOptions::PropDrawBorehole,
     .Code = 203,
     .Help = "1"},
    {.Name = "CBDrawSpecialCasing",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 140,
     .Width = 284,
     .Height = 19,
     .Caption = 3022,
     .Property = TOptions::PropDrawSpecialCasing,
     .Code = 203,
     .Help = "1"},
    {.Name = "WithLabel", .Kind = pck_Label, .Left = 8, .Top = 170, .Caption = 1512, .Form = pcf_Colon},
    {.Name = "EdWidth",
     .Kind = pck_Spin,
     .Left = 200,
     .Top = 166,
     .Width = 60,
     .Height = 22,
     .Property = TOptions::PropSignPenWidth,
     .Code = 293,
     .Min = 1,
     .Max = 50,
     .MaxLength = 2,
     .Offset = 1},
    {.Name = "LBDruck", .Kind = pck_Label, .Left = 8, .Top = 192, .Caption = 3092},
};

} // namespace TWFRMWellGraphicDetail

// Hands out the same static array that the constructor passes to the base page, so the span stays
// valid for the whole run of the program.
std::span<const TPageControl> TWFRM_WellGraphic::Table()
{
    return TWFRMWellGraphicDetail::Rows;
}

TWFRM_WellGraphic::TWFRM_WellGraphic(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMWellGraphicDetail::Rows, 300, 214)
{
}

void TWFRM_WellGraphic::SetupPage()
{
    if (const auto* options = dynamic_cast<const TWFRMWellGraphicDetail::TOptions*>(EditedObject()))
        FillTranslationTypes("CBL_TRC", options->WellTRC());
}

void TWFRM_WellGraphic::RefreshStates()
{
    const auto* options = dynamic_cast<const TWFRMWellGraphicDetail::TOptions*>(EditedObject());
    // The label is used without a check, so the row "LBSelNorm" has to stay in the table. Without
    // options its text is cleared.
    ControlAs<TBorlexLabel>("LBSelNorm")
        ->setText(options ? CurrentTranslationText(options->WellTRC()) : QString());
}

bool TWFRM_WellGraphic::ControlChanged(const TPageControl& row)
{
    auto* options = dynamic_cast<TWFRMWellGraphicDetail::TOptions*>(EditedObject());
    const int type = ChosenTranslationType("CBL_TRC");
    // A negative type means there is nothing to store, and it has to be turned away here because
    // the cast below would make 255 out of -1. Choosing the stored type again ends here too,
    // before any library is loaded.
    if (!options || QLatin1StringView(row.Name) != u"CBL_TRC"_s || type < 0 || type == options->WellTRC())
        return false;
    // The fill signs of the type must be at hand before the column draws with them.
    if (!LoadTranslationLibraries("CBL_TRC", type))
        return false;
    options->SetWellTRC(static_cast<uint8_t>(type));
    return true;
}
