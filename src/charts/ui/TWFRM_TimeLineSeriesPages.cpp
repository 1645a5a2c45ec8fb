/*
 * Fills the property pages of a time-line series and its parts from constant row tables and writes
 * the user's choices back to the model object behind the page. A row places one control and, where
 * a single property backs it, carries that property's ident and the code to report. SetupEdits
 * loads what a table cannot express, such as combo items, dates and captions that depend on the
 * object, inside a TSetupGuard so that the loading is not taken for user input. HandleChange deals
 * with the rows that need more than plain storing and returns false for the others. Where a change
 * is reported, the model is written first, so whoever reacts to PropertyChange finds the new
 * value.
 */
#include "charts/ui/TWFRM_TimeLineSeriesPages.h"

#include "charts/model/TW_WDChart.h"
#include "charts/regression/Ext_CurveFit.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/ChartPagePictures.h"
#include "charts/ui/ChartSeriesPageRules.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_Dlg_Date.h"

#include <QAbstractButton>
#include <QIcon>

using namespace Qt::StringLiterals;

namespace TWFRMTimeLineSeriesPagesDetail {

using enum TLogControlKind;
using S = TWClass_WDTimeLineSerie;
using SR = TWClass_WDTimeLineSerieTimeRange;
using G = TWClass_WDTimeLineGraphic;
using K = TWClass_WDTimeLineStackGraphic;
using P = TWClass_WDTimeLineSpecial;
using N = TWClass_WDTimeLineGenerator;
using L = TWClass_TimeLineSourceLink;

// The three Change codes are arguments for PropertyChange: most travel in a row's Code, while the
// date, macro and assign actions, which have no row at hand, pass theirs directly.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t ChangeSerieName = 293;
// Numbers of localized texts, named here because code picks them at run time or several rows share
// them. TextDraw, for example, captions three check boxes of the graphic page and both draw
// captions of the stack page.
constexpr uint16_t TextDraw = 1179;
constexpr uint16_t TextMillimetres = 5303;
constexpr uint16_t TextShowOnlyPresentationPeriod = 3419;
constexpr uint16_t TextShowOnlyPresentationRange = 4673;
constexpr uint16_t TextDataSourceMacro = 3165;
constexpr uint16_t TextAssignFromRegression = 10160;
// Handed to HasAsParent to find out whether a source link sits under a generator.
constexpr uint16_t GeneratorClassNumber = 1357;
// The position in this array becomes the combo's item index, and that index is cast straight to
// TTimeSlotDirection, so the order must follow the enumerators' values 0 and 1.
constexpr uint16_t DirectionTexts[] = {10089, 10090};
// The fit type travels as item data beside its text, so this order decides only how the list
// reads. Another fit type needs a pair here and no change to the code that loads or stores the
// choice.
constexpr std::pair<TCurveFitType, uint16_t> FitTypes[] = {{cft_LinearFit, 1221},
                                                           {cft_ParabolFit, 8547},
                                                           {cft_PolyFit, 8548},
                                                           {cft_HyperbolFit, 8549},
                                                           {cft_LogFit, 1282}};

// clang-format off
constexpr TLogPageRow SerieRows[] = {
    {.Name = "LBName", .Kind = Label, .Caption = 7761, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "EDName", .Kind = Edit, .Ident = S::PropUserCaption, .Code = ChangeSerieName, .Left = 120, .Top = 6, .Width = 172},
    {.Name = "GBType", .Kind = Group, .Caption = 3422, .Left = 4, .Top = 34, .Width = 292, .Height = 158},
    {.Name = "RBData", .Kind = Radio, .Caption = 3423, .Ident = S::PropSerieType, .Code = ChangePictures, .Left = 8, .Top = 20, .Width = 276, .Parent = "GBType", .Value = wdtlsData},
    {.Name = "RBAgg", .Kind = Radio, .Caption = 3424, .Ident = S::PropSerieType, .Code = ChangePictures, .Left = 8, .Top = 42, .Width = 276, .Parent = "GBType", .Value = wdtlsAggregation},
    {.Name = "RBFix", .Kind = Radio, .Caption = 3425, .Ident = S::PropSerieType, .Code = ChangePictures, .Left = 8, .Top = 64, .Width = 276, .Parent = "GBType", .Value = wdtlsFixedLine},
    {.Name = "RBRegression", .Kind = Radio, .Caption = 6215, .Ident = S::PropSerieType, .Code = ChangePictures, .Left = 8, .Top = 86, .Width = 276, .Parent = "GBType", .Value = wdtlsRegression},
    {.Name = "RBGenerator", .Kind = Radio, .Caption = 10156, .Ident = S::PropSerieType, .Code = ChangePictures, .Left = 8, .Top = 108, .Width = 276, .Parent = "GBType", .Value = wdtlsGenerator},
    {.Name = "RBCheckedFixedLine", .Kind = Radio, .Caption = 10176, .Ident = S::PropSerieType, .Code = ChangePictures, .Left = 8, .Top = 130, .Width = 276, .Parent = "GBType", .Value = wdtlsCheckedFixedLine},
    {.Name = "GBTimeRange", .Kind = Group, .Caption = 3397, .Left = 4, .Top = 196, .Width = 292, .Height = 98},
    {.Name = "CBUseRange", .Kind = Check, .Caption = 1124, .Ident = SR::PropUseTimeRange, .Code = ChangePictures, .Left = 8, .Top = 20, .Width = 276, .Parent = "GBTimeRange"},
    {.Name = "LBStartDate", .Kind = Label, .Caption = 3393, .Suffix = ":", .Left = 8, .Top = 48, .Parent = "GBTimeRange"},
    {.Name = "EdVon", .Kind = Edit, .Code = ChangePictures, .Left = 116, .Top = 44, .Width = 168, .Parent = "GBTimeRange"},
    {.Name = "LBEndDate", .Kind = Label, .Caption = 3396, .Suffix = ":", .Left = 8, .Top = 72, .Parent = "GBTimeRange"},
    {.Name = "EdBis", .Kind = Edit, .Code = ChangePictures, .Left = 116, .Top = 68, .Width = 168, .Parent = "GBTimeRange"},
};

// DRBreakTime has no ident: its value has to be translated between item and unit, which the page
// does itself in SetupEdits and HandleChange. The check boxes that are 18 wide carry no caption,
// because their text can need several lines and stands in a separate label at 30, which must
// therefore be enabled and disabled together with its box.
constexpr TLogPageRow GraphicRows[] = {
    {.Name = "GBCurve", .Kind = Group, .Caption = 1289, .Left = 4, .Top = 4, .Width = 292, .Height = 176},
    {.Name = "CBDrawCurve", .Kind = Check, .Caption = TextDraw, .Ident = G::PropDrawCurve, .Code = ChangeRedraw, .Left = 8, .Top = 20, .Width = 126, .Parent = "GBCurve"},
    {.Name = "CBDrawStair", .Kind = Check, .Caption = 8983, .Ident = G::PropDrawStair, .Code = ChangeRedraw, .Left = 140, .Top = 20, .Width = 144, .Parent = "GBCurve"},
    {.Name = "CBBreakNull", .Kind = Check, .Caption = 1998, .Ident = G::PropBreakCurveNULLValues, .Code = ChangePictures, .Left = 8, .Top = 42, .Width = 276, .Parent = "GBCurve"},
    {.Name = "CBBreakC", .Kind = Check, .Ident = G::PropBreakCurve, .Code = ChangePictures, .Left = 8, .Top = 66, .Width = 18, .Parent = "GBCurve"},
    {.Name = "LBBreak", .Kind = Label, .Caption = 3435, .Left = 30, .Top = 68, .Parent = "GBCurve"},
    {.Name = "EDBreakValue", .Kind = Spin, .Ident = G::PropBreakCurveValue, .Code = ChangePictures, .Left = 30, .Top = 114, .Width = 80, .Parent = "GBCurve", .Min = 1, .Max = 65000},
    {.Name = "DRBreakTime", .Kind = Combo, .Code = ChangePictures, .Left = 116, .Top = 114, .Width = 130, .Parent = "GBCurve"},
    {.Name = "CBDrawToEndOfChart", .Kind = Check, .Caption = 8990, .Ident = G::PropDrawToEndOfChart, .Code = ChangeRedraw, .Left = 8, .Top = 144, .Width = 276, .Parent = "GBCurve"},
    {.Name = "GBBar", .Kind = Group, .Caption = 1290, .Left = 4, .Top = 184, .Width = 292, .Height = 116},
    {.Name = "CBDrawBar", .Kind = Check, .Caption = TextDraw, .Ident = G::PropDrawBar, .Code = ChangeRedraw, .Left = 8, .Top = 20, .Width = 276, .Parent = "GBBar"},
    {.Name = "LBBarWide", .Kind = Label, .Caption = 3431, .Suffix = " (mm):", .Left = 8, .Top = 46, .Parent = "GBBar"},
    {.Name = "EDBarWide", .Kind = Spin, .Ident = G::PropBarWide, .Code = ChangeRedraw, .Left = 200, .Top = 42, .Width = 80, .Parent = "GBBar", .Min = 0, .Max = 100, .Decimals = 1, .Scale = 10},
    {.Name = "CBBarBreak", .Kind = Check, .Ident = G::PropBarBreakOnly, .Code = ChangeRedraw, .Left = 8, .Top = 68, .Width = 18, .Parent = "GBBar"},
    {.Name = "LBBarBreak", .Kind = Label, .Caption = 3436, .Left = 30, .Top = 70, .Parent = "GBBar"},
    {.Name = "CBBarComplete", .Kind = Check, .Caption = 5751, .Ident = G::PropBarComplete, .Code = ChangeRedraw, .Left = 8, .Top = 90, .Width = 276, .Parent = "GBBar"},
    {.Name = "GBSymbols", .Kind = Group, .Caption = 2557, .Left = 4, .Top = 304, .Width = 292, .Height = 70},
    {.Name = "CBDrawSymbols", .Kind = Check, .Caption = TextDraw, .Ident = G::PropDrawSymbols, .Code = ChangeRedraw, .Left = 8, .Top = 20, .Width = 276, .Parent = "GBSymbols"},
    {.Name = "CBSymbolsBreak", .Kind = Check, .Ident = G::PropSymbolsBreakOnly, .Code = ChangeRedraw, .Left = 8, .Top = 44, .Width = 18, .Parent = "GBSymbols"},
    {.Name = "LBSymbolsBreak", .Kind = Label, .Caption = 3436, .Left = 30, .Top = 46, .Parent = "GBSymbols"},
    {.Name = "GBLegend", .Kind = Group, .Caption = 1335, .Left = 4, .Top = 378, .Width = 292, .Height = 46},
    {.Name = "CBLegend", .Kind = Check, .Caption = 1811, .Ident = G::PropShowInLegend, .Code = ChangePictures, .Left = 8, .Top = 20, .Width = 276, .Parent = "GBLegend"},
};

// The five radios share PropStackGraphicType although they sit in two group boxes, and Value tells
// which type each one stands for. GBStack and CBDrawStack have no caption here, and the three
// width and spacing labels get a longer one: the constructor writes them all.
constexpr TLogPageRow StackRows[] = {
    {.Name = "GBStack", .Kind = Group, .Left = 4, .Top = 4, .Width = 292, .Height = 300},
    {.Name = "CBDrawStack", .Kind = Check, .Ident = K::PropDrawStack, .Code = ChangeRedraw, .Left = 8, .Top = 20, .Width = 276, .Parent = "GBStack"},
    {.Name = "CBStackComplete", .Kind = Check, .Caption = 5751, .Ident = K::PropStackComplete, .Code = ChangeRedraw, .Left = 8, .Top = 42, .Width = 276, .Parent = "GBStack"},
    {.Name = "GBStackTypes", .Kind = Group, .Caption = 5746, .Left = 8, .Top = 66, .Width = 276, .Height = 104, .Parent = "GBStack"},
    {.Name = "lbl_Stack", .Kind = Label, .Caption = 5749, .Left = 8, .Top = 22, .Parent = "GBStackTypes"},
    {.Name = "RdB_Percent", .Kind = Radio, .Caption = 5747, .Ident = K::PropStackGraphicType, .Code = ChangePictures, .Left = 64, .Top = 18, .Width = 94, .Parent = "GBStackTypes", .Value = wdtsPercent},
    {.Name = "RdB_Stack", .Kind = Radio, .Caption = 5750, .Ident = K::PropStackGraphicType, .Code = ChangePictures, .Left = 160, .Top = 18, .Width = 114, .Parent = "GBStackTypes", .Value = wdtsStack},
    {.Name = "lbl_StackTrend", .Kind = Label, .Caption = 3457, .Left = 8, .Top = 46, .Parent = "GBStackTypes"},
    {.Name = "RdB_PercentTrend", .Kind = Radio, .Caption = 5747, .Ident = K::PropStackGraphicType, .Code = ChangePictures, .Left = 64, .Top = 42, .Width = 94, .Parent = "GBStackTypes", .Value = wdtsPercentTrend},
    {.Name = "RdB_StackTrend", .Kind = Radio, .Caption = 5750, .Ident = K::PropStackGraphicType, .Code = ChangePictures, .Left = 160, .Top = 42, .Width = 114, .Parent = "GBStackTypes", .Value = wdtsStackTrend},
    {.Name = "LBStackWide", .Kind = Label, .Caption = 3431, .Left = 8, .Top = 74, .Parent = "GBStackTypes"},
    {.Name = "EDStackWide", .Kind = Spin, .Ident = K::PropStackWide, .Code = ChangeRedraw, .Left = 190, .Top = 70, .Width = 76, .Parent = "GBStackTypes", .Min = 0, .Max = 100, .Decimals = 1, .Scale = 10},
    {.Name = "GBBar", .Kind = Group, .Caption = 8721, .Left = 8, .Top = 176, .Width = 276, .Height = 110, .Parent = "GBStack"},
    {.Name = "lbl_Bar", .Kind = Label, .Caption = 8721, .Left = 8, .Top = 22, .Parent = "GBBar"},
    {.Name = "rdb_Bar", .Kind = Radio, .Caption = 8721, .Ident = K::PropStackGraphicType, .Code = ChangePictures, .Left = 64, .Top = 18, .Width = 94, .Parent = "GBBar", .Value = wdtsBar},
    {.Name = "lbl_BarWidth", .Kind = Label, .Caption = 8722, .Left = 8, .Top = 50, .Parent = "GBBar"},
    {.Name = "EDBarWidth", .Kind = Spin, .Ident = K::PropBarWidth, .Code = ChangeRedraw, .Left = 190, .Top = 46, .Width = 76, .Parent = "GBBar", .Min = 0, .Max = 100, .Decimals = 1, .Scale = 10},
    {.Name = "lbl_BarSpacing", .Kind = Label, .Caption = 8723, .Left = 8, .Top = 78, .Parent = "GBBar"},
    {.Name = "EDBarSpacing", .Kind = Spin, .Ident = K::PropBarSpacing, .Code = ChangeRedraw, .Left = 190, .Top = 74, .Width = 76, .Parent = "GBBar", .Min = 0, .Max = 100, .Decimals = 1, .Scale = 10},
};

// DRType has no ident because its items differ with the line's parent, so the page maps between
// item and type itself. The caption of RBShow is a starting value that SetupEdits replaces to suit
// the parent.
constexpr TLogPageRow SpecialRows[] = {
    {.Name = "LBType", .Kind = Label, .Caption = 3410, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "DRType", .Kind = Combo, .Code = ChangePictures, .Left = 120, .Top = 6, .Width = 172},
    {.Name = "LBCalc", .Kind = Label, .Caption = 3417, .Suffix = ":", .Left = 8, .Top = 36},
    {.Name = "RBShow", .Kind = Radio, .Caption = TextShowOnlyPresentationPeriod, .Ident = P::PropCalcTimeRange, .Code = ChangePictures, .Left = 16, .Top = 54, .Width = 276, .Value = tlslo_show},
    {.Name = "RBFull", .Kind = Radio, .Caption = 3418, .Ident = P::PropCalcTimeRange, .Code = ChangePictures, .Left = 16, .Top = 76, .Width = 276, .Value = tlslo_full},
    {.Name = "EDMacro", .Kind = Edit, .Ident = P::PropMacro, .Code = ChangePictures, .Left = 8, .Top = 102, .Width = 284},
    {.Name = "LBL", .Kind = Label, .Caption = 3597, .Suffix = ":", .Left = 8, .Top = 134},
    {.Name = "EDLT", .Kind = Edit, .Ident = P::PropLegendText, .Code = ChangePictures, .Left = 120, .Top = 130, .Width = 172},
    {.Name = "CB_Show", .Kind = Check, .Caption = 5752, .Ident = P::PropShowLine, .Code = ChangePictures, .Left = 8, .Top = 158, .Width = 140},
    {.Name = "CB_Legend", .Kind = Check, .Caption = 1811, .Ident = P::PropShowInLegend, .Code = ChangePictures, .Left = 150, .Top = 158, .Width = 142},
};

// CBDropDownList_SourceSerie has neither ident nor code: it backs no property and merely picks the
// regression for the assign button. That button is not in the table. It occupies 84 to 109,
// between this combo and the formula label at 118, so moving these rows means moving the button in
// the constructor too.
constexpr TLogPageRow GeneratorRows[] = {
    {.Name = "LB_HelpText", .Kind = Label, .Caption = 10158, .Left = 8, .Top = 6},
    {.Name = "LBSourceSerie", .Kind = Label, .Caption = 1746, .Suffix = ":", .Left = 8, .Top = 62},
    {.Name = "CBDropDownList_SourceSerie", .Kind = Combo, .Left = 120, .Top = 58, .Width = 172},
    {.Name = "LB_GeneratorFormula", .Kind = Label, .Left = 8, .Top = 118},
    {.Name = "LB_MasterSource", .Kind = Label, .Caption = 8575, .Suffix = ":", .Left = 8, .Top = 156},
    {.Name = "CBDropDownList_MasterDataSourceSerie", .Kind = Combo, .Code = ChangePictures, .Left = 120, .Top = 152, .Width = 172},
    {.Name = "LB_x0Coefficient", .Kind = Label, .Caption = 10162, .Suffix = ":", .Left = 8, .Top = 184},
    {.Name = "SpinEdit_X0Coefficient", .Kind = Spin, .Ident = N::PropConstCoefficient, .Code = ChangePictures, .Left = 120, .Top = 180, .Width = 172, .Decimals = 20, .MaxLength = 48},
};

// SetupEdits shows and hides the rows without a Parent one by one, while the fitting rows follow
// their group box. The coefficient row has to stay last, since the page is cut off at 316, just
// where its edit begins, when the coefficient is not wanted. The two fit radios carry no code
// because choosing between them reports nothing.
constexpr TLogPageRow SourceLinkRows[] = {
    {.Name = "LBSourceSerie", .Kind = Label, .Caption = 1746, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "CBDropDownList_SourceSerie", .Kind = Combo, .Code = ChangePictures, .Left = 120, .Top = 6, .Width = 172},
    {.Name = "LBTimeRange", .Kind = Label, .Caption = 8541, .Suffix = ":", .Left = 8, .Top = 40},
    {.Name = "TimeShiftValue", .Kind = Spin, .Ident = L::PropTimeShift, .Code = ChangePictures, .Left = 8, .Top = 58, .Width = 70},
    {.Name = "CBDropDownList_TimeRange", .Kind = Combo, .Code = ChangePictures, .Left = 84, .Top = 58, .Width = 110},
    {.Name = "LBTimeSlot", .Kind = Label, .Caption = 10088, .Suffix = ":", .Left = 8, .Top = 88},
    {.Name = "TimeSlotValue", .Kind = Spin, .Ident = L::PropTimeSlot, .Code = ChangePictures, .Left = 8, .Top = 106, .Width = 70},
    {.Name = "CBDropDownList_TimeSlotRange", .Kind = Combo, .Code = ChangePictures, .Left = 84, .Top = 106, .Width = 100},
    {.Name = "CBDropDownList_TimeSlotDirection", .Kind = Combo, .Code = ChangePictures, .Left = 188, .Top = 106, .Width = 104},
    {.Name = "LBTimeSlotExtended", .Kind = Label, .Caption = 10163, .Suffix = ":", .Left = 8, .Top = 136},
    {.Name = "TimeSlotExtendedValue", .Kind = Spin, .Ident = L::PropTimeSlotLastMesExtend, .Code = ChangePictures, .Left = 8, .Top = 154, .Width = 70},
    {.Name = "CBDropDownList_TimeSlotExtendedRange", .Kind = Combo, .Code = ChangePictures, .Left = 84, .Top = 154, .Width = 110},
    {.Name = "Group_Fitting", .Kind = Group, .Caption = 8546, .Suffix = ":", .Left = 4, .Top = 184, .Width = 292, .Height = 126},
    {.Name = "RB_AutoFit", .Kind = Radio, .Caption = 1038, .Ident = L::PropAutoCurveFit, .Left = 8, .Top = 20, .Width = 130, .Parent = "Group_Fitting", .Value = 1},
    {.Name = "RB_UserFit", .Kind = Radio, .Caption = 4721, .Ident = L::PropAutoCurveFit, .Left = 150, .Top = 20, .Width = 130, .Parent = "Group_Fitting", .Value = 0},
    {.Name = "LB_MaxPolynomGrad", .Kind = Label, .Caption = 8551, .Suffix = ":", .Left = 8, .Top = 48, .Parent = "Group_Fitting"},
    {.Name = "MaxPolynomGrad", .Kind = Spin, .Ident = L::PropMaxPolynomGrad, .Code = ChangePictures, .Left = 220, .Top = 44, .Width = 60, .Parent = "Group_Fitting", .Min = 3, .Max = 5},
    {.Name = "CBDropDownList_Fitting", .Kind = Combo, .Code = ChangePictures, .Left = 8, .Top = 72, .Width = 180, .Parent = "Group_Fitting"},
    {.Name = "LB_Polynomgrad", .Kind = Label, .Caption = 8550, .Suffix = ":", .Left = 8, .Top = 102, .Parent = "Group_Fitting"},
    {.Name = "PolynomGrad", .Kind = Spin, .Ident = L::PropPolynomGrad, .Code = ChangePictures, .Left = 220, .Top = 98, .Width = 60, .Parent = "Group_Fitting", .Min = 3, .Max = 5},
    {.Name = "LB_Coefficient", .Kind = Label, .Caption = 10159, .Suffix = ":", .Left = 8, .Top = 320},
    {.Name = "Edit_MultiLinRegrCoeff", .Kind = Spin, .Ident = L::PropMultiLinRegrCoeff, .Code = ChangePictures, .Left = 120, .Top = 316, .Width = 172, .Decimals = 20, .MaxLength = 48},
};
// clang-format on

void FillTexts(TBorlexComboBox* combo, std::initializer_list<uint16_t> texts)
{
    // Callers pass the result of ControlAs unchecked, so a missing control ends here without
    // effect.
    if (!combo)
        return;
    // Clearing first keeps an item's index equal to its text's position, on which the cast from
    // index to enumerator in the source link page relies.
    combo->clear();
    for (const uint16_t text : texts)
        combo->addItem(LocalizedString(text));
}

void FillTimeUnits(TBorlexComboBox* combo)
{
    // As in FillTexts, a control that was not found is simply skipped.
    if (!combo)
        return;
    combo->clear();
    // The order of these texts is part of the contract: the graphic page translates items through
    // TimeUnitItem and TimeUnitOfItem, while the source link page takes the item index itself as
    // the stored unit.
    for (const uint16_t text : ChartSeriesPageRules::TimeUnitTextNumbers())
        combo->addItem(LocalizedString(text));
}

// Sets a caption whatever kind of control the row produced. The kinds are tried in turn, and a
// control that is no label, group or button gets just the tool tip. An unknown name does nothing.
void SetCaption(const TLogTablePage& page, const char* name, const QString& caption)
{
    QWidget* control = page.Control(QString::fromLatin1(name));
    if (auto* label = dynamic_cast<TBorlexLabel*>(control)) {
        label->SetCaption(caption);
        // A label keeps its old size when its text changes, so a longer caption would be cut off
        // without this.
        label->adjustSize();
    } else if (auto* group = dynamic_cast<TBorlexGroupBox*>(control))
        group->setTitle(caption);
    else if (auto* button = dynamic_cast<QAbstractButton*>(control))
        button->setText(caption);
    // The tool tip repeats the caption, so a text too long for its control can still be read in
    // full.
    if (control)
        control->setToolTip(caption);
}

// Wrapping and width must be set before adjustSize, which then works out the height the text needs
// at that width. The height belongs to the present text, so the call has to be repeated when the
// caption changes.
void WrapLabel(const TLogTablePage& page, const char* name, int width)
{
    if (auto* label = page.ControlAs<TBorlexLabel>(QString::fromLatin1(name))) {
        label->setWordWrap(true);
        label->setFixedWidth(width);
        label->adjustSize();
    }
}

// For fields that are typed into directly: the edit control brings a button along, which would
// have nothing to open there.
void HideEditButton(const TLogTablePage& page, const char* name)
{
    if (auto* edit = page.ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name)))
        edit->Button()->setVisible(false);
}

// Reads the control and not the model, so enabling can follow what the page shows at the moment.
// Check boxes and radios both work, and a missing control counts as not checked.
bool Checked(const TLogTablePage& page, const char* name)
{
    const auto* button = dynamic_cast<const QAbstractButton*>(page.Control(QString::fromLatin1(name)));
    return button && button->isChecked();
}

// Gives -1 both for a missing combo and for one with nothing selected, so callers need a single
// test.
int ComboIndex(const TLogTablePage& page, const char* name)
{
    const auto* combo = page.ControlAs<TBorlexComboBox>(QString::fromLatin1(name));
    return combo ? combo->currentIndex() : -1;
}

// An index of -1 leaves the combo with no selection, which is how a value without a matching item
// is shown.
void SelectItem(const TLogTablePage& page, const char* name, int index)
{
    if (auto* combo = page.ControlAs<TBorlexComboBox>(QString::fromLatin1(name)))
        combo->setCurrentIndex(index);
}

} // namespace TWFRMTimeLineSeriesPagesDetail

namespace TLSP = TWFRMTimeLineSeriesPagesDetail;

// ---- Series

TWFRM_WDTimeLineSerie::TWFRM_WDTimeLineSerie(QWidget* owner) : TLogTablePage(owner, TLSP::SerieRows, 300, 300)
{
    TLSP::HideEditButton(*this, "EDName");
    // Both date fields share EditDate, which is told the control to update and the property to
    // write. The table rows carry no ident for them, so these two lines are the link between field
    // and property.
    OpenOnEnter("EdVon", [this] { EditDate("EdVon", TLSP::SR::PropStartAbsolute); });
    OpenOnEnter("EdBis", [this] { EditDate("EdBis", TLSP::SR::PropEndAbsolute); });
}

// The rows in the period group edit the series' time range, an object of its own, and their idents
// belong to that class. Without this redirection the ident of CBUseRange would be applied to the
// series itself. Rows outside the group, and pages whose object is not a series, keep the usual
// row object.
TW_Borlex* TWFRM_WDTimeLineSerie::RowObjectFor(const TLogPageRow& row) const
{
    const auto* serie = dynamic_cast<const TWClass_WDTimeLineSerie*>(RowObject());
    if (serie && row.Parent && qstrcmp(row.Parent, "GBTimeRange") == 0)
        return serie->TimeRange();
    return RowObject();
}

void TWFRM_WDTimeLineSerie::SetupEdits()
{
    // The base call deals with the table's own properties. The two dates have no ident in the
    // table and are written afterwards.
    TLogTablePage::SetupEdits();
    const auto* serie = dynamic_cast<const TWClass_WDTimeLineSerie*>(FPropBorlex);
    if (!serie || !serie->TimeRange())
        return;
    // The texts below are set by code, so they must not pass for an entry by the user.
    const TSetupGuard guard(this);
    ControlAs<TBorlexButtonEdit>(u"EdVon"_s)
        ->setText(Ext_DateTimeToStrLocal(serie->TimeRange()->StartAbsolute()));
    ControlAs<TBorlexButtonEdit>(u"EdBis"_s)
        ->setText(Ext_DateTimeToStrLocal(serie->TimeRange()->EndAbsolute()));
}

// Runs one date through the dialog: reads the current value from the time range, lets the user
// change it, and then stores, shows and reports it in that order. Cancelling leaves both model and
// field untouched.
void TWFRM_WDTimeLineSerie::EditDate(const char* name, uint8_t ident)
{
    const auto* serie = dynamic_cast<const TWClass_WDTimeLineSerie*>(FPropBorlex);
    auto* edit = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name));
    // A disabled field means that the series does not use a period of its own, as UpdateEnabled
    // decides from CBUseRange, so its dates cannot be opened either.
    if (InSetup() || !serie || !serie->TimeRange() || !edit || !edit->isEnabled())
        return;
    TWClass_WDTimeLineSerieTimeRange& range = *serie->TimeRange();
    double value = range.GetPVTDateTime(ident);
    // The dialog changes the local copy and opens at the field's lower left corner, given in
    // screen coordinates.
    if (!SelectDateTimeValue(value, edit->mapToGlobal(QPoint(0, edit->height()))))
        return;
    range.SetPVTDateTime(ident, value);
    {
        // The guard covers just the text update and ends before PropertyChange, so the report
        // itself is made outside setup.
        const TSetupGuard guard(this);
        edit->setText(Ext_DateTimeToStrLocal(value));
    }
    PropertyChange(TLSP::ChangePictures);
}

bool TWFRM_WDTimeLineSerie::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // The object may also be the time range, for rows of the period group. The cast then gives
    // null, which keeps that class's idents from being compared with the series' own idents below.
    auto* serie = dynamic_cast<TWClass_WDTimeLineSerie*>(&object);
    if (serie && row.Ident == TLSP::S::PropUserCaption) {
        // Trailing blanks do not count as part of the name: "Level  " typed over a stored "Level"
        // compares equal and ends without a store or a report.
        const QString name =
            Ext_TrimRightBlanks(ControlAs<TBorlexButtonEdit>(u"EDName"_s)->text());
        if (name == serie->UserCaption())
            return true;
        serie->SetUserCaption(name);
        // Refreshed after the caption is stored and before the change is reported, so the
        // displayed name is up to date by then.
        RefreshClassName();
        PropertyChange(row.Code);
        return true;
    }
    if (serie && row.Ident == TLSP::S::PropSerieType) {
        // The radios share one ident, so the chosen type comes from the row's Value. It has to be
        // stored before the child nodes are refreshed, since they are built from it.
        serie->SetSerieType(TWDTimeLineSerieType(row.Value));
        // The parts of the series follow its type.
        serie->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    // Everything else, such as CBUseRange, is one property behind one control and needs no special
    // steps, so it is left to the caller.
    return false;
}

// The check box itself is not in the list: it has to stay usable, or a period once switched off
// could not be switched on again.
void TWFRM_WDTimeLineSerie::UpdateEnabled()
{
    const bool own = TLSP::Checked(*this, "CBUseRange");
    EnableRows({"LBStartDate", "EdVon", "LBEndDate", "EdBis"}, own);
}

void TWFRM_WDTimeLineSerie::ShowHelpValues()
{
    ShowRowValue("RBData", wdtlsData);
}

// ---- Graphic

TWFRM_WDTimeLineGraphic::TWFRM_WDTimeLineGraphic(QWidget* owner)
    : TLogTablePage(owner, TLSP::GraphicRows, 300, 428)
{
    // The three labels start at 30 and wrap at 250, so they end at 280, inside the group boxes,
    // which are 292 wide.
    TLSP::WrapLabel(*this, "LBBreak", 250);
    TLSP::WrapLabel(*this, "LBBarBreak", 250);
    TLSP::WrapLabel(*this, "LBSymbolsBreak", 250);
    // The units are the same for every graphic, so they are filled once here, and SetupEdits
    // merely selects one.
    TLSP::FillTimeUnits(ControlAs<TBorlexComboBox>(u"DRBreakTime"_s));
}

void TWFRM_WDTimeLineGraphic::SetupEdits()
{
    if (const auto* graphic = dynamic_cast<const TWClass_WDTimeLineGraphic*>(FPropBorlex)) {
        const TSetupGuard guard(this);
        // The stored unit is not used as an index directly: TimeUnitItem finds its item, and
        // HandleChange goes back through TimeUnitOfItem. The two must stay inverse to each other,
        // or opening a page would show another unit than the one chosen.
        TLSP::SelectItem(*this, "DRBreakTime", ChartSeriesPageRules::TimeUnitItem(graphic->BreakCurveTime()));
    }
    TLogTablePage::SetupEdits();
}

bool TWFRM_WDTimeLineGraphic::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // No row of this page is redirected to another object, so the object is taken to be the
    // graphic without a check.
    auto& graphic = static_cast<TWClass_WDTimeLineGraphic&>(object);
    // DRBreakTime is the one combo in GraphicRows, so testing the kind is enough. A second combo
    // would need a test by name here.
    if (row.Kind == TLogControlKind::Combo) {
        graphic.SetPVByte(TLSP::G::PropBreakCurveTime,
                          ChartSeriesPageRules::TimeUnitOfItem(TLSP::ComboIndex(*this, row.Name)));
        PropertyChange(row.Code);
        return true;
    }
    // These switches cannot be left to plain storing because tree nodes depend on them. The flag
    // is written first, so that the refresh below already sees it.
    if (row.Ident == TLSP::G::PropDrawCurve || row.Ident == TLSP::G::PropDrawBar ||
        row.Ident == TLSP::G::PropDrawSymbols) {
        graphic.SetPVBoolean(row.Ident, TLSP::Checked(*this, row.Name));
        // The line, bar and symbol nodes come with their switches.
        graphic.TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    // Other rows, such as the bar width or the legend switch, change no nodes and go back to the
    // caller.
    return false;
}

// Derives the enabling from the switches as they stand on the page. The switches for curve, bar
// and symbols are left out of the lists so that each can be turned on again.
void TWFRM_WDTimeLineGraphic::UpdateEnabled()
{
    const bool curve = TLSP::Checked(*this, "CBDrawCurve");
    // This is the break by time distance, CBBreakC. The break at null values, CBBreakNull, has no
    // influence on the enabling.
    const bool breaks = TLSP::Checked(*this, "CBBreakC");
    const bool bar = TLSP::Checked(*this, "CBDrawBar");
    const bool symbols = TLSP::Checked(*this, "CBDrawSymbols");
    EnableRows({"CBDrawStair", "CBBreakC", "LBBreak"}, curve);
    // The distance matters only for a curve that is drawn and broken. With the curve on, breaks
    // off and symbols on, value and unit are disabled, as is the option for symbols at breaks,
    // while the legend stays available.
    EnableRows({"EDBreakValue", "DRBreakTime"}, curve && breaks);
    EnableRows({"LBBarWide", "EDBarWide", "CBBarBreak", "LBBarBreak", "CBBarComplete"}, bar);
    EnableRows({"CBSymbolsBreak", "LBSymbolsBreak"}, symbols && breaks);
    // A legend entry needs something to stand for, so one of the three kinds of drawing is enough
    // to offer it.
    EnableRows({"GBLegend", "CBLegend"}, curve || bar || symbols);
}

void TWFRM_WDTimeLineGraphic::ShowHelpValues()
{
    ShowRowValue("CBDrawCurve", 1);
    ShowRowValue("EDBreakValue", 2);
    // Read together with the value above, the sample shows a break after two days. The enumerator
    // itself serves as the item index here.
    TLSP::SelectItem(*this, "DRBreakTime", tiaxrt_days);
    ShowRowValue("EDBarWide", 50);
    ShowRowValue("CBLegend", 1);
    // Comes last, so the sample values are in place before these rows are greyed out.
    EnableRows({"CBBreakC", "LBBreak", "EDBreakValue", "DRBreakTime", "CBDrawBar", "LBBarWide", "EDBarWide",
                "CBBarBreak", "LBBarBreak", "CBBarComplete", "CBSymbolsBreak", "LBSymbolsBreak"},
               false);
}

// ---- Stack graphic

TWFRM_WDTimeLineStackGraphic::TWFRM_WDTimeLineStackGraphic(QWidget* owner)
    : TLogTablePage(owner, TLSP::StackRows, 300, 312)
{
    // The same localized word is used in its form with a capital first letter, which the table's
    // plain Caption number is not asked for, so both captions are set here.
    const QString draw = LocalizedStringUpperFirst(TLSP::TextDraw);
    TLSP::SetCaption(*this, "GBStack", draw);
    TLSP::SetCaption(*this, "CBDrawStack", draw);
    // The leading blank separates the unit from the caption in front of it, and the colon ends the
    // whole label. The three text numbers below repeat those in StackRows, so a change in the
    // table has to be made here as well.
    const QString millimetres = u' ' + LocalizedStringColon(TLSP::TextMillimetres);
    TLSP::SetCaption(*this, "LBStackWide", LocalizedString(3431) + millimetres);
    TLSP::SetCaption(*this, "lbl_BarWidth", LocalizedString(8722) + millimetres);
    TLSP::SetCaption(*this, "lbl_BarSpacing", LocalizedString(8723) + millimetres);
    // Each type shows its picture beside its radio.
    for (const TLogPageRow& row : TLSP::StackRows)
        if (row.Kind == TLogControlKind::Radio)
            if (auto* radio = ControlAs<QAbstractButton>(QString::fromLatin1(row.Name))) {
                // The row's Value is the stack type, so radio and picture cannot drift apart: a
                // radio added to the table gets its picture through this loop.
                radio->setIcon(QIcon(ChartPage_StackTypePicture(TWDTimeLineStackGraphicType(row.Value))));
                radio->setIconSize(QSize(20, 16));
            }
}

// Handles the draw switch and the choice of type. The widths and the spacing are plain values and
// are returned to the caller.
bool TWFRM_WDTimeLineStackGraphic::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& stack = static_cast<TWClass_WDTimeLineStackGraphic&>(object);
    if (row.Ident == TLSP::K::PropDrawStack) {
        stack.SetPVBoolean(row.Ident, TLSP::Checked(*this, row.Name));
        // Reloading brings the page in line with the flag just stored before the tree and the
        // listeners are told.
        RunSetupEdits();
        stack.TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    if (row.Ident != TLSP::K::PropStackGraphicType)
        return false;
    // The old type is read before anything is written, because both the test for a real change and
    // the decision about the Y scale need old and new side by side.
    const auto stored = TWDTimeLineStackGraphicType(stack.GetPVByte(TLSP::K::PropStackGraphicType));
    const auto chosen = TWDTimeLineStackGraphicType(row.Value);
    // Choosing the stored type again ends here, so the scale is not switched a second time. For a
    // real change, StackScaleSwitch returns no value when the scale can stay as it is.
    if (stored == chosen)
        return true;
    // The Y scale turns to percent (and back) before the type does.
    if (const std::optional<bool> oldScale = ChartSeriesPageRules::StackScaleSwitch(stored, chosen))
        if (auto* params = dynamic_cast<TWClass_WDChartParams*>(
                stack.GetParentClass(TWClass_WDChartParams::StaticClass())))
            if (TWClass_WDChart* chart = params->WDChart(); chart && chart->TimeLineChart())
                chart->TimeLineChart()->SetYAxisScaleForStackPercent(*oldScale);
    // The type is stored even when no chart was found above the stack, in which case just the
    // scale switch is skipped.
    stack.SetPVByte(TLSP::K::PropStackGraphicType, chosen);
    // The radios are spread over two group boxes. Loading the page again makes all of them show
    // the one stored type and updates the width fields that depend on it.
    RunSetupEdits();
    PropertyChange(row.Code);
    return true;
}

// The two trend types use neither width. With RdB_StackTrend chosen, both "columns" and "bar" are
// false, so the type groups stay open while the width and spacing fields are disabled.
void TWFRM_WDTimeLineStackGraphic::UpdateEnabled()
{
    const bool stack = TLSP::Checked(*this, "CBDrawStack");
    const bool columns = TLSP::Checked(*this, "RdB_Percent") || TLSP::Checked(*this, "RdB_Stack");
    const bool bar = TLSP::Checked(*this, "rdb_Bar");
    EnableRows({"GBStackTypes", "GBBar"}, stack);
    // Drawing must be on as well, since a type stays selected while the stack is switched off.
    EnableRows({"LBStackWide", "EDStackWide"}, stack && columns);
    EnableRows({"lbl_BarWidth", "EDBarWidth", "lbl_BarSpacing", "EDBarSpacing"}, stack && bar);
}

void TWFRM_WDTimeLineStackGraphic::ShowHelpValues()
{
    ShowRowValue("CBDrawStack", 1);
    ShowRowValue("EDStackWide", 50);
    EnableRows({"GBStackTypes", "RdB_Percent"}, true);
}

// ---- Calculated line

TWFRM_WDTimeLineSpecial::TWFRM_WDTimeLineSpecial(QWidget* owner)
    : TLogTablePage(owner, TLSP::SpecialRows, 300, 190)
{
    // The legend text is typed in place, whereas the macro field opens its editor.
    TLSP::HideEditButton(*this, "EDLT");
    OpenOnEnter("EDMacro", [this] { EditMacro(); });
    AddBevel(u"Bevel1"_s, 184);
    // The frame of the line is attached below the rows, at the 190 that is also the table's
    // height, with the bevel just above it at 184. It edits the calculated line's own line object,
    // which the function fetches from whatever object the page shows.
    AddSubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), u"SubFrameLine"_s, 190,
                [](TW_Borlex& object) -> TW_Borlex* {
                    auto* line = dynamic_cast<TWClass_WDTimeLineSpecial*>(&object);
                    return line ? line->Line() : nullptr;
                });
}

// The same page serves calculated lines inside and outside a time-line series. The answer decides
// which types are offered, how the period radio is captioned and whether a macro is possible.
// Without an object it is false.
bool TWFRM_WDTimeLineSpecial::WithinTimeLineSeries() const
{
    return FPropBorlex && FPropBorlex->HasAsParent(TWClass_WDTimeLineSerie::StaticClass());
}

void TWFRM_WDTimeLineSpecial::SetupEdits()
{
    const auto* line = dynamic_cast<const TWClass_WDTimeLineSpecial*>(FPropBorlex);
    auto* combo = ControlAs<TBorlexComboBox>(u"DRType"_s);
    if (line && combo) {
        const TSetupGuard guard(this);
        // The offered types depend on the parent of the object shown, so the list is rebuilt at
        // each load instead of once in the constructor.
        const auto offered = ChartSeriesPageRules::CalculatedLineTypes(WithinTimeLineSeries());
        combo->clear();
        // The type is kept as item data because the list can be a selection of the types, so an
        // item's position says nothing about its type.
        for (const auto& [type, text] : offered)
            combo->addItem(LocalizedString(text), int(type));
        // The position is looked up in the same list that filled the combo. Using another list
        // here would select the wrong item.
        combo->setCurrentIndex(ChartSeriesPageRules::CalculatedLineItem(offered, line->SLineType()));
        // Must follow the object too: a line within a series speaks of a period, a line elsewhere
        // of a range.
        TLSP::SetCaption(*this, "RBShow",
                         LocalizedString(WithinTimeLineSeries() ? TLSP::TextShowOnlyPresentationPeriod
                                                                : TLSP::TextShowOnlyPresentationRange));
    }
    TLogTablePage::SetupEdits();
}

// Edits a copy of the macro and writes it back only when the editor reports success, so cancelling
// changes nothing.
void TWFRM_WDTimeLineSpecial::EditMacro()
{
    auto* line = dynamic_cast<TWClass_WDTimeLineSpecial*>(FPropBorlex);
    auto* edit = ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    // The field is enabled just for macro lines of a data series, and this test holds the editor
    // to the same rule.
    if (InSetup() || !line || !edit || !edit->isEnabled())
        return;
    QString macro = line->Macro();
    const QString caption = LocalizedString(TLSP::TextDataSourceMacro) + u": "_s + line->GetUserClassName();
    if (EditMacroText(line, TLSP::P::PropMacro, caption, GetCenterPos(), macro, tedmt_makro)) {
        line->SetMacro(macro);
        {
            // The model already has the new text. The guard keeps the display update from being
            // handled as a second change.
            const TSetupGuard guard(this);
            edit->setText(macro);
        }
        PropertyChange(TLSP::ChangePictures);
    }
    // Reached after accepting and after cancelling alike, so the focus returns to the tree either
    // way.
    SetFocusToTreeView();
}

bool TWFRM_WDTimeLineSpecial::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& line = static_cast<TWClass_WDTimeLineSpecial&>(object);
    // SpecialRows has a single combo, the type, so its kind identifies it.
    if (row.Kind == TLogControlKind::Combo) {
        const QVariant type = ControlAs<TBorlexComboBox>(u"DRType"_s)->currentData();
        // Data is invalid when no item is selected, for instance while the list is empty. Together
        // with the test for the same type, this avoids refreshing and reporting when nothing has
        // changed.
        if (!type.isValid() || type.toInt() == int(line.SLineType()))
            return true;
        // Both the name and the child nodes are refreshed from the line, so the type has to be
        // stored first.
        line.SetSLineType(TtlsLine(type.toInt()));
        RefreshClassName();
        line.TreeViewUI_RefreshChildNodes(false);
        PropertyChange(row.Code);
        return true;
    }
    if (row.Ident == TLSP::P::PropCalcTimeRange) {
        // The two period radios share one ident, so the row's Value gives the option to store.
        line.SetCalcTimeRange(TtlsCOpt(row.Value));
        RefreshClassName();
        PropertyChange(row.Code);
        return true;
    }
    return false;
}

// Macro and calculation period exclude each other: the macro field is open exactly when the period
// radios are closed.
void TWFRM_WDTimeLineSpecial::UpdateEnabled()
{
    const auto* line = dynamic_cast<const TWClass_WDTimeLineSpecial*>(FPropBorlex);
    bool macro = false;
    if (line && WithinTimeLineSeries()) {
        const auto* serie = dynamic_cast<const TWClass_WDTimeLineSerie*>(
            line->GetParentClass(TWClass_WDTimeLineSerie::StaticClass()));
        // Three things must hold: the line sits in a series, its type is macro and the series
        // shows data. A macro line in an aggregation series fails the last test, so its macro
        // field is disabled and its period radios are enabled.
        macro = line->SLineType() == tlsl_macro && serie && serie->SerieType() == wdtlsData;
    }
    EnableRows({"EDMacro"}, macro);
    EnableRows({"LBCalc", "RBShow", "RBFull"}, !macro);
    // A line that is not shown has no use for a legend entry.
    EnableRows({"CB_Legend"}, TLSP::Checked(*this, "CB_Show"));
}

void TWFRM_WDTimeLineSpecial::ShowHelpValues()
{
    TLSP::SelectItem(*this, "DRType", 1);
    ShowRowValue("RBShow", tlslo_show);
    ShowRowValue("CB_Show", 1);
    ShowRowValue("CB_Legend", 1);
}

// ---- Generator

TWFRM_WDTimeLineGenerator::TWFRM_WDTimeLineGenerator(QWidget* owner)
    : TLogTablePage(owner, TLSP::GeneratorRows, 300, 210)
{
    TLSP::WrapLabel(*this, "LB_HelpText", 284);
    // Wrapped here for the empty label and again in SetupEdits, once the formula's text is known.
    TLSP::WrapLabel(*this, "LB_GeneratorFormula", 284);
    // The table has no row for this button, so it is created by hand on the same panel as the rows
    // and placed in the gap left between the source combo and the formula.
    FBtnAssign = new TBorlexButton(FindFramePanel());
    FBtnAssign->setObjectName(u"Btn_AssignFromRegression"_s);
    FBtnAssign->SetCaptionAndGlyph(TLSP::TextAssignFromRegression, GlyphI_Copy);
    FBtnAssign->setGeometry(8, 84, 284, 25);
    connect(FBtnAssign, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { AssignFromRegression(); }); });
}

void TWFRM_WDTimeLineGenerator::SetupEdits()
{
    const auto* generator = dynamic_cast<const TWClass_WDTimeLineGenerator*>(FPropBorlex);
    if (generator) {
        const TSetupGuard guard(this);
        QStringList regressions;
        generator->GetAllRegressionSeriesNames(regressions);
        auto* sources = ControlAs<TBorlexComboBox>(u"CBDropDownList_SourceSerie"_s);
        sources->clear();
        sources->addItems(regressions);
        // The combo is a picker for a one-time copy and reflects nothing stored, so it starts
        // without a selection, and the assign button stays disabled until the user picks a
        // regression.
        sources->setCurrentIndex(-1);
        QStringList data;
        generator->GetAllDataSeriesNames(data);
        auto* master = ControlAs<TBorlexComboBox>(u"CBDropDownList_MasterDataSourceSerie"_s);
        master->clear();
        master->addItems(data);
        const TWClass_TimeLineSourceLink* link = generator->GeneratorMasterSource();
        // The link keeps its series by name. When that name is not among the data series, findText
        // gives -1 and the combo shows no selection. The same happens when there is no master
        // source.
        master->setCurrentIndex(link ? master->findText(link->SourceSeriesName()) : -1);
        // The formula's length varies with the generator, so after the new caption the label has
        // to be wrapped and sized again.
        TLSP::SetCaption(*this, "LB_GeneratorFormula", generator->GeneratorFormula());
        TLSP::WrapLabel(*this, "LB_GeneratorFormula", 284);
    }
    TLogTablePage::SetupEdits();
}

// Copies the chosen regression into the generator. The tree is refreshed because the child nodes
// may differ afterwards.
void TWFRM_WDTimeLineGenerator::AssignFromRegression()
{
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(FPropBorlex);
    const auto* sources = ControlAs<TBorlexComboBox>(u"CBDropDownList_SourceSerie"_s);
    // The index test matters because the name is taken from the combo's text, which means nothing
    // without a selection.
    if (InSetup() || !generator || !sources || sources->currentIndex() < 0)
        return;
    generator->AssignFromRegression(sources->currentText());
    generator->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(TLSP::ChangePictures);
    // Comes last because loading the page refills the picker and clears its selection. It also
    // brings up the new formula and the new master series.
    RunSetupEdits();
}

bool TWFRM_WDTimeLineGenerator::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& generator = static_cast<TWClass_WDTimeLineGenerator&>(object);
    const QString name = QString::fromLatin1(row.Name);
    // Picking a regression changes nothing in the model. Returning true marks the row as handled,
    // so nothing is stored or reported until the button is pressed.
    if (name == u"CBDropDownList_SourceSerie"_s)
        return true;
    if (name == u"CBDropDownList_MasterDataSourceSerie"_s) {
        // Without a master source there is nowhere to store the name, so the choice is passed over
        // without a report.
        if (TWClass_TimeLineSourceLink* link = generator.GeneratorMasterSource()) {
            link->SetSourceSeriesName(ControlAs<TBorlexComboBox>(name)->currentText());
            PropertyChange(row.Code);
        }
        return true;
    }
    return false;
}

void TWFRM_WDTimeLineGenerator::UpdateEnabled()
{
    // Follows the picker, which is empty again after each load, so a second copy needs a new
    // choice.
    FBtnAssign->setEnabled(TLSP::ComboIndex(*this, "CBDropDownList_SourceSerie") >= 0);
}

void TWFRM_WDTimeLineGenerator::ShowHelpValues()
{
    if (auto* sources = ControlAs<TBorlexComboBox>(u"CBDropDownList_SourceSerie"_s)) {
        // The list is replaced by a single sample item, since the real entries come from a
        // generator object.
        sources->clear();
        sources->addItem(LocalizedString(10156));
        sources->setCurrentIndex(0);
    }
}

// ---- Source link

TWFRM_TimeLineSourceLink::TWFRM_TimeLineSourceLink(QWidget* owner)
    : TLogTablePage(owner, TLSP::SourceLinkRows, 300, 348)
{
    // The height with all rows visible, the same 348 as the table's. SetupEdits goes back to it
    // after the page has been made shorter for another link.
    FFullHeight = 348;
    // The three unit lists do not depend on the link, so they are filled once and SetupEdits just
    // selects in them.
    for (const char* name :
         {"CBDropDownList_TimeRange", "CBDropDownList_TimeSlotRange", "CBDropDownList_TimeSlotExtendedRange"})
        TLSP::FillTimeUnits(ControlAs<TBorlexComboBox>(QString::fromLatin1(name)));
    TLSP::FillTexts(ControlAs<TBorlexComboBox>(u"CBDropDownList_TimeSlotDirection"_s),
                    {TLSP::DirectionTexts[0], TLSP::DirectionTexts[1]});
    auto* fitting = ControlAs<TBorlexComboBox>(u"CBDropDownList_Fitting"_s);
    // The type goes in as item data, which SetupEdits searches and HandleChange and UpdateEnabled
    // read back.
    for (const auto& [type, text] : TLSP::FitTypes)
        fitting->addItem(LocalizedString(text), int(type));
}

// Loads the combos from the link and then cuts the page down to the rows that apply to it. The
// same page may show a generator's source, its master source or another link in turn, so
// visibility and height are set afresh at each load.
void TWFRM_TimeLineSourceLink::SetupEdits()
{
    const auto* link = dynamic_cast<const TWClass_TimeLineSourceLink*>(FPropBorlex);
    if (link) {
        const TSetupGuard guard(this);
        QStringList names;
        link->GetAllPossibleSourceSeriesNames(names);
        auto* series = ControlAs<TBorlexComboBox>(u"CBDropDownList_SourceSerie"_s);
        series->clear();
        series->addItems(names);
        // A stored series that is no longer among the possible ones gives -1 and shows as no
        // selection.
        series->setCurrentIndex(series->findText(link->SourceSeriesName()));
        // The stored unit is itself the item index: 0 to 4 select one of five items. A value above
        // 4 has no item, so 7 would become -1 and leave the combo empty instead of showing a wrong
        // unit.
        TLSP::SelectItem(*this, "CBDropDownList_TimeRange",
                         link->TimeShiftType() <= 4 ? int(link->TimeShiftType()) : -1);
        TLSP::SelectItem(*this, "CBDropDownList_TimeSlotRange",
                         link->TimeSlotType() <= 4 ? int(link->TimeSlotType()) : -1);
        TLSP::SelectItem(*this, "CBDropDownList_TimeSlotExtendedRange",
                         link->TimeSlotLastMesExtendType() <= 4 ? int(link->TimeSlotLastMesExtendType())
                                                                : -1);
        // The same mapping with two items: 0 and 1 are valid, anything above shows no selection.
        TLSP::SelectItem(*this, "CBDropDownList_TimeSlotDirection",
                         link->TimeSlotDirection() <= 1 ? int(link->TimeSlotDirection()) : -1);
        auto* fitting = ControlAs<TBorlexComboBox>(u"CBDropDownList_Fitting"_s);
        // Searched by data, not by position, because FitTypes is free to list the types in its own
        // order.
        fitting->setCurrentIndex(fitting->findData(int(link->CurveFitType())));
        // Only a generator weighs its sources with a coefficient.
        const bool coefficient = link->HasAsParent(TLSP::GeneratorClassNumber);
        Control(u"LB_Coefficient"_s)->setVisible(coefficient);
        Control(u"Edit_MultiLinRegrCoeff"_s)->setVisible(coefficient);
        // The master series takes its values as they are: only its series is chosen.
        const bool master = link->IsMasterSource();
        // Rows with a Parent are skipped, as they vanish with their group box. The two source
        // series rows are left alone and so remain visible. The others are hidden for a master
        // source, and otherwise shown, except that the coefficient rows also need a generator.
        for (const TLogPageRow& row : Rows())
            if (QWidget* control = Control(QString::fromLatin1(row.Name)); control && !row.Parent)
                if (qstrcmp(row.Name, "LBSourceSerie") != 0 &&
                    qstrcmp(row.Name, "CBDropDownList_SourceSerie") != 0)
                    control->setVisible(!master &&
                                        (coefficient || (qstrcmp(row.Name, "LB_Coefficient") != 0 &&
                                                         qstrcmp(row.Name, "Edit_MultiLinRegrCoeff") != 0)));
        // The height follows the visible rows: 34 holds just the source series row, 316 ends where
        // the coefficient edit begins, and the full 348 includes it. A link outside a generator
        // that is no master source therefore gets 316.
        SetDesignSize(DesignWidth(), master ? 34 : coefficient ? FFullHeight : 316);
    }
    TLogTablePage::SetupEdits();
}

// Stores the fit mode and the combo choices. The numeric fields are returned to the caller.
bool TWFRM_TimeLineSourceLink::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    auto& link = static_cast<TWClass_TimeLineSourceLink&>(object);
    const QString name = QString::fromLatin1(row.Name);
    // The two radios carry 1 for the automatic fit and 0 for the user's own, so the comparison
    // with 0 yields the flag.
    if (row.Ident == TLSP::L::PropAutoCurveFit) {
        // Only the enabling follows: nothing is calculated from the choice alone.
        link.SetAutoCurveFit(row.Value != 0);
        return true;
    }
    if (row.Kind != TLogControlKind::Combo)
        return false;
    auto* combo = ControlAs<TBorlexComboBox>(name);
    if (name == u"CBDropDownList_SourceSerie"_s) {
        link.SetSourceSeriesName(combo->currentText());
        RefreshClassName();
        // The new name is always stored, but it is reported only when the link is one of several
        // in its list. With a single link, or a parent of another class, the change stays silent.
        if (const auto* links = dynamic_cast<const TWClass_TimeLineSourceLinks*>(link.ParentBorlex());
            links && links->Count() > 1)
            PropertyChange(row.Code);
        return true;
    }
    const int index = combo->currentIndex();
    // A combo without a selection, as SetupEdits leaves it for a value it has no item for, must
    // not overwrite the stored value with -1.
    if (index < 0)
        return true;
    // The reverse of SetupEdits: the item index is cast to the unit or direction, while the fit
    // type is taken from the item data. A combo added to the table needs its own branch in this
    // chain, since the report below is made for any name.
    if (name == u"CBDropDownList_TimeRange"_s)
        link.SetTimeShiftType(TTimeRange(index));
    else if (name == u"CBDropDownList_TimeSlotRange"_s)
        link.SetTimeSlotType(TTimeRange(index));
    else if (name == u"CBDropDownList_TimeSlotExtendedRange"_s)
        link.SetTimeSlotLastMesExtendType(TTimeRange(index));
    else if (name == u"CBDropDownList_TimeSlotDirection"_s)
        link.SetTimeSlotDirection(TTimeSlotDirection(index));
    else if (name == u"CBDropDownList_Fitting"_s)
        link.SetCurveFitType(TCurveFitType(combo->currentData().toInt()));
    PropertyChange(row.Code);
    return true;
}

// The automatic fit is limited by a highest degree, while a fit chosen by the user has a type and,
// for a polynomial, a degree. Each mode opens its own fields and closes the other's.
void TWFRM_TimeLineSourceLink::UpdateEnabled()
{
    const bool user = TLSP::Checked(*this, "RB_UserFit");
    const auto* fitting = ControlAs<TBorlexComboBox>(u"CBDropDownList_Fitting"_s);
    const bool polynomial = fitting && fitting->currentData().toInt() == int(cft_PolyFit);
    EnableRows({"CBDropDownList_Fitting"}, user);
    // The degree counts for the general polynomial alone. With the user's fit set to the linear
    // type, the type combo is enabled and the degree is not.
    EnableRows({"LB_Polynomgrad", "PolynomGrad"}, user && polynomial);
    EnableRows({"LB_MaxPolynomGrad", "MaxPolynomGrad"}, !user);
}
