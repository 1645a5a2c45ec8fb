#include "logs/ui/TWFRM_LogSubLayersSymbol.h"

#include "logs/params/TW_SubLayersSymbolParams.h"

namespace TWFRMLogSubLayersSymbolDetail {

using TParams = TWClass_SubLayersSymbolParams;

constexpr TLogPageControl Rows[] = {
    {.Name = u"CBDrawSymbols",
     .Kind = TLogPageControlKind::CheckBox,
     .Caption = 3199,
     .Ident = TParams::PropDrawSymbols,
     .ChangeCode = 201,
     .Help = 1,
     .Top = 8},
    {.Name = u"LBS", .Kind = TLogPageControlKind::Label, .Caption = 2599, .Suffix = u" (mm):", .Top = 36},
    {.Name = u"LBX",
     .Kind = TLogPageControlKind::Label,
     .Caption = 1050,
     .Suffix = u":",
     .Left = 20,
     .Top = 60,
     .Width = 120},
    {.Name = u"EDX",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TParams::PropXWide,
     .ChangeCode = 201,
     .Min = 0,
     .Max = 50,
     .Scale = 10,
     .Decimals = 1,
     .Help = 4,
     .Left = 204,
     .Top = 56,
     .Width = 84,
     .Height = 24},
    {.Name = u"LBY",
     .Kind = TLogPageControlKind::Label,
     .Caption = 1051,
     .Suffix = u":",
     .Left = 20,
     .Top = 86,
     .Width = 120},
    {.Name = u"EDY",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TParams::PropYWide,
     .ChangeCode = 201,
     .Min = 0,
     .Max = 50,
     .Scale = 10,
     .Decimals = 1,
     .Help = 4,
     .Left = 204,
     .Top = 82,
     .Width = 84,
     .Height = 24},
    {.Name = u"LBOffset",
     .Kind = TLogPageControlKind::Label,
     .Caption = 3200,
     .Suffix = u" (mm):",
     .Top = 116,
     .Width = 280},
    {.Name = u"EDOffset",
     .Kind = TLogPageControlKind::SpinEdit,
     .Ident = TParams::PropXOffset,
     .ChangeCode = 201,
     .Min = -100,
     .Max = 100,
     .Scale = 10,
     .Decimals = 1,
     .Help = 16,
     .Left = 204,
     .Top = 136,
     .Width = 84,
     .Height = 24},
};

} // namespace TWFRMLogSubLayersSymbolDetail

std::span<const TLogPageControl> TWFRM_LogSubLayersSymbol::Controls()
{
    using namespace TWFRMLogSubLayersSymbolDetail;
    return Rows;
}

TWFRM_LogSubLayersSymbol::TWFRM_LogSubLayersSymbol(QWidget* owner)
    : TWFRM_LogControlPage(owner, TWFRMLogSubLayersSymbolDetail::Rows, 296, 168)
{
    using namespace TWFRMLogSubLayersSymbolDetail;
}

TW_Borlex* TWFRM_LogSubLayersSymbol::EditedObject() const
{
    using namespace TWFRMLogSubLayersSymbolDetail;
    return dynamic_cast<TWClass_SubLayersSymbolParams*>(FPropBorlex);
}
