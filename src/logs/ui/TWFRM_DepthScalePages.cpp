/*
 * Provides two pages of a depth scale, one for its drawing and one for its texts, each made of a
 * constant row table and an embedded sub-frame. The table describes the plain settings, and the
 * sub-frame edits an object owned by the settings: the axis line or the font. A function given to
 * AddSubFrame finds that inner object from the page's object. Neither page overrides HandleChange,
 * so their rows need no special treatment here.
 */
#include "logs/ui/TWFRM_DepthScalePages.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"

namespace TWFRMDepthScalePagesDetail {

using enum TLogControlKind;
using G = TWClass_DepthScaleGraphic;
using T = TWClass_DepthScaleText;

// The block width and the number of decimals carry the calculate code; the draw type, the text
// side and the position of the start value only ask for a redraw.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow GraphicRows[] = {
    {.Name = "LBScale", .Kind = Label, .Caption = 1229, .Suffix = ":", .Left = 8, .Top = 6},
    {.Name = "RBSimple", .Kind = Radio, .Caption = 10862, .Ident = G::PropDrawType, .Code = ChangeRedraw, .Left = 16, .Top = 24, .Width = 130, .Value = 0},
    {.Name = "RBRectangles", .Kind = Radio, .Caption = 10863, .Ident = G::PropDrawType, .Code = ChangeRedraw, .Left = 150, .Top = 24, .Width = 140, .Value = 1},
    {.Name = "LBWidth", .Kind = Label, .Caption = 1050, .Suffix = ":", .Left = 8, .Top = 54},
    {.Name = "EDWidth", .Kind = Spin, .Ident = G::PropRectangleWidth, .Code = ChangeCalculate, .Left = 120, .Top = 52, .Width = 70, .Min = 0, .Max = 5, .Decimals = 1, .Scale = 10},
    {.Name = "LBWidthUnit", .Kind = Label, .Suffix = "mm", .Left = 196, .Top = 54},
};
// clang-format on

// One row per control: the table is read across.
// clang-format off
constexpr TLogPageRow TextRows[] = {
    {.Name = "RBRight", .Kind = Radio, .Caption = 1224, .Ident = T::PropTickOrientation, .Code = ChangeRedraw, .Left = 8, .Top = 6, .Width = 100, .Value = 0},
    {.Name = "RBLeft", .Kind = Radio, .Caption = 1225, .Ident = T::PropTickOrientation, .Code = ChangeRedraw, .Left = 120, .Top = 6, .Width = 100, .Value = 1},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 36},
    {.Name = "EDKomma", .Kind = Spin, .Ident = T::PropAnzKomma, .Code = ChangeCalculate, .Left = 150, .Top = 34, .Width = 60, .Min = 0, .Max = 5},
    {.Name = "CBStartValueAtTop", .Kind = Check, .Caption = 3465, .Ident = T::PropStartValueAtTop, .Code = ChangeRedraw, .Left = 8, .Top = 62, .Width = 284},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 90},
};
// clang-format on

} // namespace TWFRMDepthScalePagesDetail

namespace DSP = TWFRMDepthScalePagesDetail;

// The number 84 appears twice, as the last size of the table page and in AddSubFrame. Both must
// change together when rows are added, or the line page no longer follows directly on the table.
TWFRM_DepthScaleGraphic::TWFRM_DepthScaleGraphic(QWidget* owner)
    : TLogTablePage(owner, DSP::GraphicRows, 300, 84)
{
    AddSubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), QStringLiteral("SubFrameLine"), 84,
                [](TW_Borlex& object) -> TW_Borlex* {
                    // An object of another class yields null, so the line page gets no object to
                    // edit.
                    auto* graphic = dynamic_cast<TWClass_DepthScaleGraphic*>(&object);
                    return graphic ? graphic->AxisLine() : nullptr;
                });
}

// Hands out the same table that the constructor uses, so a reader of the rows sees just what the
// page builds.
std::span<const TLogPageRow> TWFRM_DepthScaleGraphic::ControlRows()
{
    return DSP::GraphicRows;
}

void TWFRM_DepthScaleGraphic::ShowHelpValues()
{
    // The sample is a fresh root object that lives only for this call, so the help picture shows
    // default settings and not those of a real scale.
    const auto sample = TW_Borlex::CreateRoot<TWClass_DepthScaleGraphic>();
    FillRows(*sample);
}

TWFRM_DepthScaleText::TWFRM_DepthScaleText(QWidget* owner) : TLogTablePage(owner, DSP::TextRows, 300, 110)
{
    // As on the drawing page, 110 must agree with the size given to the table page; the last row,
    // the font caption at 90, stands right above the font page.
    AddSubFrame(FrameClassOf<TWFRM_FontBasic>(), QStringLiteral("SubFrameFont"), 110,
                [](TW_Borlex& object) -> TW_Borlex* {
                    // Resolved from the object passed in and not stored, so the font always
                    // belongs to the text settings being edited.
                    auto* text = dynamic_cast<TWClass_DepthScaleText*>(&object);
                    return text ? text->Schriftart() : nullptr;
                });
}

std::span<const TLogPageRow> TWFRM_DepthScaleText::ControlRows()
{
    return DSP::TextRows;
}

void TWFRM_DepthScaleText::ShowHelpValues()
{
    // Default text settings fill the rows for the help picture.
    const auto sample = TW_Borlex::CreateRoot<TWClass_DepthScaleText>();
    FillRows(*sample);
}
