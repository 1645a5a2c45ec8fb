/*
 * Describes a small property page as a constant control table, which the constructor hands to the
 * base page and Controls() exposes as a span. The spin rows name properties of the interbedding
 * parameters, and EditedObject() supplies the object those properties belong to.
 */
#include "logs/ui/TWFRM_SubLayersW1InterbeddingParams.h"

#include "logs/params/TW_SubLayersW1InterbeddingParams.h"

namespace TWFRMSubLayersW1InterbeddingParamsDetail {

using TParams = TWClass_SubLayersW1InterbeddingParams;

// Min, Max and Help are in the unit shown on the page. EDHeight carries a Scale of 10 because its
// property is held in tenths of a millimetre: 20 shown stands for 200 stored, and the limits 5 to
// 100 stand for 50 to 1000.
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
    {.Name = "LB3",
     .Kind = pck_Label,
     .Left = 20,
     .Top = 62,
     .Width = 270,
     .Height = 19,
     .Caption = 3214,
     .Suffix = ":"},
    {.Name = "EDHeight",
     .Kind = pck_Spin,
     .Left = 196,
     .Top = 80,
     .Width = 64,
     .Height = 24,
     .Property = TParams::PropMinBlockHeight,
     .Code = 203,
     .Min = 5,
     .Max = 100,
     .Scale = 10,
     .Help = "20"},
    {.Name = "LBMM", .Kind = pck_Label, .Left = 266, .Top = 84, .Width = 26, .Height = 19, .Suffix = "mm"},
};

} // namespace TWFRMSubLayersW1InterbeddingParamsDetail

std::span<const TPageControl> TWFRM_SubLayersW1InterbeddingParams::Controls()
{
    using namespace TWFRMSubLayersW1InterbeddingParamsDetail;
    return Rows;
}

TWFRM_SubLayersW1InterbeddingParams::TWFRM_SubLayersW1InterbeddingParams(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMSubLayersW1InterbeddingParamsDetail::Rows, 296, 112)
{
    using namespace TWFRMSubLayersW1InterbeddingParamsDetail;
}

// Gives null when no object is set or when it is of another class, so a caller has to test the
// result.
TW_Borlex* TWFRM_SubLayersW1InterbeddingParams::EditedObject() const
{
    using namespace TWFRMSubLayersW1InterbeddingParamsDetail;
    return dynamic_cast<TWClass_SubLayersW1InterbeddingParams*>(FPropBorlex);
}
