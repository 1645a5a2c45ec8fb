/*
 * Runs the settings page of a time-line chart: time range, Y scale, curve breaks and free lines
 * with their name, value, colour, style and width. The constructor moves the controls of one row
 * table onto two tabs and adds the list, the pen boxes and the buttons. SetupEdits loads the
 * selector and its series, then ShowFreeLine loads the picked line and sets FCurrentLine, the
 * target of the pen controls. Edits are stored first and then go through Report, which follows the
 * automatic refresh box. InSetup and FShowingLine keep values written by code from being taken for
 * edits.
 */
#include "charts/ui/TWFRM_QVC_TimeLine_Wizzard.h"

#include "charts/timeline/TW_QVC_TimeLineWizzard.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/ChartSeriesPageRules.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTabSheet.h"
#include "gui/TFRM_Dlg_Date.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"

#include <QListWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMQVCTimeLineWizzardDetail {

using enum TLogControlKind;
using W = TWClass_QVC_TimeLine_Wizzard;
using FL = TWClass_WDTimeLineFixedLine;
using LN = TWClass_Line;

// ChangeRedraw goes with edits that alter the look, such as symbols, colour or pen width.
// ChangePictures goes with edits to the time range, the scale, the breaks and the value of a line.
constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangePictures = 203;
constexpr uint16_t TextGeneral = 1807;
constexpr uint16_t TextFreeLines = 5733;
constexpr uint16_t TextAutomaticValues = 5773;
constexpr uint16_t TextRefresh = 1269;
constexpr int TabTop = 0;
// Also decides which controls move onto a tab: rows with a Top below 330 do, while CB_AutoRefresh
// at 340 stays on the panel underneath. A row meant for a tab must therefore start above this
// height.
constexpr int TabHeight = 330;

// The free-line rows sit on the second tab; their rows start at this one.
constexpr const char* FirstFreeLineRow = "LB_FreeLineName";

// clang-format off
constexpr TLogPageRow Rows[] = {
    {.Name = "CB_UserTimeRange", .Kind = Check, .Caption = 5714, .Code = ChangePictures, .Left = 8, .Top = 8, .Width = 290},
    {.Name = "LBStartDate", .Kind = Label, .Caption = 3393, .Suffix = ":", .Left = 24, .Top = 34},
    {.Name = "EdVon", .Kind = Edit, .Code = ChangePictures, .Left = 130, .Top = 30, .Width = 168},
    {.Name = "LBEndDate", .Kind = Label, .Caption = 3396, .Suffix = ":", .Left = 24, .Top = 58},
    {.Name = "EdBis", .Kind = Edit, .Code = ChangePictures, .Left = 130, .Top = 54, .Width = 168},
    {.Name = "CB_ShowSymbol", .Kind = Check, .Caption = 5715, .Ident = W::PropShowSymbols, .Code = ChangeRedraw, .Left = 8, .Top = 84, .Width = 290},
    {.Name = "CB_AutoYScale", .Kind = Check, .Caption = 5730, .Code = ChangePictures, .Left = 8, .Top = 108, .Width = 260},
    {.Name = "LB_YVon", .Kind = Label, .Caption = 1149, .Suffix = ":", .Left = 24, .Top = 134},
    {.Name = "EdYVon", .Kind = Spin, .Ident = W::PropYScale_UserStart, .Code = ChangePictures, .Left = 130, .Top = 130, .Width = 90, .Min = 0, .Max = 5000, .Decimals = 2},
    {.Name = "LB_YBis", .Kind = Label, .Caption = 1150, .Suffix = ":", .Left = 24, .Top = 158},
    {.Name = "EdYBis", .Kind = Spin, .Ident = W::PropYScale_UserEnd, .Code = ChangePictures, .Left = 130, .Top = 154, .Width = 90, .Min = 0, .Max = 5000, .Decimals = 2},
    {.Name = "LB_Teile", .Kind = Label, .Caption = 5731, .Left = 24, .Top = 182},
    {.Name = "ED_Teile", .Kind = Spin, .Ident = W::PropYScale_StepValue, .Code = ChangePictures, .Left = 130, .Top = 178, .Width = 90, .Min = 0.1, .Max = 5000, .Decimals = 2},
    {.Name = "CBBreakC", .Kind = Check, .Ident = W::PropBreakCurve, .Code = ChangePictures, .Left = 8, .Top = 208, .Width = 18},
    {.Name = "LBBreak", .Kind = Label, .Caption = 5735, .Suffix = ":", .Left = 30, .Top = 210},
    {.Name = "EDBreakValue", .Kind = Spin, .Ident = W::PropBreakValue, .Code = ChangePictures, .Left = 30, .Top = 230, .Width = 80, .Min = 1, .Max = 65000},
    {.Name = "DRBreakTime", .Kind = Combo, .Code = ChangePictures, .Left = 116, .Top = 230, .Width = 130},
    {.Name = "CB_Hoehe", .Kind = Check, .Caption = 5732, .Ident = W::PropShowGelaendehoehe, .Code = ChangeRedraw, .Left = 8, .Top = 260, .Width = 290},
    {.Name = "CB_Maximum", .Kind = Check, .Caption = 3502, .Ident = W::PropShowMaximum, .Code = ChangeRedraw, .Left = 8, .Top = 282, .Width = 290},
    {.Name = "LB_FreeLineName", .Kind = Label, .Caption = 2051, .Suffix = ":", .Left = 8, .Top = 150},
    {.Name = "ED_FreeLineName", .Kind = Edit, .Code = ChangeRedraw, .Left = 110, .Top = 146, .Width = 188},
    {.Name = "LB_FreeLineValue", .Kind = Label, .Caption = 5734, .Suffix = ":", .Left = 8, .Top = 174},
    {.Name = "ED_FreeLineValue", .Kind = Spin, .Ident = FL::PropFixedValue, .Code = ChangePictures, .Left = 110, .Top = 170, .Width = 90, .Min = 0, .Max = 5000, .Decimals = 2},
    {.Name = "RBMM", .Kind = Radio, .Suffix = "mm", .Ident = LN::PropExtendedPen, .Code = ChangeRedraw, .Left = 8, .Top = 252, .Width = 60, .Value = 1},
    {.Name = "EdWidthHMM", .Kind = Spin, .Ident = LN::PropWidthHMM, .Code = ChangeRedraw, .Left = 70, .Top = 250, .Width = 80, .Min = 0.01, .Max = 50, .Decimals = 2, .Scale = 100},
    {.Name = "RBPixel", .Kind = Radio, .Caption = 2639, .Ident = LN::PropExtendedPen, .Code = ChangeRedraw, .Left = 160, .Top = 252, .Width = 60, .Value = 0},
    {.Name = "EdWidthPixel", .Kind = Spin, .Code = ChangeRedraw, .Left = 222, .Top = 250, .Width = 70, .Min = 1, .Max = 50},
    {.Name = "CB_AutoRefresh", .Kind = Check, .Caption = 5745, .Code = ChangePictures, .Left = 8, .Top = TabHeight + 10, .Width = 190},
};
// clang-format on

bool IsFreeLineRow(const TLogPageRow& row)
{
    // The position is searched once and kept for later calls. It gives the table order a meaning:
    // rows from LB_FreeLineName onwards belong to the free lines, so a new general row has to be
    // inserted before that one. CB_AutoRefresh stands last and is excluded by name.
    static const qsizetype first = [] {
        for (qsizetype i = 0; i < qsizetype(std::size(Rows)); ++i)
            if (qstrcmp(Rows[i].Name, FirstFreeLineRow) == 0)
                return i;
        return qsizetype(0);
    }();
    // Pointer subtraction works only if row refers to an element of Rows itself. A reference to a
    // copy would give a meaningless index.
    const qsizetype index = &row - Rows;
    return index >= first && qstrcmp(row.Name, "CB_AutoRefresh") != 0;
}

// The cast to QAbstractButton lets one function serve check boxes and radio buttons such as RBMM.
// A missing control counts as unchecked.
bool Checked(const TLogTablePage& page, const char* name)
{
    const auto* button = dynamic_cast<const QAbstractButton*>(page.Control(QString::fromLatin1(name)));
    return button && button->isChecked();
}

} // namespace TWFRMQVCTimeLineWizzardDetail

namespace QVW = TWFRMQVCTimeLineWizzardDetail;

TWFRM_QVC_TimeLine_Wizzard::TWFRM_QVC_TimeLine_Wizzard(QWidget* owner)
    : TLogTablePage(owner, QVW::Rows, 310, QVW::TabHeight + 40)
{
    QWidget* panel = FindFramePanel();
    FTabs = new TBorlexPageControl(panel);
    FTabs->setObjectName(u"PageControl"_s);
    FTabs->setGeometry(0, QVW::TabTop, 310, QVW::TabHeight);
    TBorlexTabSheet* general = FTabs->AddPage(LocalizedString(QVW::TextGeneral));
    general->setObjectName(u"Tab1"_s);
    TBorlexTabSheet* freeLines = FTabs->AddPage(LocalizedString(QVW::TextFreeLines));
    freeLines->setObjectName(u"Tab2"_s);
    // The table's controls go onto their tabs where they stand.
    for (const TLogPageRow& row : Rows())
        if (QWidget* control = Control(QString::fromLatin1(row.Name)); control && row.Top < QVW::TabHeight) {
            // In Qt, setParent moves a widget to the corner of its new parent and hides it. The
            // geometry is therefore saved before and set again after, and show is called
            // explicitly. The table's coordinates now count from the corner of the tab page.
            const QRect geometry = control->geometry();
            control->setParent(QVW::IsFreeLineRow(row) ? freeLines : general);
            control->setGeometry(geometry);
            control->show();
        }
    if (auto* edit = ControlAs<TBorlexButtonEdit>(u"ED_FreeLineName"_s))
        edit->Button()->setVisible(false);
    for (auto* spin : {ControlAs<TBorlexSpinEdit>(u"EdYVon"_s), ControlAs<TBorlexSpinEdit>(u"EdYBis"_s)})
        spin->SetIncrement(5);
    ControlAs<TBorlexSpinEdit>(u"ED_Teile"_s)->SetIncrement(0.5);
    ControlAs<TBorlexSpinEdit>(u"ED_FreeLineValue"_s)->SetIncrement(5);
    ControlAs<TBorlexSpinEdit>(u"EdWidthHMM"_s)->SetIncrement(0.1);
    // The item order is the key to the stored unit: TimeUnitItem and TimeUnitOfItem translate
    // between the index and the unit. An item inserted here alone would make the two disagree.
    auto* units = ControlAs<TBorlexComboBox>(u"DRBreakTime"_s);
    for (const uint16_t text : ChartSeriesPageRules::TimeUnitTextNumbers())
        units->addItem(LocalizedString(text));
    // Dates are chosen in a dialog and not parsed from typed text; HandleChange stores nothing for
    // these two rows. The ident tells EditDate which of the two dates to read and write.
    OpenOnEnter("EdVon", [this] { EditDate("EdVon", QVW::W::PropTimeScale_UserStart); });
    OpenOnEnter("EdBis", [this] { EditDate("EdBis", QVW::W::PropTimeScale_UserEnd); });

    FSBtn1 = new TBorlexSpeedButton(general);
    FSBtn1->setObjectName(u"SBtn1"_s);
    FSBtn1->BorlexSetup(230, 130, 0, 0, QVW::TextAutomaticValues, GlyphI_Refresh,
                        [this] { ApplicationRunGuarded([this] { TakeAutomaticScale(); }); });

    FCheckLBFreeLines = new QListWidget(freeLines);
    FCheckLBFreeLines->setObjectName(u"CheckLBFreeLines"_s);
    FCheckLBFreeLines->setGeometry(8, 8, 290, 130);
    // Picking a row loads that line into the fields. During setup the signal is ignored, because
    // SetupEdits selects the first row itself and calls ShowFreeLine when it is done.
    connect(FCheckLBFreeLines, &QListWidget::currentRowChanged, this, [this](int row) {
        ApplicationRunGuarded([this, row] {
            if (InSetup())
                return;
            ShowFreeLine(row);
            Report(QVW::ChangePictures);
        });
    });
    // Qt sends itemChanged for check states set by code as well. Without the two tests, filling
    // the list or showing a line would be stored and reported as if the user had ticked it.
    connect(FCheckLBFreeLines, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        ApplicationRunGuarded([this, item] {
            if (!InSetup() && !FShowingLine)
                FreeLineChecked(FCheckLBFreeLines->row(item));
        });
    });
    FColorBox = new TBorlexGDIComboBox(freeLines);
    FColorBox->setObjectName(u"ColorBox"_s);
    FColorBox->SetGDIStyle(sbsColor);
    FColorBox->setGeometry(8, 206, 140, 22);
    FColorBox->OnChange = [this] {
        ApplicationRunGuarded([this] {
            if (InSetup() || FShowingLine || !FCurrentLine)
                return;
            // The line takes the colour as a signed number and ShowFreeLine casts it back to
            // unsigned, so the bits survive the round trip.
            FCurrentLine->SetColor(int32_t(FColorBox->GDIColor()));
            Report(QVW::ChangeRedraw);
        });
    };
    FTypeBox = new TBorlexGDIComboBox(freeLines);
    FTypeBox->setObjectName(u"TypeBox"_s);
    FTypeBox->SetGDIStyle(sbsLine);
    FTypeBox->setGeometry(156, 206, 142, 22);
    FTypeBox->OnChange = [this] {
        ApplicationRunGuarded([this] {
            if (InSetup() || FShowingLine || !FCurrentLine)
                return;
            // The index of the chosen entry is itself the stored style, and ShowFreeLine selects
            // the entry by that number again.
            FCurrentLine->SetStyle(uint8_t(FTypeBox->GDIIndex()));
            Report(QVW::ChangeRedraw);
        });
    };

    // Placed on the panel and not on a tab, so it stays in reach whichever tab is open, like the
    // automatic refresh box beside it.
    FBtnRefresh = new TBorlexButton(panel);
    FBtnRefresh->setObjectName(u"Btn_Refresh"_s);
    FBtnRefresh->SetCaptionAndGlyph(QVW::TextRefresh, GlyphI_Refresh);
    FBtnRefresh->setGeometry(206, QVW::TabHeight + 8, 96, 25);
    connect(FBtnRefresh, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            // Reported whatever the automatic refresh says.
            const bool post = PostPropertyChange;
            // Forced on for this one call and then put back, so that a manual refresh does not
            // switch on reporting for later edits.
            PostPropertyChange = true;
            PropertyChange(QVW::ChangePictures);
            PostPropertyChange = post;
        });
    });
}

TWClass_QVC_TimeLine_Wizzard* TWFRM_QVC_TimeLine_Wizzard::Selector() const
{
    return dynamic_cast<TWClass_QVC_TimeLine_Wizzard*>(FPropBorlex);
}

// Qt gives -1 as the current row when nothing is selected, which the lower bound catches. The
// upper bound covers a row for which no series is known.
TWClass_WDTimeLineSerie* TWFRM_QVC_TimeLine_Wizzard::CurrentSerie() const
{
    const int row = FCheckLBFreeLines->currentRow();
    return row >= 0 && row < FFreeLineSeries.size()
               ? dynamic_cast<TWClass_WDTimeLineSerie*>(FFreeLineSeries[row])
               : nullptr;
}

// One null result covers a row outside the list, an entry that is no series and a series without a
// fixed line of this class, so callers need a single test.
TWClass_WDTimeLineFixedLine* TWFRM_QVC_TimeLine_Wizzard::FixedLineAt(int row) const
{
    auto* serie = row >= 0 && row < FFreeLineSeries.size()
                      ? dynamic_cast<TWClass_WDTimeLineSerie*>(FFreeLineSeries[row])
                      : nullptr;
    return serie ? dynamic_cast<TWClass_WDTimeLineFixedLine*>(serie->FixedLine()) : nullptr;
}

// Tells the table which object holds a row's property. General rows belong to the bound object,
// the fixed value to the fixed line of the current series, and the remaining free-line rows to the
// line that draws it. Idents are defined per class, so the wrong object would get an unrelated
// property set. The result is null when no line is available.
TW_Borlex* TWFRM_QVC_TimeLine_Wizzard::RowObjectFor(const TLogPageRow& row) const
{
    if (!QVW::IsFreeLineRow(row))
        return RowObject();
    if (row.Ident == QVW::FL::PropFixedValue) {
        const TWClass_WDTimeLineSerie* serie = CurrentSerie();
        return serie ? serie->FixedLine() : nullptr;
    }
    return FCurrentLine;
}

// The box is read again for each report, so the flag cannot be out of date. Callers store their
// value first; with the box off the value is kept and the refresh button reports later.
void TWFRM_QVC_TimeLine_Wizzard::Report(uint16_t code)
{
    PostPropertyChange = QVW::Checked(*this, "CB_AutoRefresh");
    PropertyChange(code);
}

void TWFRM_QVC_TimeLine_Wizzard::SetupEdits()
{
    TWClass_QVC_TimeLine_Wizzard* selector = Selector();
    if (!selector)
        return;
    {
        // Filling the list and selecting a row fires the signals connected in the constructor. The
        // guard makes their handlers return at once.
        const TSetupGuard guard(this);
        // Both boxes show the opposite of the stored flag: with TimeScale_Auto false the box for
        // an own time range is ticked, and with YScale_UserRange false the automatic scale is
        // ticked. HandleChange turns them round again when storing.
        ShowRowValue("CB_UserTimeRange", selector->TimeScale_Auto() ? 0 : 1);
        ShowRowValue("CB_AutoYScale", selector->YScale_UserRange() ? 0 : 1);
        ControlAs<TBorlexButtonEdit>(u"EdVon"_s)
            ->setText(Ext_DateTimeToStrLocal(selector->TimeScale_UserStart()));
        ControlAs<TBorlexButtonEdit>(u"EdBis"_s)
            ->setText(Ext_DateTimeToStrLocal(selector->TimeScale_UserEnd()));
        ControlAs<TBorlexComboBox>(u"DRBreakTime"_s)
            ->setCurrentIndex(ChartSeriesPageRules::TimeUnitItem(selector->BreakTime()));
        QStringList names;
        // Names and series are filled in step, so list row i and FFreeLineSeries[i] mean the same
        // series. This has to happen before the loop, which asks FixedLineAt for each check state.
        FFreeLineSeries.clear();
        selector->GetFreeLines(names, &FFreeLineSeries);
        FCheckLBFreeLines->clear();
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto* item = new QListWidgetItem(names[i], FCheckLBFreeLines);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const TWClass_WDTimeLineFixedLine* fixed = FixedLineAt(int(i));
            item->setCheckState(fixed && fixed->ShowLine() ? Qt::Checked : Qt::Unchecked);
        }
        // The pointer may still refer to a line of the selector shown before, so it is dropped
        // here and set again by ShowFreeLine.
        FCurrentLine = nullptr;
        if (!names.isEmpty())
            FCheckLBFreeLines->setCurrentRow(0);
    }
    // The base runs after a row is selected, because the fixed value is looked up through the
    // current series. FCurrentLine is still null at this point, so the pen fields get their values
    // from ShowFreeLine below.
    TLogTablePage::SetupEdits();
    ShowFreeLine(FCheckLBFreeLines->currentRow());
    PostPropertyChange = QVW::Checked(*this, "CB_AutoRefresh");
}

void TWFRM_QVC_TimeLine_Wizzard::ShowFreeLine(int row)
{
    const TSetupGuard guard(this);
    // Set for the whole time the controls are being filled. The handlers of the list and of the
    // colour and style boxes test it and write nothing back meanwhile.
    FShowingLine = true;
    const auto* serie = row >= 0 && row < FFreeLineSeries.size()
                            ? dynamic_cast<const TWClass_WDTimeLineSerie*>(FFreeLineSeries[row])
                            : nullptr;
    const TWClass_WDTimeLineFixedLine* fixed = FixedLineAt(row);
    if (fixed) {
        ShowRowValue("ED_FreeLineValue", fixed->FixedValue());
        FCheckLBFreeLines->item(row)->setCheckState(fixed->ShowLine() ? Qt::Checked : Qt::Unchecked);
        const TWClass_LegendMacros* macros = serie->LegendMacros();
        if (macros && macros->Count() > 0 && fixed->Line()) {
            // From here on the colour, style and width controls write to this line.
            FCurrentLine = fixed->Line();
            FColorBox->SetGDIColor(uint32_t(FCurrentLine->Color()));
            FTypeBox->SetGDIIndex(FCurrentLine->Style());
            // Both radio rows stand for the same property, with Value 1 and 0. They get the same
            // number, and the one whose Value equals it is the choice: an extended pen gives 1 and
            // so RBMM.
            ShowRowValue("RBMM", FCurrentLine->ExtendedPen() ? 1 : 0);
            ShowRowValue("RBPixel", FCurrentLine->ExtendedPen() ? 1 : 0);
            ShowRowValue("EdWidthHMM", FCurrentLine->WidthHMM());
            // The stored width is one less than the width shown: a stored 0 appears as 1, the
            // smallest number the field accepts. HandleChange turns the typed number back through
            // StoredPixelWidth.
            ShowRowValue("EdWidthPixel", FCurrentLine->Width() + 1);
            if (const TWClass_LegendMacro* first = macros->Macro(0))
                ControlAs<TBorlexButtonEdit>(u"ED_FreeLineName"_s)->setText(first->Macro());
        }
    } else {
        // An empty text says that there is no line, whereas 0 would be a valid value within the
        // range of this field.
        ControlAs<TBorlexSpinEdit>(u"ED_FreeLineValue"_s)->SetText(QString());
        ControlAs<TBorlexButtonEdit>(u"ED_FreeLineName"_s)->clear();
    }
    FShowingLine = false;
    // Comes last because the enabled states depend on the radio buttons set above.
    UpdateEnabled();
}

// Takes the row from the item that changed and not from the selection, since the ticked line need
// not be the current one.
void TWFRM_QVC_TimeLine_Wizzard::FreeLineChecked(int row)
{
    TWClass_WDTimeLineFixedLine* fixed = FixedLineAt(row);
    if (!fixed)
        return;
    fixed->SetPVBoolean(QVW::FL::PropShowLine, FCheckLBFreeLines->item(row)->checkState() == Qt::Checked);
    Report(QVW::ChangePictures);
}

void TWFRM_QVC_TimeLine_Wizzard::EditDate(const char* name, uint8_t ident)
{
    TWClass_QVC_TimeLine_Wizzard* selector = Selector();
    auto* edit = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name));
    // EdVon and EdBis are disabled while the own time range is off, so entering one of them must
    // not open the dialog then.
    if (InSetup() || !selector || !edit || !edit->isEnabled())
        return;
    // The variable carries the stored date into the dialog and the chosen one out of it. If the
    // dialog gives no result, neither the selector nor the field is touched. The dialog appears at
    // the lower left corner of the field.
    double value = selector->GetPVTDateTime(ident);
    if (!SelectDateTimeValue(value, edit->mapToGlobal(QPoint(0, edit->height()))))
        return;
    selector->SetPVTDateTime(ident, value);
    {
        const TSetupGuard guard(this);
        edit->setText(Ext_DateTimeToStrLocal(value));
    }
    Report(QVW::ChangePictures);
}

// Makes the limits in RT_YScaleVon and RT_YScaleBis the user's own scale, as a starting point for
// changes by hand.
void TWFRM_QVC_TimeLine_Wizzard::TakeAutomaticScale()
{
    TWClass_QVC_TimeLine_Wizzard* selector = Selector();
    if (InSetup() || !selector)
        return;
    selector->SetYScale_UserRange(true);
    selector->SetYScale_UserStart(selector->RT_YScaleVon);
    selector->SetYScale_UserEnd(selector->RT_YScaleBis);
    // The limits pass through the fields and are read back below. With two decimals 123.456
    // becomes 123.46, and 5200 ends at the field's maximum of 5000.
    ShowRowValue("EdYVon", selector->RT_YScaleVon);
    ShowRowValue("EdYBis", selector->RT_YScaleBis);
    // Stored as the fields show them (rounded to their decimals, within their range).
    selector->SetYScale_UserStart(ControlAs<TBorlexSpinEdit>(u"EdYVon"_s)->Value());
    selector->SetYScale_UserEnd(ControlAs<TBorlexSpinEdit>(u"EdYBis"_s)->Value());
    // The step is taken from its field too, so that the stored scale agrees with the page in all
    // three numbers.
    selector->SetYScale_StepValue(ControlAs<TBorlexSpinEdit>(u"ED_Teile"_s)->Value());
    Report(QVW::ChangePictures);
}

// Tells rows apart by name, because several have no ident. A branch that stores a value runs on to
// the Report at the end, false leaves storing to the table, and an early true means that nothing
// is left to do.
bool TWFRM_QVC_TimeLine_Wizzard::HandleChange(const TLogPageRow& row, TW_Borlex& object)
{
    TWClass_QVC_TimeLine_Wizzard* selector = Selector();
    const QString name = QString::fromLatin1(row.Name);
    if (!selector)
        return true;
    if (name == u"CB_AutoRefresh"_s) {
        PostPropertyChange = QVW::Checked(*this, row.Name);
        // Ticking the box reports at once, which catches up with edits stored while it was off.
        // Unticking it merely stops further reports.
        if (PostPropertyChange)
            PropertyChange(row.Code);
        return true;
    }
    if (name == u"CB_UserTimeRange"_s)
        selector->SetTimeScale_Auto(!QVW::Checked(*this, row.Name));
    else if (name == u"CB_AutoYScale"_s)
        selector->SetYScale_UserRange(!QVW::Checked(*this, row.Name));
    else if (name == u"DRBreakTime"_s)
        selector->SetBreakTime(TTimeRange(
            ChartSeriesPageRules::TimeUnitOfItem(ControlAs<TBorlexComboBox>(name)->currentIndex())));
    else if (name == u"ED_FreeLineName"_s) {
        // The name is kept in the first legend macro of the series, which is where ShowFreeLine
        // reads it from, and not in the line itself.
        TWClass_WDTimeLineSerie* serie = CurrentSerie();
        TWClass_LegendMacros* macros = serie ? serie->LegendMacros() : nullptr;
        TWClass_LegendMacro* first = macros && macros->Count() > 0 ? macros->Macro(0) : nullptr;
        if (first)
            first->SetMacro(ControlAs<TBorlexButtonEdit>(name)->text());
    } else if (name == u"EdWidthPixel"_s) {
        double pixels = 0;
        if (!FCurrentLine)
            return true;
        if (!TypedSpinValue(row, pixels)) {
            // The field has no property of its own to fall back on: it shows the stored width.
            ShowRowValue(row, FCurrentLine->Width() + 1);
            return true;
        }
        // The typed number is brought into stored form before the comparison, so retyping the
        // width already shown reports nothing.
        const int32_t stored = ChartSeriesPageRules::StoredPixelWidth(int(pixels));
        if (stored == FCurrentLine->Width())
            return true;
        FCurrentLine->SetWidth(uint8_t(stored));
    } else if (row.Ident != 0 && (&object != selector || !QVW::IsFreeLineRow(row)))
        // The plain rows are stored as the table says; UpdateEnabled has set whether the change
        // is reported.
        return false;
    else
        return true;
    Report(row.Code);
    return true;
}

// Enables fields according to the boxes they depend on. It reads the controls and not the
// selector, so it has to run after they have been filled.
void TWFRM_QVC_TimeLine_Wizzard::UpdateEnabled()
{
    // Set here as well, because rows that the table stores itself do not pass through Report.
    PostPropertyChange = QVW::Checked(*this, "CB_AutoRefresh");
    const bool window = QVW::Checked(*this, "CB_UserTimeRange");
    EnableRows({"LBStartDate", "EdVon", "LBEndDate", "EdBis"}, window);
    // The box means automatic, so the limits, the step and the button that fills them are open
    // while it is unticked.
    const bool userScale = !QVW::Checked(*this, "CB_AutoYScale");
    EnableRows({"LB_YVon", "EdYVon", "LB_YBis", "EdYBis", "LB_Teile", "ED_Teile"}, userScale);
    FSBtn1->setEnabled(userScale);
    const bool breaks = QVW::Checked(*this, "CBBreakC");
    EnableRows({"EDBreakValue", "DRBreakTime"}, breaks);
    const bool lines = FCheckLBFreeLines->count() > 0;
    EnableRows({"LB_FreeLineName", "ED_FreeLineName", "LB_FreeLineValue", "ED_FreeLineValue"}, lines);
    // One width field is open at a time: millimetres while RBMM is ticked, pixels otherwise.
    const bool millimetres = QVW::Checked(*this, "RBMM");
    EnableRows({"EdWidthHMM"}, millimetres);
    EnableRows({"EdWidthPixel"}, !millimetres);
    FTabs->setTabText(0, LocalizedString(QVW::TextGeneral));
    FTabs->setTabText(1, LocalizedString(QVW::TextFreeLines));
}
