/*
 * Lays out three number fields with their labels and units as a table and binds them to the
 * interbedding parameters. The class has no store code of its own; it supplies the table, the page
 * size and the object to edit.
 */
#include "logs/ui/TWFRM_LogSubLayersKUBRANParams.h"

#include "logs/params/TW_SubLayersKUBRANParams.h"

namespace TWFRMLogSubLayersKUBRANParamsDetail {

using TParams = TWClass_SubLayersKUBRANParams;

// The count starts at 2, so a single sub-layer can't be entered, and the share runs from 1 to 100
// percent. The height has Scale 10 but no decimals: 20 mm on the page corresponds to 200 in the
// property. The unit labels have only a suffix and no caption number.
constexpr TPageControl Rows[] = {
    {.Name = "LB0",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 8,
     .Width = 280,
     .Height = 19,
     .Caption = 3215,
     .Suffix = ":"},
    {.Name = "LB1",
     .Kind = pck_Label,
     .Left = 20,
     .Top = 36,
     .Width = 170,
     .Height = 19,
     .Caption = 3212,
     .Suffix = ":"},
    {.Name = "EDAnzahl",
     .Kind = pck_Spin,
     .Left = 196,
     .Top = 32,
     .Width = 64,
     .Height = 24,
     .Property = TParams::PropMaxAnzahl,
     .Code = 203,
     .Min = 2,
     .Max = 20,
     .Help = "3"},
    {.Name = "LB2",
     .Kind = pck_Label,
     .Left = 20,
     .Top = 62,
     .Width = 170,
     .Height = 19,
     .Caption = 3213,
     .Suffix = ":"},
    {.Name = "EDMenge",
     .Kind = pck_Spin,
     .Left = 196,
     .Top = 58,
     .Width = 64,
     .Height = 24,
     .Property = TParams::PropMinProzent,
     .Code = 203,
     .Min = 1,
     .Max = 100,
     .Help = "10"},
    {.Name = "LBProzent",
     .Kind = pck_Label,
     .Left = 266,
     .Top = 62,
     .Width = 26,
     .Height = 19,
     .Suffix = "%"},
    {.Name = "LB3",
     .Kind = pck_Label,
     .Left = 20,
     .Top = 88,
     .Width = 270,
     .Height = 19,
     .Caption = 3214,
     .Suffix = ":"},
    {.Name = "EDHeight",
     .Kind = pck_Spin,
     .Left = 196,
     .Top = 106,
     .Width = 64,
     .Height = 24,
     .Property = TParams::PropMinBlockHeight,
     .Code = 203,
     .Min = 5,
     .Max = 100,
     .Scale = 10,
     .Help = "20"},
    {.Name = "LBMM", .Kind = pck_Label, .Left = 266, .Top = 110, .Width = 26, .Height = 19, .Suffix = "mm"},
};

} // namespace TWFRMLogSubLayersKUBRANParamsDetail

std::span<const TPageControl> TWFRM_LogSubLayersKUBRANParams::Controls()
{
    using namespace TWFRMLogSubLayersKUBRANParamsDetail;
    return Rows;
}

// The lowest field ends at 106 + 24 = 130, and a margin of 8 gives the height 138. A row added
// below needs a larger value.
TWFRM_LogSubLayersKUBRANParams::TWFRM_LogSubLayersKUBRANParams(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMLogSubLayersKUBRANParamsDetail::Rows, 296, 138)
{
    using namespace TWFRMLogSubLayersKUBRANParamsDetail;
}

TW_Borlex* TWFRM_LogSubLayersKUBRANParams::EditedObject() const
{
    using namespace TWFRMLogSubLayersKUBRANParamsDetail;
    return dynamic_cast<TWClass_SubLayersKUBRANParams*>(FPropBorlex);
}
