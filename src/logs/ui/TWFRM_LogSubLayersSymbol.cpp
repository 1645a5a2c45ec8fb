/*
 * Describes the symbol page as a table: a check box for drawing, two size fields and an offset
 * field. The class itself only hands out that table and picks the object to edit, so a change to
 * ranges or layout is made in the rows.
 */
#include "logs/ui/TWFRM_LogSubLayersSymbol.h"

#include "logs/params/TW_SubLayersSymbolParams.h"

namespace TWFRMLogSubLayersSymbolDetail {

using TParams = TWClass_SubLayersSymbolParams;

// The three number fields use Scale 10 with one decimal, so a size of 4 mm corresponds to 40 in
// the property. Sizes start at 0, while the offset may be negative and has the same caption and
// range as the one on the component area page.
constexpr TPageControl Rows[] = {
    {.Name = "CBDrawSymbols",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 8,
     .Width = 280,
     .Height = 19,
     .Caption = 3199,
     .Property = TParams::PropDrawSymbols,
     .Code = 201,
     .Help = "1"},
    {.Name = "LBS",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 36,
     .Width = 280,
     .Height = 19,
     .Caption = 2599,
     .Suffix = " (mm):"},
    {.Name = "LBX",
     .Kind = pck_Label,
     .Left = 20,
     .Top = 60,
     .Width = 120,
     .Height = 19,
     .Caption = 1050,
     .Suffix = ":"},
    {.Name = "EDX",
     .Kind = pck_Spin,
     .Left = 204,
     .Top = 56,
     .Width = 84,
     .Height = 24,
     .Property = TParams::PropXWide,
     .Code = 201,
     .Min = 0,
     .Max = 50,
     .Decimals = 1,
     .Scale = 10,
     .Help = "4"},
    {.Name = "LBY",
     .Kind = pck_Label,
     .Left = 20,
     .Top = 86,
     .Width = 120,
     .Height = 19,
     .Caption = 1051,
     .Suffix = ":"},
    {.Name = "EDY",
     .Kind = pck_Spin,
     .Left = 204,
     .Top = 82,
     .Width = 84,
     .Height = 24,
     .Property = TParams::PropYWide,
     .Code = 201,
     .Min = 0,
     .Max = 50,
     .Decimals = 1,
     .Scale = 10,
     .Help = "4"},
    {.Name = "LBOffset",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 116,
     .Width = 280,
     .Height = 19,
     .Caption = 3200,
     .Suffix = " (mm):"},
    {.Name = "EDOffset",
     .Kind = pck_Spin,
     .Left = 204,
     .Top = 136,
     .Width = 84,
     .Height = 24,
     .Property = TParams::PropXOffset,
     .Code = 201,
     .Min = -100,
     .Max = 100,
     .Decimals = 1,
     .Scale = 10,
     .Help = "16"},
};

} // namespace TWFRMLogSubLayersSymbolDetail

std::span<const TPageControl> TWFRM_LogSubLayersSymbol::Controls()
{
    using namespace TWFRMLogSubLayersSymbolDetail;
    return Rows;
}

TWFRM_LogSubLayersSymbol::TWFRM_LogSubLayersSymbol(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMLogSubLayersSymbolDetail::Rows, 296, 168)
{
    using namespace TWFRMLogSubLayersSymbolDetail;
}

// The cast yields null when the page is bound to another class, and the page then has nothing to
// edit.
TW_Borlex* TWFRM_LogSubLayersSymbol::EditedObject() const
{
    using namespace TWFRMLogSubLayersSymbolDetail;
    return dynamic_cast<TWClass_SubLayersSymbolParams*>(FPropBorlex);
}
