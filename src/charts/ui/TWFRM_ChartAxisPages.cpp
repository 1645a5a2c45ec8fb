/*
 * Builds the property pages for an axis scale, for the parameter of an axis and for the
 * formula-and-title parameters of several chart kinds. Constant row tables describe the controls
 * and go to TLogTablePage; the classes add what a row cannot express. An edit reaches
 * HandleChange, which stores it in the model object and passes the row's code to PropertyChange,
 * or returns false to leave the row to its caller. The dialogs take a second path: they start from
 * the current value, let the user edit it and then update both field and object. Code that fills
 * fields holds a TSetupGuard in several places, and the dialogs do not open while InSetup is true.
 */
#include "charts/ui/TWFRM_ChartAxisPages.h"

#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartRose.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "logs/ui/TWFRM_ValueAxisPages.h"

#include <QAction>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMChartAxisPagesDetail {

using enum TLogControlKind;
using P = TWClass_ValueAxisParams;
using C = TWClass_WDChartParameter;

// The codes the rows and pages hand to PropertyChange. Ranges, intervals, formulas and categories
// use ChangePictures; titles, number formats and the draw switches use ChangeCalculate; only the
// count in EdHelp uses ChangeRedraw. A new row should take the code of the rows that affect the
// chart in the same way.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextParameter = 3050;
constexpr uint16_t TextLabelling = 6380;
constexpr uint16_t TextHint = 3366;
// Class numbers for HasAsParent and GetParentClass, which look from an object to those above it.
// With them a page learns under which kind of chart its object stands.
constexpr uint16_t ClassWDChartAxis = 349;
constexpr uint16_t ClassWDChartCircle = 1152;
constexpr uint16_t ClassWDChartStiff = 1289;
// A field at left 8 with a width of 284 ends at 292, which leaves a margin of 8 on the right as
// well.
constexpr int PageWidth = 300;

// clang-format off
// One row per control: the table is read across.
constexpr TLogPageRow ScaleRows[] = {
    {.Name = "LBRange", .Kind = Label, .Caption = 1148, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "RBAuto", .Kind = Radio, .Caption = 1139, .Ident = P::PropUserRange, .Code = ChangePictures, .Left = 100, .Top = 8, .Width = 190, .Value = 0},
    {.Name = "RBUser", .Kind = Radio, .Caption = 1280, .Ident = P::PropUserRange, .Code = ChangePictures, .Left = 100, .Top = 30, .Width = 190, .Value = 1},
    {.Name = "CBRound", .Kind = Check, .Caption = 5933, .Ident = P::PropRoundAuto, .Code = ChangePictures, .Left = 16, .Top = 54, .Width = 110},
    {.Name = "LMin", .Kind = Label, .Caption = 5934, .Suffix = ":", .Left = 132, .Top = 58},
    {.Name = "EDMinPercent", .Kind = Spin, .Ident = P::PropRoundPercent, .Code = ChangePictures, .Left = 180, .Top = 54, .Width = 50, .Min = 0, .Max = 20},
    {.Name = "LBP", .Kind = Label, .Suffix = "%", .Left = 234, .Top = 58},
    {.Name = "LBv", .Kind = Label, .Caption = 1149, .Suffix = ":", .Left = 16, .Top = 84},
    {.Name = "REUserXV", .Kind = Spin, .Ident = P::PropUserVon, .Code = ChangePictures, .Left = 50, .Top = 80, .Width = 90, .Decimals = 8, .Pops = true},
    {.Name = "LBb", .Kind = Label, .Caption = 1150, .Suffix = ":", .Left = 150, .Top = 84},
    {.Name = "REUserXB", .Kind = Spin, .Ident = P::PropUserBis, .Code = ChangePictures, .Left = 180, .Top = 80, .Width = 100, .Decimals = 8, .Pops = true},
    {.Name = "RBMain", .Kind = Radio, .Caption = 1220, .Suffix = ":", .Ident = P::PropUseAnzahlHaupt, .Code = ChangePictures, .Left = 8, .Top = 118, .Width = 136, .Value = 0},
    {.Name = "REEdit", .Kind = Spin, .Ident = P::PropStep, .Code = ChangePictures, .Left = 148, .Top = 116, .Width = 100, .Decimals = 6},
    {.Name = "LBOder", .Kind = Label, .Caption = 3190, .Left = 256, .Top = 120},
    {.Name = "RBAnzahl", .Kind = Radio, .Caption = 3191, .Suffix = ":", .Ident = P::PropUseAnzahlHaupt, .Code = ChangePictures, .Left = 8, .Top = 142, .Width = 184, .Value = 1},
    {.Name = "EdAnzahlMain", .Kind = Spin, .Ident = P::PropAnzahlHaupt, .Code = ChangePictures, .Left = 196, .Top = 140, .Width = 52, .Min = 1, .Max = 50},
    {.Name = "LBHelp", .Kind = Label, .Caption = 1227, .Left = 8, .Top = 170},
    {.Name = "EdHelp", .Kind = Spin, .Ident = P::PropAnzahlTeil, .Code = ChangeRedraw, .Left = 196, .Top = 166, .Width = 52, .Min = 0, .Max = 50},
    {.Name = "CBLog", .Kind = Check, .Caption = 1282, .Ident = P::PropLogScale, .Code = ChangePictures, .Left = 8, .Top = 194, .Width = 140},
    {.Name = "CBSpiegel", .Kind = Check, .Caption = 1305, .Ident = P::PropSpiegel, .Code = ChangePictures, .Left = 150, .Top = 194, .Width = 140},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 232},
    {.Name = "EdKomma", .Kind = Spin, .Ident = P::PropDecimals, .Code = ChangeCalculate, .Left = 196, .Top = 228, .Width = 52, .Min = 0, .Max = 5},
    {.Name = "CBCutDec", .Kind = Check, .Caption = 1193, .Ident = P::PropCutDec, .Code = ChangeCalculate, .Left = 8, .Top = 252, .Width = 284},
    {.Name = "CBUseTh", .Kind = Check, .Caption = 3037, .Ident = P::PropUseThousandSeparator, .Code = ChangeCalculate, .Left = 8, .Top = 274, .Width = 284},
};
constexpr int ScaleHeight = 300;

// The basic panel of the parameter pages: hint, formula, labelling, and the draw panel.
#define CHART_PARAMETER_BASIC_ROWS \
    {.Name = "LBHint", .Kind = Label, .Left = 8, .Top = 6}, \
    {.Name = "Lab_Formula", .Kind = Label, .Caption = TextParameter, .Suffix = ":", .Left = 8, .Top = 48}, \
    {.Name = "Edt_Formula", .Kind = Edit, .Caption = TextParameter, .Ident = C::PropFormula, .Code = ChangePictures, .Left = 8, .Top = 64, .Width = 284, .Pops = true}, \
    {.Name = "pan_ShowName", .Kind = Group, .Left = 0, .Top = 88, .Width = PageWidth, .Height = 46}, \
    {.Name = "Lab_ShowName", .Kind = Label, .Caption = TextLabelling, .Suffix = ":", .Left = 8, .Top = 4, .Parent = "pan_ShowName"}, \
    {.Name = "Edt_ShowName", .Kind = Edit, .Caption = TextLabelling, .Ident = C::PropTitle, .Code = ChangeCalculate, .Left = 8, .Top = 20, .Width = 284, .Parent = "pan_ShowName"}, \
    {.Name = "PNDraw", .Kind = Group, .Left = 0, .Top = 134, .Width = PageWidth, .Height = 30}, \
    {.Name = "LBDraw", .Kind = Label, .Caption = 1179, .Suffix = ":", .Left = 8, .Top = 8, .Parent = "PNDraw"}, \
    {.Name = "CBLB", .Kind = Check, .Caption = 1017, .Ident = C::PropDrawLeftBottom, .Code = ChangeCalculate, .Left = 100, .Top = 4, .Width = 90, .Parent = "PNDraw"}, \
    {.Name = "CBRT", .Kind = Check, .Caption = 1019, .Ident = C::PropDrawRightTop, .Code = ChangeCalculate, .Left = 196, .Top = 4, .Width = 96, .Parent = "PNDraw"}

constexpr TLogPageRow ParameterRows[] = {CHART_PARAMETER_BASIC_ROWS};
// The lower edge of the draw panel: top 134 plus height 30. The X axis page of an XY chart adds
// the 150 of its category panel to this.
constexpr int ParameterHeight = 164;

// The category rows name PNKat as their parent and count their positions from its corner, so
// ArrangePanels can move the whole block by moving the panel. The scale of 10 on EdAngle stands
// between the degrees shown and the tenths stored.
constexpr TLogPageRow XYXAxisRows[] = {
    CHART_PARAMETER_BASIC_ROWS,
    {.Name = "PNKat", .Kind = Group, .Left = 0, .Top = 164, .Width = PageWidth, .Height = 150},
    {.Name = "CBKat", .Kind = Check, .Caption = 4665, .Ident = C::PropRecordsBuildXCategories, .Code = ChangePictures, .Left = 8, .Top = 6, .Width = 284, .Parent = "PNKat"},
    {.Name = "LBKatLabel", .Kind = Label, .Caption = 4666, .Suffix = ":", .Left = 8, .Top = 32, .Parent = "PNKat"},
    {.Name = "EDKatLabel", .Kind = Edit, .Caption = 4666, .Ident = C::PropCategoriesLabel, .Code = ChangePictures, .Left = 8, .Top = 48, .Width = 284, .Parent = "PNKat", .Pops = true},
    {.Name = "LBDistance", .Kind = Label, .Caption = 4667, .Suffix = ":", .Left = 8, .Top = 74, .Parent = "PNKat"},
    {.Name = "EDDistance", .Kind = Edit, .Caption = 4667, .Ident = C::PropDistanceFormula, .Code = ChangePictures, .Left = 8, .Top = 90, .Width = 284, .Parent = "PNKat", .Pops = true},
    {.Name = "LBAngle", .Kind = Label, .Caption = 1202, .Suffix = ":", .Left = 8, .Top = 122, .Parent = "PNKat"},
    {.Name = "EdAngle", .Kind = Spin, .Ident = C::PropFontAngle, .Code = ChangeCalculate, .Left = 100, .Top = 118, .Width = 60, .Parent = "PNKat", .Min = 0, .Max = 359, .Scale = 10},
};
#undef CHART_PARAMETER_BASIC_ROWS

// Two titles take the place of name and formula here. Their labels have no caption in the table
// because the constructor puts the texts together. The two draw switches carry 1021 and 1020 from
// the start, the same texts ArrangePanels of the base page picks for an X axis.
constexpr TLogPageRow StiffXAxisRows[] = {
    {.Name = "lbl_Right", .Kind = Label, .Left = 8, .Top = 6},
    {.Name = "tbx_Right", .Kind = Edit, .Caption = TextLabelling, .Ident = C::PropTitle, .Code = ChangeCalculate, .Left = 8, .Top = 22, .Width = 284},
    {.Name = "lbl_Left", .Kind = Label, .Left = 8, .Top = 50},
    {.Name = "tbx_Left", .Kind = Edit, .Caption = TextLabelling, .Ident = C::PropTitleStiffLeft, .Code = ChangeCalculate, .Left = 8, .Top = 66, .Width = 284},
    {.Name = "PNDraw", .Kind = Group, .Left = 0, .Top = 94, .Width = PageWidth, .Height = 30},
    {.Name = "LBDraw", .Kind = Label, .Caption = 1179, .Suffix = ":", .Left = 8, .Top = 8, .Parent = "PNDraw"},
    {.Name = "CBLB", .Kind = Check, .Caption = 1021, .Ident = C::PropDrawLeftBottom, .Code = ChangeCalculate, .Left = 100, .Top = 4, .Width = 90, .Parent = "PNDraw"},
    {.Name = "CBRT", .Kind = Check, .Caption = 1020, .Ident = C::PropDrawRightTop, .Code = ChangeCalculate, .Left = 196, .Top = 4, .Width = 96, .Parent = "PNDraw"},
};

// The formula-and-title pages: the hint, the name and the formula.
constexpr TLogPageRow SchoellerRows[] = {
    {.Name = "LBHint", .Kind = Label, .Left = 8, .Top = 6},
    {.Name = "Lab_ShowName", .Kind = Label, .Caption = 1118, .Suffix = ":", .Left = 8, .Top = 48},
    {.Name = "Edt_ShowName", .Kind = Edit, .Caption = 1118, .Ident = TWClass_SchoellerChartParam::PropTitle, .Code = ChangeCalculate, .Left = 8, .Top = 64, .Width = 284},
    {.Name = "Lab_Formula", .Kind = Label, .Caption = TextParameter, .Suffix = ":", .Left = 8, .Top = 92},
    {.Name = "Edt_Formula", .Kind = Edit, .Caption = TextParameter, .Ident = TWClass_SchoellerChartParam::PropFormula, .Code = ChangePictures, .Left = 8, .Top = 108, .Width = 284, .Pops = true},
};
// The title caption 3597 is only the starting value: SetupEdits of the page sets it anew for the
// object shown, and under a Stiff chart it becomes 1118.
constexpr TLogPageRow SingleRows[] = {
    {.Name = "LBHint", .Kind = Label, .Left = 8, .Top = 6},
    {.Name = "Lab_ShowName", .Kind = Label, .Caption = 3597, .Suffix = ":", .Left = 8, .Top = 48},
    {.Name = "Edt_ShowName", .Kind = Edit, .Caption = 3597, .Ident = TWClass_SingleChartParam::PropTitle, .Code = ChangeCalculate, .Left = 8, .Top = 64, .Width = 284},
    {.Name = "Lab_Formula", .Kind = Label, .Caption = TextParameter, .Suffix = ":", .Left = 8, .Top = 92},
    {.Name = "Edt_Formula", .Kind = Edit, .Caption = TextParameter, .Ident = TWClass_SingleChartParam::PropFormula, .Code = ChangePictures, .Left = 8, .Top = 108, .Width = 284, .Pops = true},
};
constexpr TLogPageRow ValueParamRows[] = {
    {.Name = "LBHint", .Kind = Label, .Left = 8, .Top = 6},
    {.Name = "Lab_ShowName", .Kind = Label, .Caption = TextLabelling, .Suffix = ":", .Left = 8, .Top = 48},
    {.Name = "Edt_ShowName", .Kind = Edit, .Caption = TextLabelling, .Ident = TWClass_ValueParam::PropTitle, .Code = ChangeCalculate, .Left = 8, .Top = 64, .Width = 284},
    {.Name = "Lab_Formula", .Kind = Label, .Caption = TextParameter, .Suffix = ":", .Left = 8, .Top = 92},
    {.Name = "Edt_Formula", .Kind = Edit, .Caption = TextParameter, .Ident = TWClass_ValueParam::PropFormula, .Code = ChangePictures, .Left = 8, .Top = 108, .Width = 284, .Pops = true},
};
// The hint of the rose chart's page. The Schoeller and pie/bar pages pass no hint number and get
// the default of the shared constructor.
constexpr uint16_t TextValueParamHint = 8207;
// One height serves three tables, whose rows have the same positions: the formula field at 108 is
// the last and has 28 pixels left. Moving a row in one table means checking this value for the
// others.
constexpr int FormulaTitleHeight = 136;

constexpr TLogPageRow DiagParamRows[] = {
    {.Name = "LB1", .Kind = Label, .Caption = 3735, .Suffix = ":", .Left = 8, .Top = 8},
    {.Name = "EDParam", .Kind = Edit, .Caption = 3735, .Ident = TWClass_DiagParam::PropParameterName, .Code = ChangePictures, .Left = 8, .Top = 26, .Width = 284},
};
// clang-format on

bool IsChecked(const TLogTablePage& page, const char* name)
{
    // Looking for a QAbstractButton lets one function serve radios and check boxes. A name the
    // page does not have counts as not checked.
    const auto* box = page.ControlAs<QAbstractButton>(QString::fromLatin1(name));
    return box && box->isChecked();
}

// Gives null when the page's table has no such field. The helpers below rely on that, since the
// pages with different tables share their code.
TBorlexButtonEdit* EditOf(const TLogTablePage& page, const char* name)
{
    return page.ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name));
}

// A text field whose text is all there is to it: no button.
void PlainEdit(const TLogTablePage& page, const char* name)
{
    if (TBorlexButtonEdit* edit = EditOf(page, name))
        edit->Button()->setVisible(false);
}

void WrapHint(const TLogTablePage& page, uint16_t text)
{
    // The Stiff axis page reaches this through the shared constructor although its table has no
    // hint row, so a missing label is a normal case.
    auto* hint = page.ControlAs<TBorlexLabel>(u"LBHint"_s);
    if (!hint)
        return;
    hint->setWordWrap(true);
    hint->SetCaption(LocalizedString(text));
    // The hint ends at 44, just above the first label at 48, so a text that needs more room than
    // these 40 pixels would not fit.
    hint->setGeometry(8, 4, 284, 40);
}

// The typed text of a name or formula field: trailing blanks go.
QString TypedText(const TLogTablePage& page, const char* name)
{
    const TBorlexButtonEdit* edit = EditOf(page, name);
    // A missing field reads as an empty text, so the caller cannot tell it from a field the user
    // has cleared.
    return edit ? Ext_TrimRightBlanks(edit->text()) : QString();
}

} // namespace TWFRMChartAxisPagesDetail

namespace CAP = TWFRMChartAxisPagesDetail;

// ---- Pure rules

TChartAxisRangeEnabling ChartAxisRangeEnabling(bool userRange, bool roundAuto)
{
    // The two kinds of range exclude each other. With a user range only the two range fields are
    // open, whatever roundAuto says. With an automatic range the rounding switch is open, and the
    // percentage only while that switch is on.
    return {.UserEdits = userRange, .Round = !userRange, .MinPercent = !userRange && roundAuto};
}

TChartCategoryEnabling ChartCategoryEnabling(bool recordsBuildCategories)
{
    // The records supply either categories or values along the axis, so exactly one of the two
    // groups is open at a time.
    return {.Formula = !recordsBuildCategories, .Categories = recordsBuildCategories};
}

int ChartAngleDegrees(uint16_t tenths)
{
    // The integer division drops the tenths: 455 gives 45. The caller has to keep the stored value
    // if the fraction must survive.
    return tenths / 10;
}

QString ChartDiagParameterName(const QString& typed)
{
    // Text in front of the brackets is only description: "Nitrat [NO3]" gives "NO3". A text
    // without a closed pair gives an empty name.
    return Ext_LastBracketContent(typed, u'[', u']').trimmed();
}

// ---- Axis scale

std::span<const TLogPageRow> TWFRM_WDChartAxisScale::ControlRows()
{
    return CAP::ScaleRows;
}

TWFRM_WDChartAxisScale::TWFRM_WDChartAxisScale(QWidget* owner)
    : TLogTablePage(owner, CAP::ScaleRows, CAP::PageWidth, CAP::ScaleHeight)
{
    ExecAsDialogMsg = CAP::ChangePictures;
    // The two lines separate the blocks of the table: the range fields at 80 from the interval
    // rows at 116, and the switches at 194 from the number format at 232.
    AddBevel(u"BVRange"_s, 108);
    AddBevel(u"BVFormat"_s, 220);
    // The range shows any value in its shortest form, as wide as the range dialog allows.
    for (const char* name : {"REUserXV", "REUserXB"})
        if (auto* spin = ControlAs<TBorlexSpinEdit>(QString::fromLatin1(name))) {
            // These two rows have no limits in the table; the range dialog's own limit is set
            // here, so field and dialog accept the same span.
            spin->SetMinValue(-TFRM_DLG_Range::Limit);
            spin->SetMaxValue(TFRM_DLG_Range::Limit);
            spin->SetEditGeneral(true);
        }
    // Both fields open the same dialog. The flag says which value has the focus there: false for
    // the start, true for the end.
    OpenOnEnter("REUserXV", [this] { EditUserRange(false); });
    OpenOnEnter("REUserXB", [this] { EditUserRange(true); });
}

TWClass_ValueAxisParams* TWFRM_WDChartAxisScale::Params() const
{
    // Null when the page has no object or one of another class; the methods below test for it
    // before they use the result.
    return dynamic_cast<TWClass_ValueAxisParams*>(FPropBorlex);
}

void TWFRM_WDChartAxisScale::SetupEdits()
{
    const TWClass_ValueAxisParams* params = Params();
    if (!params)
        return;
    // The interval is shown within the limits of its scale.
    SetMainIntervalLimits();
    TLogTablePage::SetupEdits();
    // Under a circle chart the mirror switch is hidden. It is set on each call, so it comes back
    // when the same page next shows an axis of another chart.
    if (QWidget* mirror = Control(u"CBSpiegel"_s))
        mirror->setVisible(!params->HasAsParent(CAP::ClassWDChartCircle));
}

// The limits of the interval depend on the axis values, so they are set again whenever those may
// have changed: before the fields are filled, with the enabled states and after the range dialog.
// The calculation is shared with the value-axis page of the logs.
void TWFRM_WDChartAxisScale::SetMainIntervalLimits()
{
    const TWClass_ValueAxisParams* params = Params();
    if (auto* step = ControlAs<TBorlexSpinEdit>(u"REEdit"_s); params && step)
        TWFRM_ValueAxisScalePage::SetStepBounds(*params, *step);
}

void TWFRM_WDChartAxisScale::UpdateEnabled()
{
    const TWClass_ValueAxisParams* params = Params();
    if (!params)
        return;
    // The states come from the controls and not from the stored object, so the radios and switches
    // must already show the right choice when this runs.
    const TChartAxisRangeEnabling range = ChartAxisRangeEnabling(CAP::IsChecked(*this, "RBUser"),
                                                                 CAP::IsChecked(*this, "CBRound"));
    EnableRows({"LBv", "LBb", "REUserXV", "REUserXB"}, range.UserEdits);
    EnableRows({"CBRound"}, range.Round);
    EnableRows({"EDMinPercent", "LMin", "LBP"}, range.MinPercent);
    // The interval can be given as a distance or as a number of main divisions. The two radios
    // share one property, and each opens only the field that belongs to it.
    EnableRows({"REEdit"}, CAP::IsChecked(*this, "RBMain"));
    EnableRows({"EdAnzahlMain"}, CAP::IsChecked(*this, "RBAnzahl"));
    SetMainIntervalLimits();
}

bool TWFRM_WDChartAxisScale::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* params = dynamic_cast<TWClass_ValueAxisParams*>(&object);
    if (!params)
        return true;
    switch (row.Ident) {
    case CAP::P::PropUserRange:
        // RBAuto and RBUser are bound to the same property and differ in their row value, 0 and 1,
        // so the row that reports the change tells which range was chosen.
        params->SetUserRange(row.Value == 1);
        UpdateEnabled();
        // On a time line the extended range shows only with an automatic range.
        params->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    case CAP::P::PropStep: {
        double typed = 0;
        double minimum = 0;
        double maximum = 0;
        // The limits are fetched again for this check, so the typed interval is measured against
        // the axis as it is now. A value that is not accepted stores nothing and sends no change.
        TWFRM_ValueAxisScalePage::StepBounds(*params, minimum, maximum);
        if (!TypedSpinValueWithin(row, minimum, maximum, typed))
            return true;
        // Leaving the field without a new value must not have the chart worked out again.
        if (typed == params->Step())
            return true;
        params->SetStep(typed);
        PropertyChange(row.Code);
        return true;
    }
    // Rows without a rule of their own, such as the logarithmic switch and the number format, go
    // back to the caller.
    default:
        return false;
    }
}

void TWFRM_WDChartAxisScale::EditUserRange(bool focusTo)
{
    TWClass_ValueAxisParams* params = Params();
    // While the page is being filled a field may be touched without the user asking for the
    // dialog, so it stays closed then.
    if (!params || InSetup())
        return;
    // The dialog works on copies. The object gets new values only after the dialog is confirmed.
    double from = params->UserVon();
    double to = params->UserBis();
    const QWidget* user = Control(u"RBUser"_s);
    // The dialog opens two pixels below the radio of the user range, or at the centre position if
    // the page has no such radio.
    const QPoint at = user ? user->mapToGlobal(QPoint(0, user->height() + 2)) : GetCenterPos();
    if (SelectRangeValues(from, to, focusTo, at)) {
        // The guard covers the writing of both fields below, so that filling them does not count
        // as typing. It ends with this block, before the focus moves and the change is sent.
        const TSetupGuard guard(this);
        // A logarithmic axis cannot start below 0 nor end below 1.
        if (CAP::IsChecked(*this, "CBLog")) {
            if (from < 0)
                from = 0;
            if (to < 0)
                to = 1;
        }
        params->SetUserVon(from);
        params->SetUserBis(to);
        ShowRowValue("REUserXV", from);
        ShowRowValue("REUserXB", to);
        SetMainIntervalLimits();
    }
    SetFocusToTreeView();
    // Also after a cancel: the chart is calculated again as it is.
    PropertyChange(CAP::ChangePictures);
}

// Sample values for a page without a real axis: automatic range, 5 percent, ten as the interval. A
// radio gets the value of its own row, 0 for RBAuto and 1 for RBAnzahl. The enabled states are set
// directly, because UpdateEnabled returns early when there is no object.
void TWFRM_WDChartAxisScale::ShowHelpValues()
{
    ShowRowValue("RBAuto", 0);
    ShowRowValue("CBRound", 1);
    ShowRowValue("EDMinPercent", 5);
    ShowRowValue("REUserXV", 0);
    ShowRowValue("REUserXB", 100);
    ShowRowValue("RBAnzahl", 1);
    ShowRowValue("REEdit", 10);
    ShowRowValue("EdHelp", 4);
    ShowRowValue("EdKomma", 2);
    EnableRows({"LBv", "LBb", "REUserXV", "REUserXB", "REEdit"}, false);
    EnableRows({"EdAnzahlMain"}, true);
}

// ---- Chart parameter

std::span<const TLogPageRow> TWFRM_WDChartParameter::ControlRows()
{
    return CAP::ParameterRows;
}

// The plain page passes its own table to the constructor below, which the XY and Stiff pages use
// with theirs. Anything added there runs for all three.
TWFRM_WDChartParameter::TWFRM_WDChartParameter(QWidget* owner)
    : TWFRM_WDChartParameter(owner, CAP::ParameterRows, CAP::PageWidth, CAP::ParameterHeight)
{
}

TWFRM_WDChartParameter::TWFRM_WDChartParameter(QWidget* owner, std::span<const TLogPageRow> rows, int width,
                                               int height)
    : TLogTablePage(owner, rows, width, height)
{
    CAP::WrapHint(*this, CAP::TextHint);
    // The names of all three tables are listed together; PlainEdit passes over those the current
    // table does not have.
    for (const char* name : {"Edt_ShowName", "tbx_Right", "tbx_Left"})
        CAP::PlainEdit(*this, name);
    OpenOnEnter("Edt_Formula", [this] {
        // The parameter is looked up when the dialog opens and not when the page is built, so the
        // caption names the one being edited.
        const TW_Borlex* parameter = RowObject();
        EditMacro("Edt_Formula", CAP::C::PropFormula, LocalizedStringColonBlank(CAP::TextParameter) +
                                                     (parameter ? parameter->GetUserClassName() : QString()),
                  tedmt_formel);
    });
}

TW_Borlex* TWFRM_WDChartParameter::RowObject() const
{
    // The rows are bound to the parameter's properties even when the page was opened on an axis,
    // so the parameter, not FPropBorlex, is the object they work on.
    return Parameter();
}

// Finds the parameter behind three kinds of object: the parameter itself, a chart axis or a circle
// axis, which both hold one. Any other object, or none, gives null, and the callers then do
// nothing.
TWClass_WDChartParameter* TWFRM_WDChartParameter::Parameter() const
{
    if (auto* parameter = dynamic_cast<TWClass_WDChartParameter*>(FPropBorlex))
        return parameter;
    if (const auto* axis = dynamic_cast<const TWClass_WDChartAxis*>(FPropBorlex))
        return axis->ChartParameter();
    if (const auto* circle = dynamic_cast<const TWClass_WDChartAxisCircle*>(FPropBorlex))
        return circle->ChartParameter();
    return nullptr;
}

void TWFRM_WDChartParameter::SetupEdits()
{
    TLogTablePage::SetupEdits();
    // The arrangement comes after the base class has filled the controls, and on every setup,
    // because one page may show an X axis first and a circle's parameter next. The Stiff page
    // replaces only this step.
    ArrangePanels();
}

void TWFRM_WDChartParameter::ArrangePanels()
{
    const TWClass_WDChartParameter* parameter = Parameter();
    if (!parameter)
        return;
    // The same two switches mean different sides depending on the direction of the axis, so their
    // texts are chosen anew for the parameter shown.
    const bool xAxis = parameter->IsXAxis();
    if (auto* lb = ControlAs<TBorlexCheckBox>(u"CBLB"_s))
        lb->setText(LocalizedString(xAxis ? 1021 : 1017));
    if (auto* rt = ControlAs<TBorlexCheckBox>(u"CBRT"_s))
        rt->setText(LocalizedString(xAxis ? 1020 : 1019));
    QWidget* name = Control(u"pan_ShowName"_s);
    QWidget* draw = Control(u"PNDraw"_s);
    // Under a circle chart the labelling panel goes and the page is shorter by its height.
    const bool circle = parameter->IsCircle();
    name->setVisible(!circle);
    // The panels are stacked from top to bottom, with bottom as the running lower edge. With the
    // labelling panel the draw panel starts at 88 + 46 = 134, under a circle at 88. The category
    // panel exists only on the XY page and comes last.
    int bottom = circle ? name->y() : name->y() + name->height();
    draw->move(0, bottom);
    draw->setVisible(parameter->HasAxisDrawOption());
    if (draw->isVisible())
        bottom += draw->height();
    if (QWidget* categories = Control(u"PNKat"_s)) {
        categories->move(0, bottom);
        bottom += categories->height();
    }
    SetDesignSize(DesignWidth(), bottom);
}

bool TWFRM_WDChartParameter::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // Only text fields are handled here; the draw switches go back to the caller.
    if (row.Kind != TLogControlKind::Edit)
        return false;
    // The comparison uses the trimmed text, so adding blanks at the end of a name neither stores
    // anything nor sends a change.
    const QString typed = CAP::TypedText(*this, row.Name);
    if (typed == object.GetPVString(row.Ident))
        return true;
    object.SetPVString(row.Ident, typed);
    // The title also appears outside this page, so the tree node and the class name are refreshed.
    // This follows the storing, since both have to show the new title.
    if (row.Ident == CAP::C::PropTitle) {
        object.TreeViewUI_RefreshNodeName();
        RefreshClassName();
    }
    PropertyChange(row.Code);
    return true;
}

// The shared path for the formula, category and distance dialogs. It reads the stored text rather
// than the field and leaves object and field alone after a cancel; the focus returns to the tree
// either way.
void TWFRM_WDChartParameter::EditMacro(const char* field, uint8_t ident, const QString& caption,
                                       uint8_t macroType)
{
    TW_Borlex* object = RowObject();
    TBorlexButtonEdit* edit = CAP::EditOf(*this, field);
    if (!object || !edit || InSetup())
        return;
    QString macro = object->GetPVString(ident);
    if (EditMacroText(object, ident, caption, GetCenterPos(), macro, TEditMacroType(macroType))) {
        // HandleChange takes the text from the field, not from macro, so the field has to be set
        // first. Going through HandleChange gives a dialog text the same trimming and the same
        // change code as a typed one.
        edit->setText(macro);
        if (const TLogPageRow* row = Row(field))
            ApplicationRunGuarded([&] { HandleChange(*row, *object); });
    }
    SetFocusToTreeView();
}

void TWFRM_WDChartParameter::ShowHelpValues()
{
    const TSetupGuard guard(this);
    if (TBorlexButtonEdit* formula = CAP::EditOf(*this, "Edt_Formula"))
        formula->setText(u"$WAS:NO3$"_s);
    if (TBorlexButtonEdit* name = CAP::EditOf(*this, "Edt_ShowName"))
        name->setText(u"Nitrat"_s);
}

// ---- X axis of an XY chart

std::span<const TLogPageRow> TWFRM_WDXYChartXAxisParameter::ControlRows()
{
    return CAP::XYXAxisRows;
}

TWFRM_WDXYChartXAxisParameter::TWFRM_WDXYChartXAxisParameter(QWidget* owner)
    : TWFRM_WDChartParameter(owner, CAP::XYXAxisRows, CAP::PageWidth, CAP::ParameterHeight + 150)
{
    if (auto* angle = ControlAs<TBorlexSpinEdit>(u"EdAngle"_s)) {
        angle->SetIncrement(5);
        // Three characters are enough for the largest angle, 359.
        angle->Editor()->setMaxLength(3);
    }
    OpenOnEnter("EDKatLabel", [this] {
        EditMacro("EDKatLabel", CAP::C::PropCategoriesLabel, LocalizedString(1941), tedmt_makro);
    });
    OpenOnEnter("EDDistance", [this] {
        // Categories are edited as a macro text, the distance as a formula; the last argument
        // tells the dialog which of the two it is.
        EditMacro("EDDistance", CAP::C::PropDistanceFormula, LocalizedString(6948), tedmt_formel);
    });
}

void TWFRM_WDXYChartXAxisParameter::SetupEdits()
{
    TWFRM_WDChartParameter::SetupEdits();
    // Fills the angle a second time, now without its fraction: a stored 455 is passed on as 450
    // and shows 45. HandleChange expects exactly this value when it decides whether the field was
    // touched.
    if (const TWClass_WDChartParameter* parameter = Parameter())
        ShowRowValue("EdAngle", ChartAngleDegrees(parameter->FontAngle()) * 10);
}

void TWFRM_WDXYChartXAxisParameter::UpdateEnabled()
{
    const TChartCategoryEnabling enabling = ChartCategoryEnabling(CAP::IsChecked(*this, "CBKat"));
    // The formula gives way while the records build the categories; the label, distance and angle
    // fields are open only then.
    EnableRows({"Edt_Formula", "Lab_Formula"}, enabling.Formula);
    EnableRows({"EDKatLabel", "LBKatLabel", "EDDistance", "LBDistance", "EdAngle", "LBAngle"},
               enabling.Categories);
}

bool TWFRM_WDXYChartXAxisParameter::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* parameter = dynamic_cast<TWClass_WDChartParameter*>(&object);
    if (!parameter)
        return true;
    switch (row.Ident) {
    case CAP::C::PropRecordsBuildXCategories: {
        // The new setting is stored before the axis node is refreshed, because its child nodes
        // depend on it. Without an axis above the parameter that refresh is left out.
        parameter->SetRecordsBuildXCategories(CAP::IsChecked(*this, row.Name));
        UpdateEnabled();
        // The axis shows its scale only without categories.
        if (TW_Borlex* axis = parameter->GetParentClass(CAP::ClassWDChartAxis))
            axis->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    case CAP::C::PropFontAngle: {
        double tenths = 0;
        if (!TypedSpinValue(row, tenths))
            return true;
        // The field shows whole degrees: an untouched one keeps the tenths stored, a typed one
        // stores what was typed.
        auto* spin = ControlAs<TBorlexSpinEdit>(QString::fromLatin1(row.Name));
        // With 455 stored the field shows 45 and reads back as 450. Without this test, just
        // leaving the field would store 450 and lose the half degree. If the user types 45, the
        // editor is marked as modified and 450 is stored on purpose.
        if (!spin->Editor()->isModified() && ChartAngleDegrees(parameter->FontAngle()) * 10 == tenths)
            return true;
        // With the mark cleared, leaving the field again without typing counts as untouched.
        spin->Editor()->setModified(false);
        parameter->SetFontAngle(uint16_t(tenths));
        PropertyChange(row.Code);
        return true;
    }
    default:
        // The category label and the distance are plain texts and follow the rules of the base
        // page.
        return TWFRM_WDChartParameter::HandleChange(row, object);
    }
}

// ---- Axis of a Stiff chart

std::span<const TLogPageRow> TWFRM_WDStiffChartXAxisParameter::ControlRows()
{
    return CAP::StiffXAxisRows;
}

TWFRM_WDStiffChartXAxisParameter::TWFRM_WDStiffChartXAxisParameter(QWidget* owner)
    : TWFRM_WDChartParameter(owner, CAP::StiffXAxisRows, CAP::PageWidth, 124)
{
    // Each label consists of the common word for labelling, a blank and the text of its side with
    // a colon.
    const QString labelling = LocalizedString(CAP::TextLabelling) + u' ';
    if (auto* right = ControlAs<TBorlexLabel>(u"lbl_Right"_s))
        right->SetCaption(labelling + LocalizedStringColon(1019));
    if (auto* left = ControlAs<TBorlexLabel>(u"lbl_Left"_s))
        left->SetCaption(labelling + LocalizedStringColon(1017));
}

// The inherited arrangement depends on pan_ShowName, which this table does not have, so this
// version must not call it. The page is 94 + 30 = 124 high with the draw panel and 94 without it.
void TWFRM_WDStiffChartXAxisParameter::ArrangePanels()
{
    const TWClass_WDChartParameter* parameter = Parameter();
    QWidget* draw = Control(u"PNDraw"_s);
    if (!parameter || !draw)
        return;
    draw->setVisible(parameter->HasAxisDrawOption());
    SetDesignSize(DesignWidth(), draw->isVisible() ? draw->y() + draw->height() : draw->y());
}

void TWFRM_WDStiffChartXAxisParameter::ShowHelpValues()
{
    const TSetupGuard guard(this);
    if (TBorlexButtonEdit* left = CAP::EditOf(*this, "tbx_Left"))
        left->setText(u"Kationen"_s);
    if (TBorlexButtonEdit* right = CAP::EditOf(*this, "tbx_Right"))
        right->setText(u"Anionen"_s);
}

// ---- Formula-and-title parameters

TWFRM_FormulaTitleParam::TWFRM_FormulaTitleParam(QWidget* owner, std::span<const TLogPageRow> rows,
                                                 uint16_t hintText)
    : TLogTablePage(owner, rows, CAP::PageWidth, CAP::FormulaTitleHeight)
{
    // The hint number comes from the derived page, so pages with the same rows can explain
    // themselves differently.
    CAP::WrapHint(*this, hintText);
    CAP::PlainEdit(*this, "Edt_ShowName");
    OpenOnEnter("Edt_Formula", [this] { EditFormula(); });
}

bool TWFRM_FormulaTitleParam::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // Only the edit row with ident 2 is stored here. The formula row returns false when it is
    // typed into, and its dialog stores the text itself in EditFormula.
    if (row.Kind != TLogControlKind::Edit || row.Ident != 2)
        return false;
    const TBorlexButtonEdit* edit = CAP::EditOf(*this, row.Name);
    // An unchanged text is reported as handled without storing, so the caller has nothing left to
    // do. Blanks at the end are kept here, unlike on the axis parameter pages.
    if (!edit || edit->text() == object.GetPVString(row.Ident))
        return true;
    object.SetPVString(row.Ident, edit->text());
    RefreshClassName();
    PropertyChange(row.Code);
    return true;
}

void TWFRM_FormulaTitleParam::EditFormula()
{
    TW_Borlex* object = FPropBorlex;
    TBorlexButtonEdit* edit = CAP::EditOf(*this, "Edt_Formula");
    if (!object || !edit || InSetup())
        return;
    // The page works with property numbers and does not know the concrete class. A class shown on
    // it must therefore have its formula under number 1.
    constexpr uint8_t formula = 1;
    QString macro = object->GetPVString(formula);
    const QString caption = LocalizedStringColonBlank(CAP::TextParameter) + object->GetUserClassName();
    if (EditMacroText(object, formula, caption, GetCenterPos(), macro, tedmt_formel)) {
        {
            // The guard lets the field take the new text without counting as typing. The object is
            // then written once, directly below, after the guard has ended.
            const TSetupGuard guard(this);
            edit->setText(macro);
        }
        object->SetPVString(formula, macro);
        PropertyChange(CAP::ChangePictures);
    }
    // Called after a cancel too, so a derived page must not take it as a sign that the formula has
    // changed.
    AfterFormulaEdit();
    SetFocusToTreeView();
}

void TWFRM_FormulaTitleParam::ShowHelpValues()
{
    if (TBorlexButtonEdit* formula = CAP::EditOf(*this, "Edt_Formula"))
        formula->setText(u"$WAS:NO3$"_s);
    if (TBorlexButtonEdit* name = CAP::EditOf(*this, "Edt_ShowName"))
        name->setText(u"Nitrat"_s);
}

std::span<const TLogPageRow> TWFRM_SchoellerChartParam::ControlRows()
{
    return CAP::SchoellerRows;
}

TWFRM_SchoellerChartParam::TWFRM_SchoellerChartParam(QWidget* owner)
    : TWFRM_FormulaTitleParam(owner, CAP::SchoellerRows)
{
}

// After a confirmed dialog EditFormula has already sent ChangePictures, and this adds
// ChangeCalculate. After a cancel this is the only change sent.
void TWFRM_SchoellerChartParam::AfterFormulaEdit()
{
    RefreshClassName();
    PropertyChange(CAP::ChangeCalculate);
}

std::span<const TLogPageRow> TWFRM_SingleChartParam::ControlRows()
{
    return CAP::SingleRows;
}

TWFRM_SingleChartParam::TWFRM_SingleChartParam(QWidget* owner) : TWFRM_FormulaTitleParam(owner, CAP::SingleRows)
{
}

bool TWFRM_SingleChartParam::UnderStiffChart() const
{
    // The same parameter class serves pie/bar and Stiff charts, so only the objects above it tell
    // which texts and refreshes apply. Without an object the answer is no.
    return FPropBorlex && FPropBorlex->HasAsParent(CAP::ClassWDChartStiff);
}

void TWFRM_SingleChartParam::SetupEdits()
{
    // The caption is set after the base setup and for every object, since one page can show a
    // slice first and a row of a Stiff chart next.
    TWFRM_FormulaTitleParam::SetupEdits();
    // A row of a Stiff chart is named by its text, a slice or bar by its legend label.
    if (auto* label = ControlAs<TBorlexLabel>(u"Lab_ShowName"_s))
        label->SetCaption(LocalizedStringColon(UnderStiffChart() ? 1118 : 3597));
}

bool TWFRM_SingleChartParam::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    const bool handled = TWFRM_FormulaTitleParam::HandleChange(row, object);
    // Under a Stiff chart the node of the list above the parameter shows this text too, so it is
    // refreshed as well. The shared handler also reports an unchanged text as handled, and the
    // refresh then simply repeats the same name.
    if (handled && row.Kind == TLogControlKind::Edit && UnderStiffChart())
        if (TW_Borlex* row = object.GetParentClass(TWClass_ChartParamsList::StaticClass()))
            row->TreeViewUI_RefreshNodeName();
    return handled;
}

void TWFRM_SingleChartParam::AfterFormulaEdit()
{
    RefreshClassName();
    PropertyChange(CAP::ChangeCalculate);
}

// ---- Value parameter of a rose chart

std::span<const TLogPageRow> TWFRM_ValueParam::ControlRows()
{
    return CAP::ValueParamRows;
}

// Adds only its own table and hint; typing and the formula dialog work as on the shared page.
TWFRM_ValueParam::TWFRM_ValueParam(QWidget* owner)
    : TWFRM_FormulaTitleParam(owner, CAP::ValueParamRows, CAP::TextValueParamHint)
{
}

// ---- Parameter assignment of a water analysis

std::span<const TLogPageRow> TWFRM_DiagParam::ControlRows()
{
    return CAP::DiagParamRows;
}

TWFRM_DiagParam::TWFRM_DiagParam(QWidget* owner) : TLogTablePage(owner, CAP::DiagParamRows, CAP::PageWidth, 56)
{
    // The button opens the parameter list directly through its click handler, not through
    // OpenOnEnter as on the pages above.
    if (TBorlexButtonEdit* edit = CAP::EditOf(*this, "EDParam"))
        edit->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { PickParameter(); }); };
}

void TWFRM_DiagParam::SetupEdits()
{
    const auto* param = dynamic_cast<const TWClass_DiagParam*>(FPropBorlex);
    TBorlexButtonEdit* edit = CAP::EditOf(*this, "EDParam");
    if (!param || !edit)
        return;
    // The stored name has no brackets, but HandleChange reads only what stands between them. "NO3"
    // is shown as "[NO3]" and read back as "NO3", so an untouched field changes nothing.
    edit->setText(u'[' + param->ParameterName() + u']');
}

bool TWFRM_DiagParam::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto* param = dynamic_cast<TWClass_DiagParam*>(&object);
    const TBorlexButtonEdit* edit = CAP::EditOf(*this, row.Name);
    if (!param || !edit)
        return true;
    // Whether typed or picked, the text is reduced to the part in the last brackets. Typing a bare
    // name without brackets therefore stores an empty one.
    const QString name = ChartDiagParameterName(edit->text());
    if (name == param->ParameterName())
        return true;
    param->SetParameterName(name);
    RefreshClassName();
    PropertyChange(row.Code);
    return true;
}

void TWFRM_DiagParam::PickParameter()
{
    auto* param = dynamic_cast<TWClass_DiagParam*>(FPropBorlex);
    TBorlexButtonEdit* edit = CAP::EditOf(*this, "EDParam");
    if (!param || !edit || InSetup())
        return;
    // The dialog starts from the text in the field, brackets included, and not from the stored
    // name.
    QString macro = edit->text();
    if (!EditMacroText(param, TWClass_DiagParam::PropParameterName, LocalizedString(CAP::TextParameter),
                       GetCenterPos(), macro, tedmt_paramdesc))
        return;
    // The picked text may carry a description in front of the brackets, and the field keeps it
    // until the next setup. HandleChange reads the field, so the text must be in place before the
    // call.
    edit->setText(macro);
    if (const TLogPageRow* row = Row("EDParam"))
        HandleChange(*row, *param);
}
