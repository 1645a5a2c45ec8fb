#include "logs/ui/TWFRM_SubLayersW1InterbeddingParams.h"

#include "logs/params/TW_SubLayersW1InterbeddingParams.h"

namespace TWFRMSubLayersW1InterbeddingParamsDetail {

using TParams = TWClass_SubLayersW1InterbeddingParams;

constexpr TLogPageControl Rows[] = {
    {.Name = u"LB0", .Kind = TLogPageControlKind::Label, .Caption = 3215, .Suffix = u":", .Top = 8},
    {.Name = u"LB1",
     .Kind = TLogPageControlKind::Label,
     .Caption = 3212,
     .Suffix = u":",
     .Left = 20,
     .Top = 36,
     .Width = 170},
    {.Name = u"EDAnzahl",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TParams::PropMaxAnzahl,
     .ChangeCode = 203,
     .Min = 2,
     .Max = 20,
     .Help = 3,
     .Left = 196,
     .Top = 32,
     .Width = 64,
     .Height = 24},
    {.Name = u"LB3",
     .Kind = TLogPageControlKind::Label,
     .Caption = 3214,
     .Suffix = u":",
     .Left = 20,
     .Top = 62,
     .Width = 270},
    {.Name = u"EDHeight",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TParams::PropMinBlockHeight,
     .ChangeCode = 203,
     .Min = 5,
     .Max = 100,
     .Scale = 10,
     .Help = 20,
     .Left = 196,
     .Top = 80,
     .Width = 64,
     .Height = 24},
    {.Name = u"LBMM", .Kind = TLogPageControlKind::Label, .Suffix = u"mm", .Left = 266, .Top = 84, .Width = 26},
};

} // namespace TWFRMSubLayersW1InterbeddingParamsDetail

std::span<const TLogPageControl> TWFRM_SubLayersW1InterbeddingParams::Controls()
{
    using namespace TWFRMSubLayersW1InterbeddingParamsDetail;
    return Rows;
}

TWFRM_SubLayersW1InterbeddingParams::TWFRM_SubLayersW1InterbeddingParams(QWidget* owner)
    : TWFRM_LogControlPage(owner, TWFRMSubLayersW1InterbeddingParamsDetail::Rows, 296, 112)
{
    using namespace TWFRMSubLayersW1InterbeddingParamsDetail;
}

TW_Borlex* TWFRM_SubLayersW1InterbeddingParams::EditedObject() const
{
    using namespace TWFRMSubLayersW1InterbeddingParamsDetail;
    return dynamic_cast<TWClass_SubLayersW1InterbeddingParams*>(FPropBorlex);
}
