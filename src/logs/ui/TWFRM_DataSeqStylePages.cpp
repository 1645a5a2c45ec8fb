/*
 * Implements the property pages for the look of a measured curve: the curve with its breaks and
 * colour legend, the symbol size, the link, the peak values and the angle of a series. Constexpr
 * tables describe the controls, and the overrides add what depends on other objects, such as a
 * break distance set for all series or a link drawn as a band. Dialog results take one path: read
 * the property, edit a local copy, store it, update the field, then call PropertyChange. InSetup()
 * keeps dialogs closed while a page is being filled, and TSetupGuard marks the page the same way
 * while code writes into a field.
 */
#include "logs/ui/TWFRM_DataSeqStylePages.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_GraphicObjectLink.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TLabelToggle.h"
#include "gui/TBorlexGroupBox.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqDrawSeries.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqLink.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_DataSeqSeriesExtOptions.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace TWFRMDataSeqStylePagesDetail {

using enum TLogControlKind;
using C = TWClass_DataSeqCurve;
using L = TWClass_DataSeqCurveLegend;
using K = TWClass_DataSeqLink;
using S = TWClass_DataSeqSymbol;
using V = TWClass_DataSeqPeakValues;

// These codes go to PropertyChange, either from the Code of a row or directly from a dialog
// method.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangePictures = 203;
// This text and the ones below are used both in the tables and in the page code, for dialog
// captions, button hints or a label that changes, so a row and its dialog share their wording.
constexpr uint16_t TextBreakAt = 3233;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextChartLink = 1513;
constexpr uint16_t TextLink = 2357;
constexpr uint16_t TextBand = 4576;
constexpr uint16_t TextBandHint = 4577;
constexpr uint16_t TextDecimals = 1226;

// clang-format off
// One row per control: the table is read across. The legend rows write the curve's colour legend.
constexpr TLogPageRow CurveRows[] = {
    {.Name = "CBCloseToAxis", .Kind = Check, .Caption = 1294, .Ident = C::PropCloseToAxis, .Code = ChangeRedraw, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "CBCutCurve", .Kind = Check, .Ident = C::PropCutCurve, .Code = ChangePictures, .Left = 8, .Top = 30, .Width = 18},
    {.Name = "LBCutCurve", .Kind = Label, .Caption = 3232, .Left = 28, .Top = 32},
    {.Name = "LBCutBy", .Kind = Label, .Caption = TextBreakAt, .Suffix = ":", .Left = 28, .Top = 58},
    {.Name = "EDDistance", .Kind = Spin, .Ident = C::PropCutCurveDistance, .Code = ChangePictures, .Left = 196, .Top = 54, .Width = 70, .Min = 0.1, .Max = 10000, .Decimals = 1, .Pops = true},
    {.Name = "LBUnit", .Kind = Label, .Suffix = "m", .Left = 270, .Top = 58},
    {.Name = "CBUseLegend", .Kind = Check, .Caption = 3618, .Ident = L::PropUseLegend, .Code = ChangePictures, .Left = 8, .Top = 86, .Width = 284},
    {.Name = "RBChartLegend", .Kind = Radio, .Caption = 3461, .Suffix = ":", .Ident = L::PropColorLegendType, .Code = ChangePictures, .Left = 24, .Top = 110, .Width = 268, .Value = uint8_t(TColorLegendType::tclt_chart)},
    {.Name = "EDLinkTo", .Kind = Edit, .Caption = TextChartLink, .Ident = L::PropChartName, .Code = ChangePictures, .Left = 40, .Top = 132, .Width = 252, .Pops = true},
    {.Name = "LBSerie", .Kind = Label, .Caption = 3454, .Suffix = ":", .Left = 40, .Top = 162},
    {.Name = "EDSerie", .Kind = Spin, .Ident = L::PropChartSerie, .Code = ChangePictures, .Left = 222, .Top = 158, .Width = 70, .Min = 0, .Max = 999},
    {.Name = "RBSeriesLegend", .Kind = Radio, .Caption = 3619, .Suffix = ":", .Ident = L::PropColorLegendType, .Code = ChangePictures, .Left = 24, .Top = 188, .Width = 268, .Value = uint8_t(TColorLegendType::tclt_serie)},
    {.Name = "EDParam", .Kind = Edit, .Caption = TextParameter, .Ident = L::PropDataSequenceParam, .Code = ChangePictures, .Left = 40, .Top = 210, .Width = 252, .Pops = true},
};

constexpr TLogPageRow SymbolRows[] = {
    {.Name = "LBS", .Kind = Label, .Caption = 2599, .Suffix = " (mm):", .Left = 8, .Top = 6},
    {.Name = "LBX", .Kind = Label, .Caption = 1050, .Suffix = ":", .Left = 16, .Top = 32},
    {.Name = "EDX", .Kind = Spin, .Ident = S::PropXWide, .Code = ChangeRedraw, .Left = 100, .Top = 28, .Width = 70, .Min = 0, .Max = 50, .Decimals = 1, .Scale = 10},
    {.Name = "LBY", .Kind = Label, .Caption = 1051, .Suffix = ":", .Left = 16, .Top = 58},
    {.Name = "EDY", .Kind = Spin, .Ident = S::PropYWide, .Code = ChangeRedraw, .Left = 100, .Top = 54, .Width = 70, .Min = 0, .Max = 50, .Decimals = 1, .Scale = 10},
};

// ShowAsBand reads the position of the decimals label from index 2 of this table. A row inserted
// before LBKomma means changing that index.
constexpr TLogPageRow LinkRows[] = {
    {.Name = "CBLink", .Kind = Check, .Caption = TextLink, .Ident = K::PropUseLink, .Code = ChangePictures, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "CBValues", .Kind = Check, .Caption = 3172, .Ident = K::PropDrawValues, .Code = ChangeRedraw, .Left = 24, .Top = 30, .Width = 268},
    {.Name = "LBKomma", .Kind = Label, .Caption = TextDecimals, .Suffix = ":", .Left = 24, .Top = 58},
    {.Name = "EdKomma", .Kind = Spin, .Ident = K::PropAnzahlKomma, .Code = ChangeRedraw, .Left = 180, .Top = 54, .Width = 50, .Min = 0, .Max = 5},
};

// The Top of LBLine is provisional: the page's constructor moves the label once the height of the
// font page is known.
constexpr TLogPageRow PeakValueRows[] = {
    {.Name = "CBDrawValues", .Kind = Check, .Caption = 1298, .Ident = V::PropDrawValues, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "LBFont", .Kind = Label, .Caption = 1022, .Suffix = ":", .Left = 8, .Top = 34},
    {.Name = "LBLine", .Kind = Label, .Caption = 1167, .Suffix = ":", .Left = 8, .Top = 60},
};
// clang-format on

using A = TWClass_AngleParam;
constexpr uint16_t TextFormula = 4616;
constexpr uint16_t TextSample = 4223;
// The leading blank separates the sample from the label text it is appended to. It is part of the
// display only and goes into no formula.
const QString FormulaSample = u" $PARAM$ * 1.5"_s;

// clang-format off
constexpr TLogPageRow AngleRows[] = {
    {.Name = "LBHint", .Kind = Label, .Caption = 8207, .Left = 8, .Top = 6},
    {.Name = "Lab_Formula", .Kind = Label, .Caption = TextParameter, .Suffix = ":", .Left = 8, .Top = 44},
    {.Name = "tbx_Param", .Kind = Edit, .Caption = TextParameter, .Ident = A::PropTitle, .Code = ChangeCalculate, .Left = 8, .Top = 62, .Width = 284},
    {.Name = "lbl_Formula2", .Kind = Label, .Caption = TextFormula, .Suffix = ":", .Left = 8, .Top = 92},
    {.Name = "tbx_Formula", .Kind = Edit, .Caption = TextFormula, .Ident = A::PropFormula, .Code = ChangePictures, .Left = 8, .Top = 110, .Width = 284},
    {.Name = "lbl_Formula1", .Kind = Label, .Left = 8, .Top = 136},
    {.Name = "LB_DefineZero", .Kind = Label, .Caption = 4911, .Left = 8, .Top = 164},
    {.Name = "ED_ZeroPos", .Kind = Spin, .Ident = A::PropZeroPosition, .Code = ChangePictures, .Left = 200, .Top = 160, .Width = 70, .Min = 0, .Max = 359},
    {.Name = "Group_Direction", .Kind = Group, .Caption = 5041, .Left = 8, .Top = 188, .Width = 284, .Height = 66},
    {.Name = "RB_Positiv", .Kind = Radio, .Caption = 8160, .Ident = A::PropDirection, .Code = ChangePictures, .Left = 8, .Top = 20, .Width = 268, .Parent = "Group_Direction", .Value = uint8_t(TRotationDir::rot_positiv)},
    {.Name = "RB_Negativ", .Kind = Radio, .Caption = 8209, .Ident = A::PropDirection, .Code = ChangePictures, .Left = 8, .Top = 42, .Width = 268, .Parent = "Group_Direction", .Value = uint8_t(TRotationDir::rot_negativ)},
};
// clang-format on

constexpr int FontTop = 52;

// Starts at the parent and returns the nearest match. The result is null for a null object or when
// no such parent exists, and CutForAll takes that as no common setting.
const TWClass_DataSeqDrawSeries* DrawSeriesAbove(const TW_Borlex* object)
{
    for (const TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex())
        if (const auto* drawSeries = dynamic_cast<const TWClass_DataSeqDrawSeries*>(parent))
            return drawSeries;
    return nullptr;
}

} // namespace TWFRMDataSeqStylePagesDetail

namespace DSQY = TWFRMDataSeqStylePagesDetail;

// ---- Curve

std::span<const TLogPageRow> TWFRM_DataSeqCurve::ControlRows()
{
    return DSQY::CurveRows;
}

TWFRM_DataSeqCurve::TWFRM_DataSeqCurve(QWidget* owner) : TLogTablePage(owner, DSQY::CurveRows, 300, 240)
{
    auto* label = ControlAs<TBorlexLabel>(u"LBCutCurve"_s);
    label->setWordWrap(true);
    // The label gets a fixed 264 by 17 area beside the box. Its full text remains readable through
    // the tool tip set on the box below.
    label->setGeometry(label->x(), label->y(), 264, 17);
    auto* box = ControlAs<TBorlexCheckBox>(u"CBCutCurve"_s);
    box->setToolTip(label->text());
    // The box has no caption of its own, so the event filter on the label connects the text with
    // the box it belongs to.
    label->installEventFilter(new TLabelToggle(label, box));
    ControlAs<TBorlexButtonEdit>(u"EDParam"_s)->SetButtonHint(LocalizedString(DSQY::TextParameter));
    ControlAs<TBorlexButtonEdit>(u"EDLinkTo"_s)->SetButtonHint(LocalizedString(DSQY::TextChartLink));
    // These three fields get their values from dialogs. The methods called test InSetup()
    // themselves, so an opening while the page is being filled does nothing but hand the focus to
    // the tree.
    OpenOnEnter("EDDistance", [this] { EditDistance(); });
    OpenOnEnter("EDLinkTo", [this] { ChooseChart(); });
    OpenOnEnter("EDParam", [this] { ChooseParameter(); });
}

TWClass_DataSeqCurve* TWFRM_DataSeqCurve::Curve() const
{
    return dynamic_cast<TWClass_DataSeqCurve*>(FPropBorlex);
}

TWClass_DataSeqCurveLegend* TWFRM_DataSeqCurve::Legend() const
{
    // Looked up anew on each call, so it follows the object the page shows at that moment. The
    // result is null if that object is no curve.
    const TWClass_DataSeqCurve* curve = Curve();
    return curve ? curve->CurveLegend() : nullptr;
}

// The page writes to two objects: the curve and its colour legend. The property numbers of the
// rows come from two classes, so each row has to reach the object its number belongs to.
TW_Borlex* TWFRM_DataSeqCurve::RowObjectFor(const TLogPageRow& row) const
{
    const auto* first = &DSQY::CurveRows[0];
    // The position comes from the row's address, so the row must be the element of CurveRows
    // itself, not a copy. CBUseLegend is at index 6: EDDistance at 4 goes to the curve, EDSerie at
    // 10 to the legend. A row added above the legend box shifts this limit.
    const auto index = &row - first;
    // The rows from the legend box on write the colour legend.
    return index >= 6 ? static_cast<TW_Borlex*>(Legend()) : RowObject();
}

// Tells whether a break distance set for all series overrides the curve's own. The distance is
// written in either case and is 0 when the answer is false.
bool TWFRM_DataSeqCurve::CutForAll(double& distance) const
{
    distance = 0;
    const TWClass_DataSeqDrawSeries* drawSeries = DSQY::DrawSeriesAbove(FPropBorlex);
    const TWClass_DataSeqSeriesExtOptions* all = drawSeries ? drawSeries->SeriesExtOptions() : nullptr;
    // A distance stored in the common options has no effect while their cut box is off.
    if (!all || !all->CutCurve())
        return false;
    distance = all->CutCurveDistance();
    return true;
}

bool TWFRM_DataSeqCurve::Checked(const char* name) const
{
    // Radio buttons and check boxes both derive from QAbstractButton. A name without a control, or
    // one of another kind, yields false.
    const auto* button = dynamic_cast<const QAbstractButton*>(Control(QString::fromLatin1(name)));
    return button && button->isChecked();
}

void TWFRM_DataSeqCurve::SetupEdits()
{
    // The base call comes first, as it fills in the curve's own values; done afterwards, it would
    // replace the common ones shown below.
    TLogTablePage::SetupEdits();
    double distance = 0;
    // The common setting is laid over the two controls, and no property of the curve is set here.
    // With a common distance of 5 and an own one of 2, the field shows 5 and the curve keeps 2.
    if (CutForAll(distance)) {
        ShowRowValue("CBCutCurve", 1);
        ShowRowValue("EDDistance", distance);
        // The box and the distance have just changed, so the enabling is worked out again.
        UpdateEnabled();
    }
}

bool TWFRM_DataSeqCurve::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // The object is compared as well as the number, since the curve and the legend number their
    // properties separately and a curve row must not be taken for this one.
    if (row.Ident == DSQY::L::PropUseLegend && &object == Legend()) {
        Legend()->SetUseLegend(Checked(row.Name));
        // Follows the setter, so the nodes below the curve are refreshed with the legend already
        // switched.
        Curve()->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    return false;
}

void TWFRM_DataSeqCurve::UpdateEnabled()
{
    double distance = 0;
    // A common setting locks the curve's own controls. They still show the values in force, but
    // there is nothing to edit here.
    const bool forAll = CutForAll(distance);
    Control(u"CBCutCurve"_s)->setEnabled(!forAll);
    Control(u"LBCutCurve"_s)->setEnabled(!forAll);
    // The own distance needs both: no common setting and a ticked box. The first test is needed
    // because SetupEdits ticks the same box to show the common setting.
    const bool ownDistance = !forAll && Checked("CBCutCurve");
    Control(u"LBCutBy"_s)->setEnabled(ownDistance);
    Control(u"EDDistance"_s)->setEnabled(ownDistance);
    const bool legend = Checked("CBUseLegend");
    // The two kinds of legend exclude each other, so at most one group of fields is enabled. With
    // the legend on and RBChartLegend chosen, EDLinkTo and EDSerie are open and EDParam is closed.
    const bool chart = legend && Checked("RBChartLegend");
    const bool serie = legend && Checked("RBSeriesLegend");
    Control(u"RBChartLegend"_s)->setEnabled(legend);
    Control(u"RBSeriesLegend"_s)->setEnabled(legend);
    for (const char* name : {"EDLinkTo", "LBSerie", "EDSerie"})
        Control(QString::fromLatin1(name))->setEnabled(chart);
    Control(u"EDParam"_s)->setEnabled(serie);
}

void TWFRM_DataSeqCurve::ShowHelpValues()
{
    ShowRowValue("CBCloseToAxis", 1);
    ShowRowValue("CBUseLegend", 1);
    ShowRowValue("RBChartLegend", uint8_t(TColorLegendType::tclt_chart));
    ControlAs<TBorlexButtonEdit>(u"EDLinkTo"_s)->setText(u"Cone Resistance"_s);
    ShowRowValue("EDSerie", 1);
    // Fits the sample state: the legend comes from a chart, so the parameter field has no use, and
    // the distance is shown as not editable.
    for (const char* name : {"LBCutBy", "EDDistance", "EDParam"})
        Control(QString::fromLatin1(name))->setEnabled(false);
}

void TWFRM_DataSeqCurve::EditDistance()
{
    TWClass_DataSeqCurve* curve = Curve();
    // The test for the enabled field matters when a common distance is shown: the dialog would
    // start from the curve's own distance, which differs from the number on the page.
    if (curve && !InSetup() && Control(u"EDDistance"_s)->isEnabled()) {
        double distance = curve->CutCurveDistance();
        QWidget* label = Control(u"LBCutBy"_s);
        // 10000 and 0.1 repeat the Max and Min of the EDDistance row, so dialog and field should
        // be changed together. A confirmed but unchanged number stores and reports nothing.
        if (EditRealDialog(distance, LocalizedStringColon(DSQY::TextBreakAt), u"[m] :"_s,
                           label->mapToGlobal(QPoint(0, 0)), 1, 2, 10000, 0.1) &&
            distance != curve->CutCurveDistance()) {
            curve->SetCutCurveDistance(distance);
            ShowRowValue("EDDistance", distance);
            PropertyChange(DSQY::ChangePictures);
        }
    }
    // Stands outside the condition, so the focus goes back to the tree after a cancel and for a
    // disabled field too.
    SetFocusToTreeView();
}

void TWFRM_DataSeqCurve::ChooseChart()
{
    TWClass_DataSeqCurveLegend* legend = Legend();
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDLinkTo"_s);
    if (legend && !InSetup() && edit->isEnabled()) {
        QString name = legend->ChartName();
        // One type is put into the set, so the dialog is asked for well-log charts as link targets
        // and no other kind.
        TWL_OTypes charts;
        charts.set(WLOT_DrawWDChart);
        // The choice is made relative to the graphic element that holds the curve. The name is a
        // local copy, so a cancel leaves the legend as it was.
        if (SelectGraphicObjectLink(name, LocalizedStringColon(DSQY::TextChartLink), charts, width() - 20,
                                    edit->mapToGlobal(QPoint(0, edit->height())), FPropBorlex->GetParentGraphicElementar()) &&
            name != legend->ChartName()) {
            legend->SetChartName(name);
            {
                // The name is already stored. The guard covers just setText, so the new text is
                // not handled as an edit by the user, and it ends before PropertyChange.
                const TSetupGuard guard(this);
                edit->setText(name);
            }
            PropertyChange(DSQY::ChangePictures);
        }
    }
    SetFocusToTreeView();
}

void TWFRM_DataSeqCurve::ChooseParameter()
{
    TWClass_DataSeqCurveLegend* legend = Legend();
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDParam"_s);
    if (legend && !InSetup() && edit->isEnabled()) {
        QString name = legend->DataSequenceParam();
        // The dialog gets the legend and the property number along with the text, so it knows
        // which property the parameter is meant for.
        if (EditSequenceParameterText(legend, DSQY::L::PropDataSequenceParam, LocalizedString(DSQY::TextParameter),
                                      GetCenterPos(), name) &&
            name != legend->DataSequenceParam()) {
            // Same order as in ChooseChart: store, show under the guard, then report.
            legend->SetDataSequenceParam(name);
            {
                const TSetupGuard guard(this);
                edit->setText(name);
            }
            PropertyChange(DSQY::ChangePictures);
        }
    }
    SetFocusToTreeView();
}

// ---- Symbols

std::span<const TLogPageRow> TWFRM_DataSeqSymbol::ControlRows()
{
    return DSQY::SymbolRows;
}

TWFRM_DataSeqSymbol::TWFRM_DataSeqSymbol(QWidget* owner) : TLogTablePage(owner, DSQY::SymbolRows, 300, 84)
{
}

void TWFRM_DataSeqSymbol::ShowHelpValues()
{
    ShowRowValue("EDX", 20);
    ShowRowValue("EDY", 20);
}

// ---- Link

std::span<const TLogPageRow> TWFRM_DataSeqLink::ControlRows()
{
    return DSQY::LinkRows;
}

TWFRM_DataSeqLink::TWFRM_DataSeqLink(QWidget* owner) : TLogTablePage(owner, DSQY::LinkRows, 300, 84)
{
    auto* hint = ControlAs<TBorlexLabel>(u"LBKomma"_s);
    // In band mode this label holds a longer hint over two lines, so it has to wrap.
    hint->setWordWrap(true);
}

void TWFRM_DataSeqLink::SetupEdits()
{
    // The link itself does not know how it is drawn; that is asked of its parent. Without an
    // object, or below another kind of parent, the page shows the plain link.
    const auto* graphic = FPropBorlex ? dynamic_cast<const TWClass_DataSeqGraphic*>(FPropBorlex->ParentBorlex()) : nullptr;
    ShowAsBand(graphic && graphic->LinkAsBand());
    TLogTablePage::SetupEdits();
}

// Switches the page between two looks. Both branches set every control involved, because the same
// page can show a band link after a plain one and the other way round.
void TWFRM_DataSeqLink::ShowAsBand(bool band)
{
    auto* link = ControlAs<TBorlexCheckBox>(u"CBLink"_s);
    auto* values = Control(u"CBValues"_s);
    auto* decimals = ControlAs<TBorlexLabel>(u"LBKomma"_s);
    const QString linkText = LocalizedString(band ? DSQY::TextBand : DSQY::TextLink);
    link->setText(linkText);
    link->setToolTip(linkText);
    // A band offers neither values nor decimals, so both controls go, and the decimals label is
    // free to carry the hint.
    values->setVisible(!band);
    Control(u"EdKomma"_s)->setVisible(!band);
    if (band) {
        decimals->SetCaption(u'(' + LocalizedString(DSQY::TextBandHint) + u')');
        // The hint moves up to the place of the hidden values box and takes nearly the full width:
        // 284 of 300.
        decimals->setGeometry(link->x(), values->y(), 284, 32);
    } else {
        decimals->SetCaption(LocalizedStringColon(DSQY::TextDecimals));
        // Index 2 is the LBKomma row, so the label returns to Left 24 and Top 58 as the table has
        // them, with room for a single line of 150 by 17.
        decimals->setGeometry(DSQY::LinkRows[2].Left, DSQY::LinkRows[2].Top, 150, 17);
    }
}

bool TWFRM_DataSeqLink::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // Only the two boxes affect the tree. The number of decimals is left to the normal handling of
    // a row.
    if (row.Kind != TLogControlKind::Check)
        return false;
    // One call serves both boxes, since the row's number decides which property is written.
    object.SetPVBoolean(row.Ident, ControlAs<TBorlexCheckBox>(QString::fromLatin1(row.Name))->isChecked());
    // What the link's nodes offer depends on both boxes.
    object.TreeViewUI_RefreshChildNodes(false);
    // Comes after the refresh and uses the row's own code: 203 for the link box, 201 for the
    // values box.
    PropertyChange(row.Code);
    return true;
}

void TWFRM_DataSeqLink::UpdateEnabled()
{
    const bool linked = ControlAs<TBorlexCheckBox>(u"CBLink"_s)->isChecked();
    // In band mode LBKomma is the hint, so it is greyed together with the link box being off.
    for (const char* name : {"CBValues", "LBKomma", "EdKomma"})
        Control(QString::fromLatin1(name))->setEnabled(linked);
}

void TWFRM_DataSeqLink::ShowHelpValues()
{
    ShowRowValue("CBLink", 1);
    ShowRowValue("CBValues", 1);
}

// ---- Peak values

std::span<const TLogPageRow> TWFRM_DataSeqPeakValues::ControlRows()
{
    return DSQY::PeakValueRows;
}

TWFRM_DataSeqPeakValues::TWFRM_DataSeqPeakValues(QWidget* owner)
    : TLogTablePage(owner, DSQY::PeakValueRows, 300, 80)
{
    // The font page edits a part of the peak values, not the object itself, so it comes with a
    // function that leads from the page's object to its font. For an object of another type the
    // function returns null.
    TW3PropertyFrame* font = AddSubFrame(FrameClassOf<TWFRM_FontBasic>(), u"SubFrameFont"_s, DSQY::FontTop,
                                         [](TW_Borlex& object) -> TW_Borlex* {
                                             auto* peaks = dynamic_cast<TWClass_DataSeqPeakValues*>(&object);
                                             return peaks ? peaks->Schriftart() : nullptr;
                                         });
    // The bevel below the font, the tags label 12 below it and the line page under that.
    const int bevelTop = DSQY::FontTop + font->height() + 2;
    AddBevel(u"BV2"_s, bevelTop);
    QWidget* lineLabel = Control(u"LBLine"_s);
    lineLabel->move(8, bevelTop + 12);
    // The 18 between label and page equals the gap between LBFont at 34 and the font page at 52.
    AddSubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), u"SubFrameLine"_s, bevelTop + 12 + 18,
                [](TW_Borlex& object) -> TW_Borlex* {
                    auto* peaks = dynamic_cast<TWClass_DataSeqPeakValues*>(&object);
                    return peaks ? peaks->Anstrich() : nullptr;
                });
}

void TWFRM_DataSeqPeakValues::ShowHelpValues()
{
    ShowRowValue("CBDrawValues", 1);
}

// ---- Angle of a series

std::span<const TLogPageRow> TWfrm_DataSeqAngleParam::ControlRows()
{
    return DSQY::AngleRows;
}

TWfrm_DataSeqAngleParam::TWfrm_DataSeqAngleParam(QWidget* owner)
    : TLogTablePage(owner, DSQY::AngleRows, 300, 260)
{
    auto* hint = ControlAs<TBorlexLabel>(u"LBHint"_s);
    hint->setWordWrap(true);
    // 34 high gives the hint two lines; it ends at 40, just above the next label at 44.
    hint->setGeometry(hint->x(), hint->y(), 284, 34);
    // The row has no caption because the text is put together here from a localized word and the
    // sample formula.
    ControlAs<TBorlexLabel>(u"lbl_Formula1"_s)
        ->SetCaption(LocalizedStringColon(DSQY::TextSample) + DSQY::FormulaSample);
    auto* param = ControlAs<TBorlexButtonEdit>(u"tbx_Param"_s);
    param->SetButtonHint(LocalizedString(DSQY::TextParameter));
    // The dialogs hang on the buttons of the fields. A parameter name can be typed as well, while
    // typing a formula leads to the dialog through HandleChange.
    param->OnButtonClick = [this](QObject*) { ChooseParameter(); };
    auto* formula = ControlAs<TBorlexButtonEdit>(u"tbx_Formula"_s);
    formula->SetButtonHint(LocalizedString(DSQY::TextFormula));
    formula->OnButtonClick = [this](QObject*) { EditFormula(); };
}

bool TWfrm_DataSeqAngleParam::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Ident != DSQY::A::PropFormula)
        return false;
    // A key typed into the formula opens its dialog on the stored formula.
    {
        // Puts the stored formula back, so the typed key is dropped and the field matches the
        // object when the dialog opens. The guard keeps this setText from being handled as another
        // change.
        const TSetupGuard guard(this);
        ControlAs<TBorlexButtonEdit>(QString::fromLatin1(row.Name))->setText(object.GetPVString(row.Ident));
    }
    // Queued, so the handling of the key press ends before the dialog opens. With the page as
    // context object, Qt drops the call if the page is destroyed first.
    QMetaObject::invokeMethod(this, [this] { EditFormula(); }, Qt::QueuedConnection);
    // Counts as handled although nothing was stored: EditFormula stores and reports once the
    // dialog is confirmed.
    return true;
}

void TWfrm_DataSeqAngleParam::ChooseParameter()
{
    auto* angle = dynamic_cast<TWClass_AngleParam*>(FPropBorlex);
    if (angle && !InSetup()) {
        QString name = angle->Title();
        // The class name of the angle is added to the caption, so the dialog shows which angle the
        // parameter is chosen for.
        const QString caption = LocalizedStringColon(DSQY::TextParameter) + u' ' + angle->GetUserClassName();
        // A cancel or an unchanged name leaves the object alone and reports nothing.
        if (EditSequenceParameterText(angle, DSQY::A::PropTitle, caption, GetCenterPos(), name) &&
            name != angle->Title()) {
            angle->SetTitle(name);
            {
                const TSetupGuard guard(this);
                ControlAs<TBorlexButtonEdit>(u"tbx_Param"_s)->setText(name);
            }
            PropertyChange(DSQY::ChangePictures);
        }
    }
    SetFocusToTreeView();
}

void TWfrm_DataSeqAngleParam::EditFormula()
{
    auto* angle = dynamic_cast<TWClass_AngleParam*>(FPropBorlex);
    auto* edit = ControlAs<TBorlexButtonEdit>(u"tbx_Formula"_s);
    if (angle && !InSetup()) {
        QString text = angle->Formula();
        const QString label = LocalizedString(DSQY::TextFormula) + u"; "_s + LocalizedStringColon(DSQY::TextSample) +
                              DSQY::FormulaSample;
        // Unlike the parameter, a confirmed formula is stored and reported even if it has not
        // changed.
        if (EditStringDialog(text, label, false, 0, edit->mapToGlobal(QPoint(0, edit->height())))) {
            // White space at both ends is cut off, so an entry like " $PARAM$ * 1.5 " is stored as
            // "$PARAM$ * 1.5".
            angle->SetFormula(text.trimmed());
            {
                const TSetupGuard guard(this);
                // Reads the formula back from the object instead of showing the raw entry, so the
                // field shows exactly what is stored.
                edit->setText(angle->Formula());
            }
            PropertyChange(DSQY::ChangePictures);
        }
    }
    SetFocusToTreeView();
}

void TWfrm_DataSeqAngleParam::ShowHelpValues()
{
    // The samples go into the controls alone, so they need no angle object and change none.
    ControlAs<TBorlexButtonEdit>(u"tbx_Param"_s)->setText(u"$WDS:WINDDIR$"_s);
    ShowRowValue("ED_ZeroPos", 270);
}
