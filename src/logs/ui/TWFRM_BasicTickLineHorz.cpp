/*
 * Edits a tick's length and its automatic switch, and passes the tick's line to an embedded line
 * page. The length field follows the table, while the check box goes through ControlChanged,
 * because ticking it also changes the length. RefreshStates keeps the length field closed as long
 * as the length is automatic.
 */
#include "logs/ui/TWFRM_BasicTickLineHorz.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_TickLine.h"

using namespace Qt::StringLiterals;

namespace TWFRMBasicTickLineHorzDetail {

// The length is written as a uint8_t of tenths, which fits the upper limit: 25.5 mm times 10 is
// 255.
constexpr TPageControl Rows[] = {
    {.Name = "LBL", .Kind = pck_Label, .Left = 8, .Top = 8, .Caption = 1363, .Form = pcf_Colon},
    // Tenths of a millimetre, shown in millimetres.
    {.Name = "EDTickLen",
     .Kind = pck_Spin,
     .Left = 100,
     .Top = 4,
     .Width = 70,
     .Height = 22,
     .Caption = 1363,
     .Property = TWClass_TickLine::PropTickLength,
     .Code = TWFRM_BasicTickLineHorz::TickChange,
     .Min = 0,
     .Max = 25.5,
     .Step = 0.1,
     .Decimals = 1,
     .Scale = 10,
     .Help = "2"},
    {.Name = "CBAuto",
     .Kind = pck_Check,
     .Left = 180,
     .Top = 6,
     .Width = 130,
     .Height = 20,
     .Caption = 1139,
     .Property = TWClass_TickLine::PropAutoLength,
     .Code = TWFRM_BasicTickLineHorz::TickChange,
     .Custom = true,
     .Help = "1"},
    {.Name = "SubFrameLine",
     .Kind = pck_SubPage,
     .Left = 0,
     .Top = 32,
     .SubPage = &FrameClassOf<TWFRM_BasicLineHorz>},
};

} // namespace TWFRMBasicTickLineHorzDetail

std::span<const TPageControl> TWFRM_BasicTickLineHorz::Table()
{
    return TWFRMBasicTickLineHorzDetail::Rows;
}

TWFRM_BasicTickLineHorz::TWFRM_BasicTickLineHorz(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMBasicTickLineHorzDetail::Rows, 320, 36)
{
}

void TWFRM_BasicTickLineHorz::RefreshStates()
{
    const auto* tick = dynamic_cast<const TWClass_TickLine*>(EditedObject());
    // The field opens only with a tick present, ShowEnabled() true and the automatic length off.
    if (auto* length = ControlAs<TBorlexSpinEdit>("EDTickLen"))
        length->setEnabled(tick && ShowEnabled() && !tick->AutoLength());
}

bool TWFRM_BasicTickLineHorz::ControlChanged(const TPageControl& row)
{
    auto* tick = dynamic_cast<TWClass_TickLine*>(EditedObject());
    const auto* automatic = ControlAs<TBorlexCheckBox>("CBAuto");
    // False leaves the row to the caller; CBAuto alone is dealt with here.
    if (!tick || !automatic || QLatin1StringView(row.Name) != u"CBAuto"_s)
        return false;
    tick->SetAutoLength(automatic->isChecked());
    // The element's own length is taken over, so that unticking starts from it.
    if (automatic->isChecked()) {
        // The number is written to the tick first, since FillRow shows what the tick holds.
        // Unticking skips this block and changes the switch alone.
        tick->SetTickLength(uint8_t(tick->DefaultLength));
        if (const TPageControl* length = Row(u"EDTickLen"_s))
            FillRow(*length);
    }
    return true;
}

TW_Borlex* TWFRM_BasicTickLineHorz::SubPageObject(const TPageControl& /*row*/) const
{
    const auto* tick = dynamic_cast<const TWClass_TickLine*>(EditedObject());
    return tick ? tick->Line() : nullptr;
}
