#include "logs/ui/TWFRM_DataSeqTextPages.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/text/ui/TWFRM_Font.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicOpaque.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqGrid.h"
#include "logs/params/TW_DataSeqTable.h"


using namespace Qt::StringLiterals;

namespace TWFRMDataSeqTextPagesDetail {

using enum TLogControlKind;
using T = TWClass_DataSeqTable;
using C = TWClass_DataSeqCaption;
using G = TWClass_DataSeqGrid;

constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextMacroCaption = 1941;

// clang-format off
// One row per control: the table is read across.
constexpr TLogPageRow TableRows[] = {
    {.Name = "CBDrawValues", .Kind = Check, .Caption = 1295, .Ident = T::PropDrawValues, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "CBUseNullValues", .Kind = Check, .Caption = 1296, .Ident = T::PropUseNullValues, .Code = ChangeCalculate, .Left = 8, .Top = 28, .Width = 284},
    {.Name = "CBInterpretValues", .Kind = Check, .Caption = 1297, .Ident = T::PropInterpretValues, .Code = ChangeCalculate, .Left = 8, .Top = 50, .Width = 284},
    {.Name = "CBUseDecimals", .Kind = Check, .Caption = 1226, .Suffix = ":", .Ident = T::PropUseDecimals, .Code = ChangeCalculate, .Left = 8, .Top = 74, .Width = 170},
    {.Name = "EdKomma", .Kind = Spin, .Ident = T::PropDecimals, .Code = ChangeCalculate, .Left = 190, .Top = 72, .Width = 50, .Min = 0, .Max = 5},
    {.Name = "RBTop", .Kind = Radio, .Caption = 1020, .Ident = T::PropVerticalTextAlign, .Code = ChangeRedraw, .Left = 8, .Top = 100, .Width = 90, .Value = 1},
    {.Name = "RBCenter", .Kind = Radio, .Caption = 1018, .Ident = T::PropVerticalTextAlign, .Code = ChangeRedraw, .Left = 100, .Top = 100, .Width = 90, .Value = 0},
    {.Name = "RBBottom", .Kind = Radio, .Caption = 1021, .Ident = T::PropVerticalTextAlign, .Code = ChangeRedraw, .Left = 192, .Top = 100, .Width = 90, .Value = 2},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 130},
    {.Name = "LBLine1", .Kind = Label, .Caption = 3060, .Suffix = ":", .Left = 8, .Top = 150},
};

constexpr TLogPageRow SingleValueRows[] = {
    {.Name = "CBDrawValues", .Kind = Check, .Caption = 1295, .Ident = T::PropDrawValues, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "LBO", .Kind = Label, .Caption = 3364, .Suffix = ":", .Left = 8, .Top = 32},
    {.Name = "LBX", .Kind = Label, .Suffix = "X:", .Left = 16, .Top = 54},
    {.Name = "EDX", .Kind = Spin, .Ident = T::PropTextOffsetX, .Code = ChangeRedraw, .Left = 34, .Top = 50, .Width = 70, .Min = -50, .Max = 50, .Decimals = 1, .Scale = 10},
    {.Name = "LBY", .Kind = Label, .Suffix = "Y:", .Left = 120, .Top = 54},
    {.Name = "EDY", .Kind = Spin, .Ident = T::PropTextOffsetY, .Code = ChangeRedraw, .Left = 138, .Top = 50, .Width = 70, .Min = -50, .Max = 50, .Decimals = 1, .Scale = 10},
    {.Name = "CBUseDecimals", .Kind = Check, .Caption = 1226, .Suffix = ":", .Ident = T::PropUseDecimals, .Code = ChangeCalculate, .Left = 8, .Top = 82, .Width = 170},
    {.Name = "EdKomma", .Kind = Spin, .Ident = T::PropDecimals, .Code = ChangeCalculate, .Left = 190, .Top = 80, .Width = 50, .Min = 0, .Max = 5},
    {.Name = "LBOptM", .Kind = Label, .Caption = 4625, .Suffix = ":", .Left = 8, .Top = 110},
    {.Name = "EDOptM", .Kind = Edit, .Caption = 4625, .Ident = T::PropOptionalMacro, .Code = ChangePictures, .Left = 8, .Top = 128, .Width = 284, .Pops = true},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 158},
};

constexpr TLogPageRow CaptionRows[] = {
    {.Name = "CBDrawCaption", .Kind = Check, .Caption = 1304, .Ident = C::PropDrawCaption, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "LBS", .Kind = Label, .Caption = 2471, .Suffix = ":", .Left = 8, .Top = 32},
    {.Name = "LBX", .Kind = Label, .Suffix = "X:", .Left = 16, .Top = 54},
    {.Name = "EDX", .Kind = Spin, .Ident = C::PropXOffset, .Code = ChangeRedraw, .Left = 34, .Top = 50, .Width = 70, .Min = -500, .Max = 500, .Decimals = 1, .Scale = 10},
    {.Name = "LBY", .Kind = Label, .Suffix = "Y:", .Left = 120, .Top = 54},
    {.Name = "EDY", .Kind = Spin, .Ident = C::PropYOffset, .Code = ChangeRedraw, .Left = 138, .Top = 50, .Width = 70, .Min = -500, .Max = 500, .Decimals = 1, .Scale = 10},
    {.Name = "LBUnit", .Kind = Label, .Suffix = "mm", .Left = 212, .Top = 54},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 80},
};

constexpr TLogPageRow GridRows[] = {
    {.Name = "CBEndtiefe", .Kind = Check, .Caption = 1585, .Ident = G::PropBisEndtiefe, .Code = ChangeRedraw, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "CBVordergrund", .Kind = Check, .Caption = 1285, .Ident = G::PropVordergrund, .Code = ChangeRedraw, .Left = 8, .Top = 28, .Width = 284},
    {.Name = "CBDrawWithOutData", .Kind = Check, .Caption = 3365, .Ident = G::PropDrawWithOutData, .Code = ChangeCalculate, .Left = 8, .Top = 50, .Width = 284},
};
// clang-format on

template <class TObject, class TChild> auto ChildOf(TChild* (TObject::*child)() const)
{
    return [child](TW_Borlex& object) -> TW_Borlex* {
        auto* owner = dynamic_cast<TObject*>(&object);
        return owner ? (owner->*child)() : nullptr;
    };
}

void EnableDecimals(TLogTablePage& page)
{
    const auto* use = page.ControlAs<TBorlexCheckBox>(u"CBUseDecimals"_s);
    page.Control(u"EdKomma"_s)->setEnabled(use && use->isChecked());
}

} // namespace TWFRMDataSeqTextPagesDetail

namespace DSQT = TWFRMDataSeqTextPagesDetail;

// ---- Values beside curves, bars and tables

std::span<const TLogPageRow> TWFRM_DataSeqTable::ControlRows()
{
    return DSQT::TableRows;
}

TWFRM_DataSeqTable::TWFRM_DataSeqTable(QWidget* owner) : TLogTablePage(owner, DSQT::TableRows, 300, 150)
{
    AddBevel(u"BV1"_s, 124);
    TW3PropertyFrame* font = AddSubFrame(FrameClassOf<TWFRM_FontBasic>(), u"SubFrameFont"_s, 148,
                                         DSQT::ChildOf(&DSQT::T::Schriftart));
    // The bevel after the font, the lines' label 9 below it and the line page under that.
    const int bevelTop = 148 + font->height() + 2;
    AddBevel(u"BV2"_s, bevelTop);
    Control(u"LBLine1"_s)->move(8, bevelTop + 9);
    AddSubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), u"SubFrameLine"_s, bevelTop + 9 + 18,
                DSQT::ChildOf(&DSQT::T::Zwischenlinie));
}

void TWFRM_DataSeqTable::SetupEdits()
{
    TLogTablePage::SetupEdits();
    // Any value other than top and bottom shows centred.
    if (const auto* table = dynamic_cast<const TWClass_DataSeqTable*>(FPropBorlex)) {
        const uint8_t align = table->GetPVByte(DSQT::T::PropVerticalTextAlign);
        if (align != 1 && align != 2)
            ShowRowValue("RBCenter", 0);
    }
}

void TWFRM_DataSeqTable::UpdateEnabled()
{
    DSQT::EnableDecimals(*this);
}

void TWFRM_DataSeqTable::ShowHelpValues()
{
    ShowRowValue("CBDrawValues", 1);
    ShowRowValue("CBUseDecimals", 1);
    ShowRowValue("EdKomma", 2);
    ShowRowValue("RBCenter", 0);
}

// ---- Single values beside symbols

std::span<const TLogPageRow> TWFRM_DataSeqSingleValues::ControlRows()
{
    return DSQT::SingleValueRows;
}

TWFRM_DataSeqSingleValues::TWFRM_DataSeqSingleValues(QWidget* owner)
    : TLogTablePage(owner, DSQT::SingleValueRows, 300, 176)
{
    ControlAs<TBorlexButtonEdit>(u"EDOptM"_s)->SetButtonHint(LocalizedString(4625));
    OpenOnEnter("EDOptM", [this] { EditMacro(); });
    AddSubFrame(FrameClassOf<TWFRM_FontBasicOpaque>(), u"SubFrameFont"_s, 176, DSQT::ChildOf(&DSQT::T::Schriftart));
}

void TWFRM_DataSeqSingleValues::UpdateEnabled()
{
    DSQT::EnableDecimals(*this);
    const auto* table = dynamic_cast<const TWClass_DataSeqTable*>(FPropBorlex);
    const bool macro = table && table->OptionalMacroAllowed();
    Control(u"LBOptM"_s)->setEnabled(macro);
    Control(u"EDOptM"_s)->setEnabled(macro);
}

void TWFRM_DataSeqSingleValues::EditMacro()
{
    auto* table = dynamic_cast<TWClass_DataSeqTable*>(FPropBorlex);
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDOptM"_s);
    if (table && !InSetup() && edit->isEnabled()) {
        QString macro = table->GetPVString(DSQT::T::PropOptionalMacro);
        if (EditMacroText(table, DSQT::T::PropOptionalMacro, LocalizedString(DSQT::TextMacroCaption), GetCenterPos(),
                          macro, tedmt_formel) &&
            macro != table->GetPVString(DSQT::T::PropOptionalMacro)) {
            table->SetPVString(DSQT::T::PropOptionalMacro, macro);
            {
                const TSetupGuard guard(this);
                edit->setText(macro);
            }
            PropertyChange(DSQT::ChangePictures);
        }
    }
    SetFocusToTreeView();
}

void TWFRM_DataSeqSingleValues::ShowHelpValues()
{
    ShowRowValue("CBDrawValues", 1);
    ShowRowValue("CBUseDecimals", 1);
    ShowRowValue("EdKomma", 2);
}

// ---- Title

std::span<const TLogPageRow> TWFRM_DataSeqCaption::ControlRows()
{
    return DSQT::CaptionRows;
}

TWFRM_DataSeqCaption::TWFRM_DataSeqCaption(QWidget* owner) : TLogTablePage(owner, DSQT::CaptionRows, 300, 98)
{
    AddSubFrame(FrameClassOf<TWFRM_Font>(), u"SubFrameFont"_s, 98, DSQT::ChildOf(&DSQT::C::Schriftart));
}

void TWFRM_DataSeqCaption::ShowHelpValues()
{
    ShowRowValue("CBDrawCaption", 1);
}

// ---- Grid

std::span<const TLogPageRow> TWFRM_DataSeqGrid::ControlRows()
{
    return DSQT::GridRows;
}

TWFRM_DataSeqGrid::TWFRM_DataSeqGrid(QWidget* owner) : TLogTablePage(owner, DSQT::GridRows, 300, 74)
{
}
