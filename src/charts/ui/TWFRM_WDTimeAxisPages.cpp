/*
 * Builds the pages on which a time axis is edited: its range, its scale, its labels and its
 * titles, with a longer range page for a Stiff chart. Each page hands a constexpr row table to
 * TLogTablePage; a row names the control, the property behind it and the change code to report.
 * SetupEdits carries values from the object to the controls, HandleChange carries a user's change
 * back and returns true once it has dealt with the row, and UpdateEnabled greys out what does not
 * apply. ChartTimePageRules decides which controls apply and how list positions map to stored
 * units. Controls are looked up by name at run time, so a name in a table and the same string in a
 * method must change together.
 */
#include "charts/ui/TWFRM_WDTimeAxisPages.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/ChartTimePageRules.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TFRM_Dlg_Date.h"

#include <QAction>
#include <QDate>
#include <QPalette>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace TWFRMWDTimeAxisPagesDetail {

using enum TLogControlKind;
using R = TWClass_WDTimeAxisRange;
using S = TWClass_WDTimeAxisScale;
using T = TWClass_WDTimeAxisText;
using L = TWClass_WDTimeLineAxis;
using Y = TWClass_WDTimeLineYAxis;

// A row carries one of these codes in Code, and the handlers pass it on to PropertyChange after
// the new value is stored. A property that needs another reaction gets another code in its row,
// not a branch in HandleChange.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeCalculate = 202;
constexpr uint16_t ChangeComplete = 203;
constexpr uint16_t TextLogNeedsRelative = 5509;
constexpr uint16_t TextInformation = 3876;
constexpr uint16_t TextSampleDate = 1944;
// The position in this array is the list index that FiveUnitValue and FiveUnitIndex translate to
// and from the stored byte. Reordering or inserting a text here without changing those rules would
// show one unit and store another.
constexpr uint16_t TimeUnitTexts[] = {3401, 3389, 3390, 3391, 3392};
constexpr uint16_t WDChartParams = 310;
constexpr uint16_t WDChartStiff = 1289;
// The last shared row, LBEndDate, starts at 318, which leaves it 20 units. The Stiff page adds its
// own rows below this height, so a shared row placed further down would run into them.
constexpr int RangeHeight = 338;

// clang-format off
#define BORLEX_TIME_RANGE_ROWS \
    {.Name = "LBStart", .Kind = Label, .Caption = 3393, .Suffix = ":", .Left = 8, .Top = 6}, \
    {.Name = "RBStartAuto", .Kind = Radio, .Caption = 1038, .Ident = R::PropStartType, .Code = ChangeComplete, .Left = 16, .Top = 24, .Width = 100, .Value = 0}, \
    {.Name = "LBStartAuto", .Kind = Label, .Left = 120, .Top = 28}, \
    {.Name = "RBStartAbs", .Kind = Radio, .Caption = 3387, .Ident = R::PropStartType, .Code = ChangeComplete, .Left = 16, .Top = 46, .Width = 110, .Value = 1}, \
    {.Name = "EdVon", .Kind = Edit, .Caption = 3387, .Code = ChangeComplete, .Left = 130, .Top = 46, .Width = 160}, \
    {.Name = "RBStartRel", .Kind = Radio, .Caption = 3388, .Ident = R::PropStartType, .Code = ChangeComplete, .Left = 16, .Top = 68, .Width = 276, .Value = 2}, \
    {.Name = "EDStartRel", .Kind = Spin, .Ident = R::PropStartRelative, .Code = ChangeComplete, .Left = 32, .Top = 90, .Width = 50, .Min = 1, .Max = 255}, \
    {.Name = "DRStartRel", .Kind = Combo, .Ident = R::PropStartRelativeType, .Code = ChangeComplete, .Left = 88, .Top = 90, .Width = 110}, \
    {.Name = "CBStartR", .Kind = Check, .Caption = 3394, .Ident = R::PropStartRelativeRound, .Code = ChangeComplete, .Left = 32, .Top = 114, .Width = 260}, \
    {.Name = "LBStartDate", .Kind = Label, .Left = 16, .Top = 140}, \
    {.Name = "LBEnd", .Kind = Label, .Caption = 3396, .Suffix = ":", .Left = 8, .Top = 162}, \
    {.Name = "RBEndAuto", .Kind = Radio, .Caption = 1038, .Ident = R::PropEndType, .Code = ChangeComplete, .Left = 16, .Top = 180, .Width = 100, .Value = 0}, \
    {.Name = "LBEndAuto", .Kind = Label, .Left = 120, .Top = 184}, \
    {.Name = "RBEndNow", .Kind = Radio, .Caption = 3433, .Ident = R::PropEndType, .Code = ChangeComplete, .Left = 16, .Top = 202, .Width = 110, .Value = 3}, \
    {.Name = "LBEndNow", .Kind = Label, .Left = 130, .Top = 206}, \
    {.Name = "RBEndAbs", .Kind = Radio, .Caption = 3387, .Ident = R::PropEndType, .Code = ChangeComplete, .Left = 16, .Top = 224, .Width = 110, .Value = 1}, \
    {.Name = "EdBis", .Kind = Edit, .Caption = 3387, .Code = ChangeComplete, .Left = 130, .Top = 224, .Width = 160}, \
    {.Name = "RBEndRel", .Kind = Radio, .Caption = 3398, .Ident = R::PropEndType, .Code = ChangeComplete, .Left = 16, .Top = 246, .Width = 276, .Value = 2}, \
    {.Name = "EDEndRel", .Kind = Spin, .Ident = R::PropEndRelative, .Code = ChangeComplete, .Left = 32, .Top = 268, .Width = 50, .Min = 1, .Max = 255}, \
    {.Name = "DREndRel", .Kind = Combo, .Ident = R::PropEndRelativeType, .Code = ChangeComplete, .Left = 88, .Top = 268, .Width = 110}, \
    {.Name = "CBEndR", .Kind = Check, .Caption = 3394, .Ident = R::PropEndRelativeRound, .Code = ChangeComplete, .Left = 32, .Top = 292, .Width = 260}, \
    {.Name = "LBEndDate", .Kind = Label, .Left = 16, .Top = 318}

// Both range tables expand the same macro, so the names used by the constructor, SetupEdits and
// RefreshRangeDisplay exist on either page. A row added to only one table must not be relied on in
// the shared methods.
constexpr TLogPageRow RangeRows[] = {
    BORLEX_TIME_RANGE_ROWS,
};

// The extra rows start at 342, just below the 338 of the shared part. They need no handler of
// their own: HandleChange returns false for radio rows and leaves them to the table page.
constexpr TLogPageRow StiffRangeRows[] = {
    BORLEX_TIME_RANGE_ROWS,
    {.Name = "lbl_RecordType", .Kind = Label, .Caption = 8745, .Suffix = ":", .Left = 8, .Top = 342},
    {.Name = "rbt_First", .Kind = Radio, .Caption = 5155, .Ident = R::PropStiffRecordType, .Code = ChangeComplete, .Left = 16, .Top = 360, .Width = 130, .Value = srt_First},
    {.Name = "rbt_Last", .Kind = Radio, .Caption = 5156, .Ident = R::PropStiffRecordType, .Code = ChangeComplete, .Left = 150, .Top = 360, .Width = 140, .Value = srt_Last},
};
#undef BORLEX_TIME_RANGE_ROWS

// The main divisions start at 2 while the help divisions may be 0. CBLog is the one row here with
// a condition attached, which HandleChange checks before anything is stored.
constexpr TLogPageRow ScaleRows[] = {
    {.Name = "LBMain", .Kind = Label, .Caption = 3191, .Suffix = " (~):", .Left = 8, .Top = 10},
    {.Name = "EdMain", .Kind = Spin, .Ident = S::PropAnzahlHaupt, .Code = ChangeCalculate, .Left = 220, .Top = 6, .Width = 60, .Min = 2, .Max = 50},
    {.Name = "LBHelp", .Kind = Label, .Caption = 1227, .Left = 8, .Top = 36},
    {.Name = "EdHelp", .Kind = Spin, .Ident = S::PropAnzahlTeil, .Code = ChangeRedraw, .Left = 220, .Top = 32, .Width = 60, .Min = 0, .Max = 50},
    {.Name = "CBLog", .Kind = Check, .Caption = 1282, .Ident = S::PropLogScale, .Code = ChangeRedraw, .Left = 8, .Top = 60, .Width = 140},
    {.Name = "CBSpiegel", .Kind = Check, .Caption = 1305, .Ident = S::PropSpiegel, .Code = ChangeRedraw, .Left = 150, .Top = 60, .Width = 140},
};

// RBModeAbs and RBModeRel share PropTextMode and differ in Value, so they are two answers to one
// property. The format and the start/end check box are indented under the first, the unit list
// under the second, matching the groups that UpdateEnabled switches.
constexpr TLogPageRow TextRows[] = {
    {.Name = "CBDoDraw", .Kind = Check, .Caption = 1276, .Ident = T::PropDoDraw, .Code = ChangeCalculate, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "RBModeAbs", .Kind = Radio, .Caption = 3402, .Ident = T::PropTextMode, .Code = ChangeCalculate, .Left = 8, .Top = 30, .Width = 284, .Value = tatm_absolute},
    {.Name = "LBFormat", .Kind = Label, .Caption = 3376, .Suffix = ":", .Left = 24, .Top = 58},
    {.Name = "EDFormat", .Kind = Edit, .Caption = 3376, .Ident = T::PropDateTimeFormat, .Code = ChangeCalculate, .Left = 110, .Top = 54, .Width = 180},
    {.Name = "CBDoDrawStartEnd", .Kind = Check, .Caption = 3377, .Ident = T::PropDoDrawStartEnd, .Code = ChangeCalculate, .Left = 24, .Top = 80, .Width = 268},
    {.Name = "RBModeRel", .Kind = Radio, .Caption = 3403, .Ident = T::PropTextMode, .Code = ChangeCalculate, .Left = 8, .Top = 104, .Width = 284, .Value = tatm_relative},
    {.Name = "LBC", .Kind = Label, .Caption = 3404, .Suffix = ":", .Left = 24, .Top = 132},
    {.Name = "DRRel", .Kind = Combo, .Ident = T::PropRelativeMode, .Code = ChangeCalculate, .Left = 110, .Top = 128, .Width = 120},
    {.Name = "LBKomma", .Kind = Label, .Caption = 1226, .Suffix = ":", .Left = 8, .Top = 160},
    {.Name = "EdKomma", .Kind = Spin, .Ident = T::PropDecimals, .Code = ChangeCalculate, .Left = 220, .Top = 156, .Width = 60, .Min = 0, .Max = 5},
};

constexpr TLogPageRow TimeLineAxisRows[] = {
    {.Name = "LBTitle", .Kind = Label, .Caption = 6380, .Suffix = ":", .Left = 8, .Top = 10},
    {.Name = "EdTitle", .Kind = Edit, .Caption = 6380, .Ident = L::PropTitle, .Code = ChangeCalculate, .Left = 100, .Top = 6, .Width = 190},
    {.Name = "CBDrawUpperAxis", .Kind = Check, .Caption = 3466, .Ident = L::PropDrawUpperAxis, .Code = ChangeRedraw, .Left = 8, .Top = 34, .Width = 284},
};

constexpr TLogPageRow YAxisRows[] = {
    {.Name = "CBDrawAxis", .Kind = Check, .Caption = 3399, .Ident = Y::PropDrawAxis, .Code = ChangeRedraw, .Left = 8, .Top = 6, .Width = 284},
    {.Name = "CBDrawTicks", .Kind = Check, .Caption = 3400, .Ident = Y::PropDrawTicks, .Code = ChangeCalculate, .Left = 8, .Top = 28, .Width = 284},
    {.Name = "LBTitle", .Kind = Label, .Caption = 6380, .Suffix = ":", .Left = 8, .Top = 56},
    {.Name = "EdTitle", .Kind = Edit, .Caption = 6380, .Ident = Y::PropTitle, .Code = ChangeCalculate, .Left = 100, .Top = 52, .Width = 190},
};
// clang-format on

// A text field of the table that takes typing, without the button of a button edit.
void PlainEdit(TLogTablePage& page, const char* name)
{
    // A name that is not a button edit on the page is skipped silently, so a misspelt name shows
    // up only as a button that stays visible.
    if (auto* edit = page.ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name)))
        edit->Button()->setVisible(false);
}

void SetupTimeUnitList(TLogTablePage& page, const char* name)
{
    if (auto* list = page.ControlAs<TBorlexComboBox>(QString::fromLatin1(name)))
        FillTimeUnitList(*list);
}

// The stored unit of every unit list of the page.
void ShowTimeUnits(TLogTablePage& page, const TW_Borlex& object)
{
    // Rows without an Ident have no stored property to read and are passed over. Every remaining
    // combo is taken to be a list of the five units; a combo with other entries on such a page
    // would get a wrong selection here.
    for (const TLogPageRow& row : page.Rows())
        if (row.Kind == Combo && row.Ident)
            if (auto* list = page.ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name)))
                ShowTimeUnit(*list, object.GetPVByte(row.Ident));
}

// A unit list's choice stored; true when the row was one.
bool StoreTimeUnit(TLogTablePage& page, const TLogPageRow& row, TW_Borlex& object)
{
    // Stores only and does not report: the caller has to follow a true result with PropertyChange.
    // A list with nothing selected hands index -1 to FiveUnitValue, so that rule has to cope with
    // it.
    auto* list = page.ControlAs<TBorlexComboBox>(QString::fromLatin1(row.Name));
    if (row.Kind != Combo || !list)
        return false;
    object.SetPVByte(row.Ident, ChartTimePageRules::FiveUnitValue(list->currentIndex()));
    return true;
}

void SetEnabled(const TLogTablePage& page, std::initializer_list<const char*> names, const std::optional<bool>& on)
{
    // An empty optional means the rules have no say on these controls, and they keep their present
    // state. That differs from false, which disables them.
    if (!on)
        return;
    for (const char* name : names)
        if (QWidget* control = page.Control(QString::fromLatin1(name)))
            control->setEnabled(*on);
}

// The colour is set on every call, not only when one is passed. Without a valid colour the label
// goes back to the page's text colour, so a red or blue left by an earlier call does not stick to
// a later text.
void ShowLabel(TLogTablePage& page, const char* name, const QString& text, const QColor& color = QColor())
{
    auto* label = page.ControlAs<TBorlexLabel>(QString::fromLatin1(name));
    if (!label)
        return;
    label->SetCaption(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color.isValid() ? color : page.palette().color(QPalette::WindowText));
    label->setPalette(palette);
    // The label rows filled this way have no Width in their tables, so the label has to grow with
    // its text or a longer date would be cut off.
    label->adjustSize();
}

QString InParentheses(double dateTime)
{
    return u'(' + Ext_DateTimeToStrLocal(dateTime) + u')';
}

void ShowDate(TLogTablePage& page, const char* name, double dateTime)
{
    if (auto* edit = page.ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name)))
        edit->setText(Ext_DateTimeToStrLocal(dateTime));
}

} // namespace TWFRMWDTimeAxisPagesDetail

namespace TAP = TWFRMWDTimeAxisPagesDetail;

void FillTimeUnitList(TBorlexComboBox& list)
{
    // Clearing first makes a second call harmless: the list again holds five entries instead of
    // ten.
    list.clear();
    for (uint16_t text : TAP::TimeUnitTexts)
        list.addItem(LocalizedString(text));
}

void ShowTimeUnit(TBorlexComboBox& list, uint8_t stored)
{
    list.setCurrentIndex(ChartTimePageRules::FiveUnitIndex(stored));
}

// ---- The time range

std::span<const TLogPageRow> TWFRM_WDTimeAxisRange::ControlRows()
{
    return TAP::RangeRows;
}

TWFRM_WDTimeAxisRange::TWFRM_WDTimeAxisRange(QWidget* owner)
    : TWFRM_WDTimeAxisRange(owner, TAP::RangeRows, TAP::RangeHeight)
{
}

// The shared constructor for both range pages. The caller chooses table and height, but the table
// has to contain DRStartRel, DREndRel, EdVon and EdBis, since the wiring below finds them by name.
TWFRM_WDTimeAxisRange::TWFRM_WDTimeAxisRange(QWidget* owner, std::span<const TLogPageRow> rows, int height)
    : TLogTablePage(owner, rows, 300, height)
{
    TAP::SetupTimeUnitList(*this, "DRStartRel");
    TAP::SetupTimeUnitList(*this, "DREndRel");
    // The two date fields are not stored from typed text; entering one opens the date dialog, and
    // EditDate writes the result.
    OpenOnEnter("EdVon", [this] { EditDate(false); });
    OpenOnEnter("EdBis", [this] { EditDate(true); });
}

TWClass_WDTimeAxisRange* TWFRM_WDTimeAxisRange::Range() const
{
    // Null both when no object is set and when it is of another class, so each caller tests the
    // result before using it.
    return dynamic_cast<TWClass_WDTimeAxisRange*>(FPropBorlex);
}

// The base class goes first and fills the rows that name a property; the lines after it add what
// the table cannot express. EdVon and EdBis have no Ident, so their dates come from the range
// directly, and the unit lists need the stored byte turned into an index.
void TWFRM_WDTimeAxisRange::SetupEdits()
{
    const TWClass_WDTimeAxisRange* range = Range();
    if (!range)
        return;
    TLogTablePage::SetupEdits();
    // Any start other than automatic or absolute counts as relative, any end other than
    // automatic, now or absolute too.
    const TTisType start = range->StartType();
    // The start radios cover the values 0, 1 and 2 only. A start stored as now has no button of
    // its own, so without this line no start button would be checked. The stored type is not
    // changed.
    if (start != tiaxt_auto && start != tiaxt_absolut)
        ShowRowValue("RBStartRel", 2);
    const TTisType end = range->EndType();
    if (end != tiaxt_auto && end != tiaxt_absolut && end != tiaxt_now)
        ShowRowValue("RBEndRel", 2);
    TAP::ShowTimeUnits(*this, *range);
    TAP::ShowDate(*this, "EdVon", range->StartAbsolute());
    TAP::ShowDate(*this, "EdBis", range->EndAbsolute());
    RefreshRangeDisplay();
}

// Radios, spins and check boxes fall through with false and are left to the table page. Only the
// date fields and the unit lists are special here.
bool TWFRM_WDTimeAxisRange::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    // Claiming the edit rows keeps their text from being handled as a property value: they have no
    // Ident, and EditDate has already stored the date.
    if (row.Kind == TLogControlKind::Edit)
        return true;
    if (!TAP::StoreTimeUnit(*this, row, object))
        return false;
    PropertyChange(row.Code);
    return true;
}

void TWFRM_WDTimeAxisRange::UpdateEnabled()
{
    // The enabling hangs on the same start and end types as the displayed dates, so one refresh
    // does both and they cannot drift apart.
    RefreshRangeDisplay();
}

// Climbs from the edited object to the chart parameters, then down to the range of the chart's
// time axis, and lets that range work out its ends. Any missing link gives false, and the outputs
// then keep the caller's values. Once range is found, params is known to be set, because range was
// reached through it.
bool TWFRM_WDTimeAxisRange::DataRange(double& dataStart, double& dataEnd, double& start, double& end,
                                      bool& computed) const
{
    const auto* params = FPropBorlex ? dynamic_cast<const TWClass_WDChartParams*>(
                                           FPropBorlex->GetParentClass(TAP::WDChartParams))
                                     : nullptr;
    const TWClass_WDChart* chart = params ? params->WDChart() : nullptr;
    const TWClass_WDTimeLineChart* timeLine = chart ? chart->TimeLineChart() : nullptr;
    const TWClass_WDTimeLineAxis* axis = timeLine ? timeLine->TimeAxis() : nullptr;
    const TWClass_WDTimeAxisRange* range = axis ? axis->AxisRange() : nullptr;
    if (!range)
        return false;
    const TWClass_WDTimeLineDrawSeries* drawSeries = params->TimeLineDrawSeries();
    const TWClass_WDTimeLineSeries* series = drawSeries ? drawSeries->Series() : nullptr;
    // Without a series the data limits are 0.0, and the range is still asked: an axis with fixed
    // ends does not have to wait for data. The display then shows the date that belongs to 0.0 as
    // the automatic limits.
    dataStart = series ? series->MinTimeStamp : 0.0;
    dataEnd = series ? series->MaxTimeStamp : 0.0;
    // The two results say different things. The return value tells whether there was a chart to
    // ask, computed tells whether the range found valid ends; the display clears the labels for
    // the first and colours them red for the second.
    computed = range->FinalStartEnd(dataStart, dataEnd, start, end);
    return true;
}

void TWFRM_WDTimeAxisRange::RefreshRangeDisplay()
{
    // The guard has to stand before the first write to a control, so that the refresh is not taken
    // for input by the user.
    const TSetupGuard guard(this);
    const TWClass_WDTimeAxisRange* range = Range();
    if (!range)
        return;
    TAP::ShowLabel(*this, "LBEndNow", TAP::InParentheses(TWClass_WDTimeAxisRange::NowDateTime()));
    double dataStart = 0;
    double dataEnd = 0;
    double start = 0;
    double end = 0;
    bool computed = false;
    // Three outcomes: dark blue dates when the ends were computed, red dates when they were not,
    // and empty labels without a chart. The labels in parentheses show the plain data limits and
    // keep the normal colour in either case.
    if (DataRange(dataStart, dataEnd, start, end, computed)) {
        const QColor color = computed ? QColor(Qt::darkBlue) : QColor(Qt::red);
        TAP::ShowLabel(*this, "LBStartAuto", TAP::InParentheses(dataStart));
        TAP::ShowLabel(*this, "LBEndAuto", TAP::InParentheses(dataEnd));
        TAP::ShowLabel(*this, "LBStartDate", Ext_DateTimeToStrLocal(start), color);
        TAP::ShowLabel(*this, "LBEndDate", Ext_DateTimeToStrLocal(end), color);
    } else {
        // Emptying the labels matters when the page moves to an object without a chart; the dates
        // of the previous one would otherwise stay visible.
        for (const char* name : {"LBStartAuto", "LBEndAuto", "LBStartDate", "LBEndDate"})
            TAP::ShowLabel(*this, name, QString());
    }
    // The choice buttons are part of the answer as well as the fields: with a relative start the
    // relative end is not on offer, and the other way round, since each would need the other to be
    // known first.
    const ChartTimePageRules::TTimeRangeEnabling enabling =
        ChartTimePageRules::TimeRangeEnabling(range->StartType(), range->EndType());
    TAP::SetEnabled(*this, {"EdVon"}, enabling.StartAbsolute);
    TAP::SetEnabled(*this, {"EDStartRel", "DRStartRel", "CBStartR"}, enabling.StartRelative);
    TAP::SetEnabled(*this, {"RBEndRel"}, enabling.EndRelativeChoice);
    TAP::SetEnabled(*this, {"EdBis"}, enabling.EndAbsolute);
    TAP::SetEnabled(*this, {"EDEndRel", "DREndRel", "CBEndR"}, enabling.EndRelative);
    TAP::SetEnabled(*this, {"RBStartRel"}, enabling.StartRelativeChoice);
}

// One method serves both fields, with end selecting EdBis or EdVon. It works on a local copy of
// the date, so a cancelled dialog leaves the range as it was. The order is dialog, check that the
// page still exists, store, show, report.
void TWFRM_WDTimeAxisRange::EditDate(bool end)
{
    TWClass_WDTimeAxisRange* range = Range();
    auto* edit = ControlAs<TBorlexButtonEdit>(end ? u"EdBis"_s : u"EdVon"_s);
    if (!range || !edit || InSetup())
        return;
    double value = end ? range->EndAbsolute() : range->StartAbsolute();
    // The tree may build its pages anew while the dialog is open.
    const QPointer<TWFRM_WDTimeAxisRange> page(this);
    const bool confirmed = SelectDateTimeValue(value, edit->mapToGlobal(QPoint(0, 0)));
    // Nothing of the page may be touched once it is gone, so this test comes before the result is
    // looked at. A date confirmed after the page was replaced is dropped.
    if (!page)
        return;
    if (confirmed) {
        if (end)
            range->SetEndAbsolute(value);
        else
            range->SetStartAbsolute(value);
        // The text is written under the guard because the range already holds the value; the field
        // only has to show it.
        const TSetupGuard guard(this);
        TAP::ShowDate(*this, end ? "EdBis" : "EdVon", value);
    }
    // Also after a cancel: the range is worked out again, nothing was written.
    RefreshRangeDisplay();
    SetFocusToTreeView();
    PropertyChange(TAP::ChangeComplete);
}

// Fills the page with sample values instead of those of an object. The dates follow the current
// year: in 2030 the automatic limits read 1 January 2030 and 1 January 2031, the absolute ones 1
// March and 1 October 2030.
void TWFRM_WDTimeAxisRange::ShowHelpValues()
{
    const int year = QDate::currentDate().year();
    const auto date = [](int y, int m, int d) {
        double value = 0;
        Ext_EncodeDateTime(y, m, d, 0, 0, 0, 0, value);
        return value;
    };
    TAP::ShowLabel(*this, "LBStartAuto", TAP::InParentheses(date(year, 1, 1)));
    TAP::ShowLabel(*this, "LBEndAuto", TAP::InParentheses(date(year + 1, 1, 1)));
    TAP::ShowLabel(*this, "LBEndNow", TAP::InParentheses(Ext_NowDateTime()));
    TAP::ShowDate(*this, "EdVon", date(year, 3, 1));
    TAP::ShowDate(*this, "EdBis", date(year, 10, 1));
    ShowRowValue("EDStartRel", 3);
    ShowRowValue("EDEndRel", 3);
    // Index 3 is the fourth of the five units. Together with the 3 in the spin fields it gives a
    // complete relative setting to look at, although both ends are shown as automatic.
    for (const char* name : {"DRStartRel", "DREndRel"})
        if (auto* list = ControlAs<TBorlexComboBox>(QString::fromLatin1(name)))
            list->setCurrentIndex(3);
    ShowRowValue("RBStartAuto", 0);
    ShowRowValue("RBEndAuto", 0);
}

// ---- The Stiff time range

std::span<const TLogPageRow> TWFRM_WDStiffTimeRange::ControlRows()
{
    return TAP::StiffRangeRows;
}

// 338 plus 46 gives 384, which leaves 24 units for the record type buttons that start at 360.
TWFRM_WDStiffTimeRange::TWFRM_WDStiffTimeRange(QWidget* owner)
    : TWFRM_WDTimeAxisRange(owner, TAP::StiffRangeRows, TAP::RangeHeight + 46)
{
}

// Takes the data limits from the time range stored in the Stiff chart above the range, not from a
// series, and asks the page's own range for the ends. The base class asks the range of the chart's
// time axis instead. Everything else of the display is shared.
bool TWFRM_WDStiffTimeRange::DataRange(double& dataStart, double& dataEnd, double& start, double& end,
                                       bool& computed) const
{
    const TWClass_WDTimeAxisRange* range = Range();
    const TW_Borlex* stiff = range ? range->GetParentClass(TAP::WDChartStiff) : nullptr;
    if (!stiff)
        return false;
    dataStart = stiff->GetPVTDateTime(TWClass_WDChartStiff::PropTimeRangeStart);
    dataEnd = stiff->GetPVTDateTime(TWClass_WDChartStiff::PropTimeRangeEnd);
    computed = range->FinalStartEnd(dataStart, dataEnd, start, end);
    return true;
}

// ---- The scale

std::span<const TLogPageRow> TWFRM_WDTimeAxisScale::ControlRows()
{
    return TAP::ScaleRows;
}

TWFRM_WDTimeAxisScale::TWFRM_WDTimeAxisScale(QWidget* owner) : TLogTablePage(owner, TAP::ScaleRows, 300, 86) {}

// Handles the logarithm alone. It may be refused for two reasons, a scale that belongs to no
// time-line axis or a user who declines relative labels, and in both cases the check box must be
// put back by hand.
bool TWFRM_WDTimeAxisScale::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Ident != TAP::S::PropLogScale)
        return false;
    auto* scale = dynamic_cast<TWClass_WDTimeAxisScale*>(&object);
    auto* axis = dynamic_cast<TWClass_WDTimeLineAxis*>(object.GetParentClass(TWClass_WDTimeLineAxis::StaticClass()));
    TWClass_WDTimeAxisText* text = axis ? axis->AxisText() : nullptr;
    if (!scale || !axis) {
        // Only the scale of a time-line axis may turn logarithmic.
        const TSetupGuard guard(this);
        // The box has already flipped when this runs, while the object still has the old value.
        // Filling the rows again from the object brings the two together, and true stops any
        // further handling of the row.
        FillRows(object);
        return true;
    }
    if (text && text->TextMode() != tatm_relative) {
        // Any answer but Yes counts as a refusal, closing the box included. An axis without a text
        // object skips the question, as there are no labels to convert.
        if (MessageDialogRes(TAP::TextLogNeedsRelative, TAP::TextInformation, {mbYes, mbNo}, mbYes,
                             mtInformation) != mrYes) {
            const TSetupGuard guard(this);
            FillRows(object);
            return true;
        }
        // The labels are switched before the scale, so that the axis does not pass through a state
        // with a logarithmic scale and absolute dates.
        text->SetTextMode(tatm_relative);
    }
    scale->SetLogScale(ControlAs<TBorlexCheckBox>(u"CBLog"_s)->isChecked());
    PropertyChange(row.Code);
    return true;
}

void TWFRM_WDTimeAxisScale::ShowHelpValues()
{
    ShowRowValue("EdMain", 10);
    ShowRowValue("EdHelp", 4);
}

// ---- The labels

std::span<const TLogPageRow> TWFRM_WDTimeAxisText::ControlRows()
{
    return TAP::TextRows;
}

TWFRM_WDTimeAxisText::TWFRM_WDTimeAxisText(QWidget* owner) : TLogTablePage(owner, TAP::TextRows, 300, 184)
{
    // The format is typed, so its button is hidden; the text comes back through HandleChange.
    TAP::PlainEdit(*this, "EDFormat");
    TAP::SetupTimeUnitList(*this, "DRRel");
}

void TWFRM_WDTimeAxisText::SetupEdits()
{
    // The base class fills the table first; the unit list follows because its stored byte has to
    // be translated into a position.
    TLogTablePage::SetupEdits();
    if (const TW_Borlex* object = FPropBorlex)
        TAP::ShowTimeUnits(*this, *object);
}

bool TWFRM_WDTimeAxisText::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    if (row.Ident == TAP::T::PropDateTimeFormat) {
        // Blanks at the end are dropped before comparing, so a stored "DD.MM.YYYY" and a typed
        // "DD.MM.YYYY " count as equal and no change is reported. Leaving the field untouched
        // therefore costs no recalculation.
        const QString format = Ext_TrimRightBlanks(ControlAs<TBorlexButtonEdit>(u"EDFormat"_s)->text());
        if (format != object.GetPVString(row.Ident)) {
            object.SetPVString(row.Ident, format);
            PropertyChange(row.Code);
        }
        return true;
    }
    // DRRel is the only combo of this table, so all remaining rows, from check boxes to the
    // decimals, return false here.
    if (!TAP::StoreTimeUnit(*this, row, object))
        return false;
    PropertyChange(row.Code);
    return true;
}

void TWFRM_WDTimeAxisText::UpdateEnabled()
{
    const auto* text = dynamic_cast<const TWClass_WDTimeAxisText*>(FPropBorlex);
    if (!text)
        return;
    // Both inputs matter: the logarithm narrows which modes may be chosen, the mode decides which
    // of the two groups below is in use. Labels such as LBFormat are switched with their field so
    // that they grey out together.
    const ChartTimePageRules::TTimeTextEnabling enabling =
        ChartTimePageRules::TimeTextEnabling(text->IsLogScale(), text->TextMode());
    TAP::SetEnabled(*this, {"RBModeAbs"}, enabling.AbsoluteMode);
    TAP::SetEnabled(*this, {"CBDoDrawStartEnd"}, enabling.DrawStartEnd);
    TAP::SetEnabled(*this, {"EDFormat", "LBFormat"}, enabling.Format);
    TAP::SetEnabled(*this, {"DRRel", "LBC"}, enabling.RelativeUnit);
}

void TWFRM_WDTimeAxisText::ShowHelpValues()
{
    ShowRowValue("CBDoDraw", 1);
    ShowRowValue("RBModeAbs", tatm_absolute);
    if (auto* format = ControlAs<TBorlexButtonEdit>(u"EDFormat"_s))
        format->setText(u"DD.MM.YYYY"_s);
    if (auto* list = ControlAs<TBorlexComboBox>(u"DRRel"_s))
        list->setCurrentIndex(2);
}

// ---- The time axis

std::span<const TLogPageRow> TWFRM_WDTimeLineAxis::ControlRows()
{
    return TAP::TimeLineAxisRows;
}

TWFRM_WDTimeLineAxis::TWFRM_WDTimeLineAxis(QWidget* owner) : TLogTablePage(owner, TAP::TimeLineAxisRows, 300, 60)
{
    // There is no HandleChange on this page. The title row names its property, and storing it is
    // left to the table page.
    TAP::PlainEdit(*this, "EdTitle");
}

void TWFRM_WDTimeLineAxis::ShowHelpValues()
{
    if (auto* title = ControlAs<TBorlexButtonEdit>(u"EdTitle"_s))
        title->setText(LocalizedString(TAP::TextSampleDate));
}

// ---- A value axis

std::span<const TLogPageRow> TWFRM_WDTimeLineYAxis::ControlRows()
{
    return TAP::YAxisRows;
}

TWFRM_WDTimeLineYAxis::TWFRM_WDTimeLineYAxis(QWidget* owner) : TLogTablePage(owner, TAP::YAxisRows, 300, 80)
{
    TAP::PlainEdit(*this, "EdTitle");
}

void TWFRM_WDTimeLineYAxis::ShowHelpValues()
{
    // Both boxes are shown ticked, while the title stays without a sample text.
    ShowRowValue("CBDrawAxis", 1);
    ShowRowValue("CBDrawTicks", 1);
}
