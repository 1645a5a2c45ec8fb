/*
 * Builds the property pages for a chart's free polylines, free symbols and polyline points from
 * constexpr row tables that give each control its name, place, caption, property ident and change
 * code. The shared base class looks up the chart's design axes when an element is bound, and the
 * pages use them to translate between relative positions and axis values. SetupEdits fills the
 * fields from the element. HandleChange takes an edit back into it, where true means the page has
 * dealt with the row and false leaves storing to the table base.
 */
#include "charts/ui/TWFRM_ChartDesignPages.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/base/IChartDesignAxes.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/symbols/TW_UserSymbol.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexSpinEdit.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace TWFRMChartDesignPagesDetail {

using enum TLogControlKind;
using L = TWClass_UserPolyLine;
using S = TWClass_UserSymbol;
using T = TWClass_PolyPoint;

// A row's Code is what HandleChange passes to PropertyChange once the new value is stored. The
// polyline's name has a code of its own, while the symbol's name reports a plain redraw like its
// position fields.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeName = 208;
constexpr int PageWidth = 300;

// clang-format off
constexpr TLogPageRow PolylineRows[] = {
    {.Name = "LBName", .Kind = Label, .Caption = 2051, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "EDName", .Kind = Edit, .Caption = 2051, .Ident = L::PropName, .Code = ChangeName, .Left = 8, .Top = 24, .Width = 284},
    {.Name = "LBFormula", .Kind = Label, .Caption = 6476, .Suffix = ":", .Left = 8, .Top = 52},
    {.Name = "EDFormula", .Kind = Edit, .Caption = 6476, .Ident = L::PropFormula, .Left = 8, .Top = 68, .Width = 284},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 100},
    {.Name = "EdKomma", .Kind = Spin, .Ident = L::PropDecimals, .Left = 196, .Top = 96, .Width = 52, .Min = 0, .Max = 5},
    {.Name = "CBAbs", .Kind = Check, .Caption = 4640, .Ident = L::PropAbsoluteCoords, .Code = ChangeRedraw, .Left = 8, .Top = 124, .Width = 284},
    {.Name = "CBClip", .Kind = Check, .Caption = 4641, .Ident = L::PropClipPoly, .Code = ChangeRedraw, .Left = 8, .Top = 146, .Width = 284},
};
// The Name strings are lookup keys: SetupEdits, SetPositionIncrement and ShowHelpValues ask for
// "REX", "CBAbs" and others by literal, so a renamed row has to be renamed there too. The position
// rows set no Min or Max because they may hold axis values, whereas the size rows are limited to
// -2 to 2.
constexpr TLogPageRow SymbolRows[] = {
    {.Name = "LBName", .Kind = Label, .Caption = 2051, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "EDName", .Kind = Edit, .Caption = 2051, .Ident = S::PropName, .Code = ChangeRedraw, .Left = 8, .Top = 24, .Width = 284},
    {.Name = "LBX1", .Kind = Label, .Suffix = "X:", .Left = 8, .Top = 56},
    {.Name = "REX", .Kind = Spin, .Ident = S::PropRXPos, .Code = ChangeRedraw, .Left = 28, .Top = 52, .Width = 110, .Decimals = 4},
    {.Name = "LBY1", .Kind = Label, .Suffix = "Y:", .Left = 156, .Top = 56},
    {.Name = "REY", .Kind = Spin, .Ident = S::PropRYPos, .Code = ChangeRedraw, .Left = 176, .Top = 52, .Width = 110, .Decimals = 4},
    {.Name = "LBXW", .Kind = Label, .Caption = 1050, .Suffix = ":", .Left = 8, .Top = 84},
    {.Name = "REXWide", .Kind = Spin, .Ident = S::PropRXWide, .Code = ChangeRedraw, .Left = 80, .Top = 80, .Width = 80, .Min = -2, .Max = 2, .Decimals = 3},
    {.Name = "LBYW", .Kind = Label, .Caption = 1051, .Suffix = ":", .Left = 8, .Top = 110},
    {.Name = "REYWide", .Kind = Spin, .Ident = S::PropRYWide, .Code = ChangeRedraw, .Left = 80, .Top = 106, .Width = 80, .Min = -2, .Max = 2, .Decimals = 3},
    {.Name = "CBAbs", .Kind = Check, .Caption = 4640, .Ident = S::PropAbsoluteCoords, .Code = ChangeRedraw, .Left = 8, .Top = 134, .Width = 284},
    {.Name = "CBClip", .Kind = Check, .Caption = 4643, .Ident = S::PropClipSymbol, .Code = ChangeRedraw, .Left = 8, .Top = 156, .Width = 284},
};
// REX and REY carry a property ident and show the relative position with six decimals. REXR and
// REYR carry none, because their values are calculated from the axes and not stored as such.
// HandleChange therefore tells the fields apart by name and not by ident.
constexpr TLogPageRow PointRows[] = {
    {.Name = "LBNorm", .Kind = Label, .Caption = 3520, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "LBX1", .Kind = Label, .Suffix = "X:", .Left = 8, .Top = 30},
    {.Name = "REX", .Kind = Spin, .Ident = T::PropRX, .Code = ChangeRedraw, .Left = 28, .Top = 26, .Width = 110, .Min = -2, .Max = 2, .Decimals = 6},
    {.Name = "LBY1", .Kind = Label, .Suffix = "Y:", .Left = 156, .Top = 30},
    {.Name = "REY", .Kind = Spin, .Ident = T::PropRY, .Code = ChangeRedraw, .Left = 176, .Top = 26, .Width = 110, .Min = -2, .Max = 2, .Decimals = 6},
    {.Name = "LBAxis", .Kind = Label, .Caption = 3521, .Suffix = ":", .Left = 8, .Top = 58},
    {.Name = "LBX2", .Kind = Label, .Suffix = "X:", .Left = 8, .Top = 80},
    {.Name = "REXR", .Kind = Spin, .Code = ChangeRedraw, .Left = 28, .Top = 76, .Width = 110, .Decimals = 4},
    {.Name = "LBY2", .Kind = Label, .Suffix = "Y:", .Left = 156, .Top = 80},
    {.Name = "REYR", .Kind = Spin, .Code = ChangeRedraw, .Left = 176, .Top = 76, .Width = 110, .Decimals = 4},
};
// clang-format on

TBorlexSpinEdit* SpinOf(const TLogTablePage& page, const char* name)
{
    return page.ControlAs<TBorlexSpinEdit>(QString::fromLatin1(name));
}

void SetIncrement(const TLogTablePage& page, const char* name, double step)
{
    if (TBorlexSpinEdit* spin = SpinOf(page, name))
        spin->SetIncrement(step);
}

bool IsChecked(const TLogTablePage& page, const char* name)
{
    // A missing box counts as unchecked.
    const auto* box = page.ControlAs<TBorlexCheckBox>(QString::fromLatin1(name));
    return box && box->isChecked();
}

} // namespace TWFRMChartDesignPagesDetail

namespace CDP = TWFRMChartDesignPagesDetail;

// ---- Shared

TWFRM_ChartDesignPage::TWFRM_ChartDesignPage(QWidget* owner, std::span<const TLogPageRow> rows, int width,
                                             int height)
    : TLogTablePage(owner, rows, width, height)
{
    // Name and formula are typed straight into the field, so the button inside it is hidden. The
    // null tests are needed because the pages share this constructor: the symbol page has no
    // formula row and the point page has neither.
    if (auto* name = ControlAs<TBorlexButtonEdit>(u"EDName"_s))
        name->Button()->setVisible(false);
    if (auto* formula = ControlAs<TBorlexButtonEdit>(u"EDFormula"_s))
        formula->Button()->setVisible(false);
}

void TWFRM_ChartDesignPage::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TLogTablePage::SetPropertyClassObject(object, handler);
    // The axes belong to the chart and are only borrowed here. The lookup is repeated at each
    // binding, and binding null clears the pointer, so users of DesignAxes have to expect null.
    FDesignAxes = object ? object->ParentSupports<IChartDesignAxes>() : nullptr;
}

void TWFRM_ChartDesignPage::ShowAbsoluteBox(const char* name, bool stored)
{
    auto* box = ControlAs<TBorlexCheckBox>(QString::fromLatin1(name));
    if (!box)
        return;
    // Without a chart, or with one that refuses axis values, the box appears unchecked and
    // disabled even if the stored flag is true. The flag itself is not changed.
    const bool allowed = FDesignAxes && FDesignAxes->AllowAbsoluteDesigns();
    // Keeps setChecked from counting as a click by the user, which would run HandleChange and
    // convert coordinates that nobody asked to convert.
    const TSetupGuard guard(this);
    box->setChecked(allowed && stored);
    box->setEnabled(allowed);
}

// Returns whether the text differs from the stored one. Trimming comes before the comparison, so
// blanks typed after "Sand" count as no change. The caller decides what true means: the polyline
// reports a new name but not a new formula.
bool TWFRM_ChartDesignPage::StoreName(const TLogPageRow& row, TW_Borlex& object)
{
    const auto* edit = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(row.Name));
    const QString typed = edit ? Ext_TrimRightBlanks(edit->text()) : QString();
    if (typed == object.GetPVString(row.Ident))
        return false;
    object.SetPVString(row.Ident, typed);
    RefreshClassName();
    return true;
}

// ---- Polyline

std::span<const TLogPageRow> TWFRM_UserPolyline::ControlRows()
{
    return CDP::PolylineRows;
}

TWFRM_UserPolyline::TWFRM_UserPolyline(QWidget* owner)
    : TWFRM_ChartDesignPage(owner, CDP::PolylineRows, CDP::PageWidth, 172)
{
}

void TWFRM_UserPolyline::SetupEdits()
{
    // CBAbs has an ident of its own, so the base fills it with the plain stored flag.
    // ShowAbsoluteBox must come afterwards to correct the box to what the chart allows.
    TLogTablePage::SetupEdits();
    if (const auto* polyline = dynamic_cast<const TWClass_UserPolyLine*>(FPropBorlex))
        ShowAbsoluteBox("CBAbs", polyline->AbsoluteCoords());
}

// Handles the rows that need more than a plain store: trimmed texts, decimals that must be a
// usable number, and the flag that converts the points. The clip box falls to the default and is
// stored by the table.
bool TWFRM_UserPolyline::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* polyline = dynamic_cast<TWClass_UserPolyLine*>(&object);
    // True for an object of another class keeps the table from writing a polyline ident into it.
    if (!polyline)
        return true;
    switch (row.Ident) {
    case CDP::L::PropName:
        if (StoreName(row, object))
            PropertyChange(row.Code);
        return true;
    case CDP::L::PropFormula:
        // The label is calculated with the chart, so the formula alone draws nothing new.
        StoreName(row, object);
        return true;
    case CDP::L::PropDecimals: {
        // An unusable entry is dropped and the old decimals stay. The row's range of 0 to 5 fits
        // into uint8_t.
        double typed = 0;
        if (TypedSpinValue(row, typed))
            polyline->SetDecimals(uint8_t(typed));
        return true;
    }
    case CDP::L::PropAbsoluteCoords: {
        // Flag and points have to change together, because the flag says in which unit the
        // coordinates are meant. Ticking turns relative positions into axis values, unticking
        // turns them back. Without axes or points the flag alone is stored.
        const bool absolute = CDP::IsChecked(*this, row.Name);
        polyline->SetAbsoluteCoords(absolute);
        if (DesignAxes() && polyline->PolyPoints()) {
            if (absolute)
                DesignAxes()->ReNormierePolyPoints(*polyline->PolyPoints());
            else
                DesignAxes()->NormierePolyPoints(*polyline->PolyPoints());
            // The points now show the other page.
            polyline->TreeViewUI_RefreshChildNodes(false);
        }
        PropertyChange(row.Code);
        return true;
    }
    default:
        return false;
    }
}

void TWFRM_UserPolyline::ShowHelpValues()
{
    // Puts examples into the controls and leaves the bound element alone. The factor in the
    // formula matches the Alpha = 6 in the name.
    if (auto* name = ControlAs<TBorlexButtonEdit>(u"EDName"_s))
        name->setText(u"rf 0,5 : Alpha = 6"_s);
    if (auto* formula = ControlAs<TBorlexButtonEdit>(u"EDFormula"_s))
        formula->setText(u"$YVALUE$ * 6"_s);
    ShowRowValue("EdKomma", 0);
}

// ---- Symbol

std::span<const TLogPageRow> TWFRM_UserSymbol::ControlRows()
{
    return CDP::SymbolRows;
}

TWFRM_UserSymbol::TWFRM_UserSymbol(QWidget* owner) : TWFRM_ChartDesignPage(owner, CDP::SymbolRows, CDP::PageWidth, 182)
{
    // Sizes are relative and limited to -2 to 2, so they step by 0.01. The position fields get
    // their step in SetPositionIncrement, because it depends on the element's unit.
    CDP::SetIncrement(*this, "REXWide", 0.01);
    CDP::SetIncrement(*this, "REYWide", 0.01);
}

void TWFRM_UserSymbol::SetupEdits()
{
    TLogTablePage::SetupEdits();
    const auto* symbol = dynamic_cast<const TWClass_UserSymbol*>(FPropBorlex);
    if (!symbol)
        return;
    // The field shows GetUserClassName instead of the property text filled in by the base.
    // HandleChange compares with the same call, so an untouched field is not taken for a new name.
    if (auto* name = ControlAs<TBorlexButtonEdit>(u"EDName"_s)) {
        const TSetupGuard guard(this);
        name->setText(symbol->GetUserClassName());
    }
    ShowAbsoluteBox("CBAbs", symbol->AbsoluteCoords());
    SetPositionIncrement(symbol->AbsoluteCoords());
}

// A click moves an axis value by 1 but a relative position by 0.01, for example from 0.2 to 0.21.
// With a step of 1 the same click would carry it to 1.2.
void TWFRM_UserSymbol::SetPositionIncrement(bool absolute)
{
    CDP::SetIncrement(*this, "REX", absolute ? 1.0 : 0.01);
    CDP::SetIncrement(*this, "REY", absolute ? 1.0 : 0.01);
}

bool TWFRM_UserSymbol::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* symbol = dynamic_cast<TWClass_UserSymbol*>(&object);
    if (!symbol)
        return true;
    switch (row.Ident) {
    // StoreName is not used here, since it compares with the stored property string and this field
    // shows GetUserClassName.
    case CDP::S::PropName: {
        const auto* edit = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(row.Name));
        const QString typed = edit ? Ext_TrimRightBlanks(edit->text()) : QString();
        if (typed == symbol->GetUserClassName())
            return true;
        symbol->SetName(typed);
        RefreshClassName();
        PropertyChange(row.Code);
        return true;
    }
    case CDP::S::PropAbsoluteCoords: {
        const bool absolute = CDP::IsChecked(*this, row.Name);
        symbol->SetAbsoluteCoords(absolute);
        // Each coordinate is converted from its current value, so the conversion must run once per
        // change of the box. Without axes the numbers and the step stay as they are.
        if (IChartDesignAxes* axes = DesignAxes()) {
            if (absolute) {
                symbol->SetRXPos(axes->GetDesignPolyPointX(symbol->RXPos()));
                symbol->SetRYPos(axes->GetDesignPolyPointY(symbol->RYPos()));
            } else {
                symbol->SetRXPos(axes->GetDesignPolyPointNormX(symbol->RXPos()));
                symbol->SetRYPos(axes->GetDesignPolyPointNormY(symbol->RYPos()));
            }
            // The fields still hold numbers in the old unit. Left alone, a relative 0.2 could be
            // stored as an axis value with the next edit.
            ShowRowValue("REX", symbol->RXPos());
            ShowRowValue("REY", symbol->RYPos());
            SetPositionIncrement(absolute);
        }
        PropertyChange(row.Code);
        return true;
    }
    default:
        return false;
    }
}

void TWFRM_UserSymbol::ShowHelpValues()
{
    if (auto* name = ControlAs<TBorlexButtonEdit>(u"EDName"_s))
        name->setText(LocalizedString(1061));
    ShowRowValue("REX", 0.2);
    ShowRowValue("REY", 0.3);
    ShowRowValue("REXWide", 0.5);
    ShowRowValue("REYWide", 0.5);
}

// ---- Point of a polyline

std::span<const TLogPageRow> TWFRM_PolyPointR01::ControlRows()
{
    return CDP::PointRows;
}

TWFRM_PolyPointR01::TWFRM_PolyPointR01(QWidget* owner) : TWFRM_ChartDesignPage(owner, CDP::PointRows, CDP::PageWidth, 104)
{
    // Relative and axis values have separate fields here, so the steps are fixed once and need no
    // switching as on the symbol page.
    for (const char* name : {"REX", "REY"})
        CDP::SetIncrement(*this, name, 0.01);
    for (const char* name : {"REXR", "REYR"})
        CDP::SetIncrement(*this, name, 1);
}

void TWFRM_PolyPointR01::SetupEdits()
{
    TLogTablePage::SetupEdits();
    // The axis fields have no ident for the base to fill them from, so they are calculated after
    // it has run.
    ShowAxisValues();
}

void TWFRM_PolyPointR01::ShowAxisValues()
{
    const auto* point = dynamic_cast<const TWClass_PolyPoint*>(FPropBorlex);
    const IChartDesignAxes* axes = DesignAxes();
    // XY and grain-size charts have both design axes, a time line only the Y one.
    const bool hasX = point && axes && axes->AllowAbsoluteDesigns();
    const bool hasY = point && axes && axes->HasDesignYAxis();
    EnableRows({"REXR", "LBX2"}, hasX);
    EnableRows({"REYR", "LBY2"}, hasY);
    // The values set below must not come back through HandleChange as edits, which would replace
    // the stored position by one calculated from a rounded axis value.
    const TSetupGuard guard(this);
    if (hasX)
        CDP::SpinOf(*this, "REXR")->SetValue(axes->GetDesignPolyPointX(point->RX()));
    if (hasY)
        CDP::SpinOf(*this, "REYR")->SetValue(axes->GetDesignPolyPointY(point->RY()));
}

// Keeps both views of the point in step: a typed relative position is stored and the axis fields
// recalculated, a typed axis value is converted, stored and shown in the relative field. True is
// returned on every path, so the table stores none of these rows itself.
bool TWFRM_PolyPointR01::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* point = dynamic_cast<TWClass_PolyPoint*>(&object);
    const IChartDesignAxes* axes = DesignAxes();
    if (!point)
        return true;
    const QString name = QString::fromLatin1(row.Name);
    // A stored 0.12345678 appears as 0.123457, and writing the field back without an edit would
    // lose the last digits.
    TBorlexSpinEdit* spin = CDP::SpinOf(*this, row.Name);
    // The fields show fewer decimals than stored: only what the user changed is written.
    if (!spin || !spin->Editor()->isModified())
        return true;
    // Cleared before the text is examined, so an entry rejected below is not tried again until the
    // user types anew.
    spin->Editor()->setModified(false);
    if (name == u"REX"_s || name == u"REY"_s) {
        double typed = 0;
        if (!TypedSpinValue(row, typed))
            return true;
        point->SetPVReal(row.Ident, typed);
        RefreshClassName();
        ShowAxisValues();
        PropertyChange(row.Code);
        return true;
    }
    // From here on the row is REXR or REYR. An empty or unreadable field, or a chart without axes,
    // leaves the point as it was.
    if (!axes || spin->IsEmpty() || !spin->HasValidText())
        return true;
    const bool x = name == u"REXR"_s;
    // An axis value may lie outside the chart: the position is stored as it comes.
    const double position = x ? axes->GetDesignPolyPointNormX(spin->Value()) : axes->GetDesignPolyPointNormY(spin->Value());
    if (x)
        point->SetRX(position);
    else
        point->SetRY(position);
    // Only the relative field is refreshed. The axis field keeps the number as the user typed it.
    ShowRowValue(x ? "REX" : "REY", position);
    RefreshClassName();
    PropertyChange(row.Code);
    return true;
}

void TWFRM_PolyPointR01::ShowHelpValues()
{
    // The X samples belong together: 0.068 corresponds to 0.68 on a linear axis from 0 to 10.
    ShowRowValue("REX", 0.068);
    ShowRowValue("REY", 0.764);
    CDP::SpinOf(*this, "REXR")->SetValue(0.68);
    CDP::SpinOf(*this, "REYR")->SetValue(19.5884);
}
