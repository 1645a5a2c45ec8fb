/*
 * Offers four shapes for the text surround as radio buttons that write to one shared property. The
 * table holds the whole behaviour; the constructor only passes it on and builds the controls.
 */
#include "logs/ui/TWFRM_LogTableType.h"

#include "logs/params/TW_LogTable.h"

namespace TWFRMLogTableTypeDetail {

constexpr uint16_t ChangeRecalculate = 202;
constexpr uint8_t Ident = TWClass_LogTable::PropTableType;

// The four radio rows share Ident and differ in Value, so the stored value picks the button to
// mark. A further shape needs its own row with a Value not used by the others. Each of these rows
// also asks for a tree refresh.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Label, .Name = u"LBSurround", .Caption = 1176, .CaptionEnd = lpc_Colon},
    {.Kind = lpk_Radio,
     .Name = u"RBTable",
     .Caption = 1173,
     .Ident = Ident,
     .Value = uint8_t(TLogTableType::dlogtt_table),
     .Code = ChangeRecalculate,
     .RefreshTree = true,
     .HelpValue = 1},
    {.Kind = lpk_Radio,
     .Name = u"RBRectangle",
     .Caption = 1174,
     .Ident = Ident,
     .Value = uint8_t(TLogTableType::dlogtt_rectangle),
     .Code = ChangeRecalculate,
     .RefreshTree = true},
    {.Kind = lpk_Radio,
     .Name = u"RBRoundRectangle",
     .Caption = 1240,
     .Ident = Ident,
     .Value = uint8_t(TLogTableType::dlogtt_roundrectangle),
     .Code = ChangeRecalculate,
     .RefreshTree = true},
    {.Kind = lpk_Radio,
     .Name = u"RBCircle",
     .Caption = 1175,
     .Ident = Ident,
     .Value = uint8_t(TLogTableType::dlogtt_circle),
     .Code = ChangeRecalculate,
     .RefreshTree = true},
};

} // namespace TWFRMLogTableTypeDetail

TWFRM_LogTableType::TWFRM_LogTableType(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogTableTypeDetail::Controls, 300)
{
    BuildControls();
}
