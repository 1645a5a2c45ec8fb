#include "logs/ui/TWFRM_LogSubLayersKUBRANParams.h"

#include "logs/params/TW_SubLayersKUBRANParams.h"

namespace TWFRMLogSubLayersKUBRANParamsDetail {

using TParams = TWClass_SubLayersKUBRANParams;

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
    {.Name = u"LB2",
     .Kind = TLogPageControlKind::Label,
     .Caption = 3213,
     .Suffix = u":",
     .Left = 20,
     .Top = 62,
     .Width = 170},
    {.Name = u"EDMenge",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TParams::PropMinProzent,
     .ChangeCode = 203,
     .Min = 1,
     .Max = 100,
     .Help = 10,
     .Left = 196,
     .Top = 58,
     .Width = 64,
     .Height = 24},
    {.Name = u"LBProzent",
     .Kind = TLogPageControlKind::Label,
     .Suffix = u"%",
     .Left = 266,
     .Top = 62,
     .Width = 26},
    {.Name = u"LB3",
     .Kind = TLogPageControlKind::Label,
     .Caption = 3214,
     .Suffix = u":",
     .Left = 20,
     .Top = 88,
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
     .Top = 106,
     .Width = 64,
     .Height = 24},
    {.Name = u"LBMM", .Kind = TLogPageControlKind::Label, .Suffix = u"mm", .Left = 266, .Top = 110, .Width = 26},
};

} // namespace TWFRMLogSubLayersKUBRANParamsDetail

std::span<const TLogPageControl> TWFRM_LogSubLayersKUBRANParams::Controls()
{
    using namespace TWFRMLogSubLayersKUBRANParamsDetail;
    return Rows;
}

TWFRM_LogSubLayersKUBRANParams::TWFRM_LogSubLayersKUBRANParams(QWidget* owner)
    : TWFRM_LogControlPage(owner, TWFRMLogSubLayersKUBRANParamsDetail::Rows, 296, 138)
{
    using namespace TWFRMLogSubLayersKUBRANParamsDetail;
}

TW_Borlex* TWFRM_LogSubLayersKUBRANParams::EditedObject() const
{
    using namespace TWFRMLogSubLayersKUBRANParamsDetail;
    return dynamic_cast<TWClass_SubLayersKUBRANParams*>(FPropBorlex);
}
