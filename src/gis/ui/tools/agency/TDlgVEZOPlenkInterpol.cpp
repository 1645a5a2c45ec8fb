/*
 * Lets the user calculate a groundwater level figure from measurement points selected in the map,
 * in one of three modes, and save it to the database. The window holds only widgets; rows, mode,
 * result and refusals live in FTool, and the methods here pass input to it and redraw from it.
 * SetupEdits binds a map and reads its selection into FTool, a calculation changes FTool's result,
 * and Save writes it out. Grid row i always stands for FTool.Rows()[i], so whatever changes the
 * rows has to be followed by ShowRows before the user edits a tick. The window is hidden, not
 * destroyed, by its own buttons, so its state carries over to the next showing.
 */
#include "gis/ui/tools/agency/TDlgVEZOPlenkInterpol.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/ui/tools/agency/TFrmExcludeDays.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexDateEdit.h"
#include "objects/TObjectDatabaseAccess.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QScopeGuard>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOPlenkInterpolDetail {

// Resource ids, turned into text at run time by LocalizedString or handed to MessageBoxRes. Some
// serve in two places, so a changed id shows up in both: TextCalculateZeMHGW is window title and
// button text of its mode, TextCaption is the mode box's hint and goes with two of the messages.
constexpr uint16_t TextModeHGW = 12580;
constexpr uint16_t TextModeAGW = 12581;
constexpr uint16_t TextModeZeMHGW = 12582;
constexpr uint16_t TextCalculatePeriod = 12583;
constexpr uint16_t TextYearly = 12584;
constexpr uint16_t TextExcludeIntervals = 12585;
constexpr uint16_t TextCalculateAGW = 12586;
constexpr uint16_t TextCalculateZeMHGW = 12587;
constexpr uint16_t TextRowCount = 12588;
constexpr uint16_t TextCaption = 12589;
constexpr uint16_t TextNoObject = 12590;
constexpr uint16_t TextNoStart = 12591;
constexpr uint16_t TextNoEnd = 12592;
constexpr uint16_t TextEndBeforeStart = 12593;
constexpr uint16_t TextWarning = 12594;
constexpr uint16_t TextTitleHGW = 12595;
constexpr uint16_t TextDescriptionHGW = 12596;
constexpr uint16_t TextDescriptionAGW = 12597;
constexpr uint16_t TextDescriptionZeMHGW = 12598;
constexpr uint16_t TextExtrapolated = 12599;
constexpr uint16_t TextCalculationData = 12600;
constexpr uint16_t TextTimePeriod = 12601;
constexpr uint16_t TextChooseLayer = 12602;
constexpr uint16_t TextYearlyHint = 12604;
constexpr uint16_t TextExcludeHint = 12210; // "Enter up to 5 periods here that are to be left out ..."
constexpr uint16_t TextOKHint = 12606;
constexpr uint16_t TextCloseOptionsHint = 3717; // "Hide"
constexpr uint16_t TextCancelHint = 11722; // "Closes the window."
constexpr uint16_t TextResult = 1749;
constexpr uint16_t TextOptions = 1367;
constexpr uint16_t TextCenter = 5056;
constexpr uint16_t TextMeasurementPoints = 2379;
constexpr uint16_t TextDate = 2053;
constexpr uint16_t TextValue = 5734;
constexpr uint16_t TextStart = 2367;
constexpr uint16_t TextEnd = 2941;
constexpr uint16_t TextCount = 3404;
constexpr uint16_t TextOK = 1559;
constexpr uint16_t TextCancel = 1560;

// The parent owns the button. Auto-default is switched off because Qt would otherwise let Enter,
// pressed in a field of a dialog, click a button; here that could start a calculation or a save by
// accident.
TBorlexButton* Button(QWidget* parent, const QString& name, const QString& text, uint16_t hint, int32_t glyph)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(LocalizedString(hint));
    button->setIcon(GlyphButtonIcon(glyph));
    button->setAutoDefault(false);
    return button;
}

// The object name is set on the labels as on the other widgets, so that they can be found by name
// with findChild. The parent owns the label.
QLabel* Label(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace TDlgVEZOPlenkInterpolDetail

// Builds the widgets first and connects the signals last. Filling the mode box already changes its
// current index from -1 to 0, and with an earlier connection ModeChanged would run while the grid,
// the labels and the buttons it touches are still unset.
TDlgVEZOPlenkInterpol::TDlgVEZOPlenkInterpol(QWidget* parent) : TVEZOMapToolDlg(parent)
{
    using namespace TDlgVEZOPlenkInterpolDetail;
    setObjectName(u"DlgVEZOPlenkInterpol"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);

    auto* plot = new QHBoxLayout;
    LabKennung = Label(this, u"LabKennung"_s);
    LabCenter = Label(this, u"LabCenter"_s);
    plot->addWidget(LabKennung);
    plot->addStretch();
    plot->addWidget(LabCenter);
    layout->addLayout(plot);

    CmB_Modus = new QComboBox(this);
    CmB_Modus->setObjectName(u"CmB_Modus"_s);
    // The order is binding: ModeChanged casts the index of the box straight to TMode, so an entry
    // added or moved here needs the same change in the enum and in the three text tables there.
    CmB_Modus->addItems({LocalizedString(TextModeHGW), LocalizedString(TextModeAGW),
                         LocalizedString(TextModeZeMHGW)});
    CmB_Modus->setToolTip(LocalizedString(TextCaption));
    layout->addWidget(CmB_Modus);

    GroupData = new QGroupBox(LocalizedString(TextCalculationData), this);
    GroupData->setObjectName(u"GroupData"_s);
    auto* data = new QVBoxLayout(GroupData);
    LabDescription = Label(GroupData, u"LabDescription"_s);
    LabDescription->setWordWrap(true);
    data->addWidget(LabDescription);
    auto* period = new QHBoxLayout;
    LabPeriod = Label(GroupData, u"LabPeriod"_s, LocalizedString(TextTimePeriod) + u':');
    MEdDate = new TBorlexDateEdit(GroupData);
    MEdDate->setObjectName(u"MEdDate"_s);
    MEdDate->setToolTip(LocalizedString(TextStart));
    MEdToDate = new TBorlexDateEdit(GroupData);
    MEdToDate->setObjectName(u"MEdToDate"_s);
    MEdToDate->setToolTip(LocalizedString(TextEnd));
    LabPeriod->setBuddy(MEdDate);
    CmBYear = new QComboBox(GroupData);
    CmBYear->setObjectName(u"CmBYear"_s);
    CmBYear->setToolTip(LocalizedString(TextTimePeriod));
    period->addWidget(LabPeriod);
    period->addWidget(MEdDate);
    period->addWidget(MEdToDate);
    period->addWidget(CmBYear);
    period->addStretch();
    data->addLayout(period);

    FValueGrid = new TBorlexCxTreeList(GroupData);
    // Column 0 carries the check box of the row. The order of the eight columns is repeated by the
    // cells in ShowRows, and ShowResult writes columns 2, 3 and 4 by number, so a column inserted
    // here shifts both.
    FValueGrid->setObjectName(u"FValueGrid"_s);
    FValueGrid->setRootIsDecorated(false);
    FValueGrid->AddColumn(LocalizedString(TextMeasurementPoints), 120);
    FValueGrid->AddColumn(LocalizedString(TextDate), 60);
    FValueGrid->AddColumn(LocalizedString(TextValue), 50);
    FValueGrid->AddColumn(LocalizedString(TextDate), 60);
    FValueGrid->AddColumn(LocalizedString(TextValue), 50);
    FValueGrid->AddColumn(LocalizedString(TextStart), 60);
    FValueGrid->AddColumn(LocalizedString(TextEnd), 60);
    FValueGrid->AddColumn(LocalizedString(TextCount), 40);
    data->addWidget(FValueGrid);

    auto* calculate = new QHBoxLayout;
    // Its hint is the mode's description (ModeChanged).
    Btn_Calculate = Button(GroupData, u"Btn_Calculate"_s, LocalizedString(TextCalculatePeriod),
                           TextDescriptionHGW, GlyphI_Calculate);
    Btn_AutoCalc =
        Button(GroupData, u"Btn_AutoCalc"_s, LocalizedString(TextYearly), TextYearlyHint, GlyphI_DateTime);
    Btn_ExcludeIntervals = Button(GroupData, u"Btn_ExcludeIntervals"_s, LocalizedString(TextExcludeIntervals),
                                  TextExcludeHint, GlyphI_FilterDelete);
    calculate->addWidget(Btn_Calculate);
    calculate->addWidget(Btn_AutoCalc);
    calculate->addWidget(Btn_ExcludeIntervals);
    calculate->addStretch();
    data->addLayout(calculate);
    layout->addWidget(GroupData);

    auto* resultGroup = new QGroupBox(LocalizedString(TextResult), this);
    resultGroup->setObjectName(u"GroupResult"_s);
    auto* result = new QHBoxLayout(resultGroup);
    LabResult = Label(resultGroup, u"LabResult"_s);
    PanResult = Label(resultGroup, u"PanResult"_s);
    PanResult->setFrameShape(QFrame::Panel);
    PanResult->setFrameShadow(QFrame::Sunken);
    PanResult->setMinimumWidth(70);
    PanResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabExtrapoliert = Label(resultGroup, u"LabExtrapoliert"_s);
    LabExtrapoliert->setStyleSheet(u"color: red"_s);
    result->addWidget(LabResult, 1);
    result->addWidget(PanResult);
    result->addWidget(LabExtrapoliert);
    layout->addWidget(resultGroup);

    // The link leads nowhere; its href only makes the label emit linkActivated, which opens or
    // closes the settings part.
    LB_Options = Label(this, u"LB_Options"_s, u"<a href=\"options\">%1</a>"_s.arg(LocalizedString(TextOptions)));
    LB_Options->setToolTip(LocalizedString(TextChooseLayer));
    layout->addWidget(LB_Options);
    Panel_Config = new QWidget(this);
    Panel_Config->setObjectName(u"Panel_Config"_s);
    auto* config = new QGridLayout(Panel_Config);
    config->setContentsMargins(0, 0, 0, 0);
    auto* layerLabel = Label(Panel_Config, u"LabLayer"_s, LocalizedString(TextChooseLayer));
    CB_VectorLayers = new QComboBox(Panel_Config);
    CB_VectorLayers->setObjectName(u"CB_VectorLayers"_s);
    CB_VectorLayers->setToolTip(LocalizedString(TextChooseLayer));
    layerLabel->setBuddy(CB_VectorLayers);
    Btn_CloseOptions =
        Button(Panel_Config, u"Btn_CloseOptions"_s, u"<<"_s, TextCloseOptionsHint, GlyphI_MouseArrow);
    config->addWidget(layerLabel, 0, 0, 1, 2);
    config->addWidget(CB_VectorLayers, 1, 0);
    config->addWidget(Btn_CloseOptions, 1, 1);
    layout->addWidget(Panel_Config);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Btn_OK = Button(this, u"Btn_OK"_s, LocalizedString(TextOK), TextOKHint, GlyphI_OK);
    Btn_Cancel = Button(this, u"Btn_Cancel"_s, LocalizedString(TextCancel), TextCancelHint, GlyphI_CancelWork);
    buttons->addWidget(Btn_OK);
    buttons->addWidget(Btn_Cancel);
    layout->addLayout(buttons);

    // currentIndexChanged also fires when code sets the mode, so window and FTool follow in either
    // case. The year box below uses activated instead, which only the user triggers; refilling the
    // year list in ShowRows therefore never overwrites the typed dates.
    connect(CmB_Modus, &QComboBox::currentIndexChanged, this, [this] { ApplicationRunGuarded([this] { ModeChanged(); }); });
    connect(CmBYear, &QComboBox::activated, this, [this] { YearChosen(); });
    connect(FValueGrid, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { ItemChanged(item, column); });
    connect(Btn_Calculate, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { Calculate(); }); });
    connect(Btn_AutoCalc, &QAbstractButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { CalculateYearly(); }); });
    connect(Btn_ExcludeIntervals, &QAbstractButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { EditExcludeIntervals(); }); });
    connect(Btn_OK, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { Save(); }); });
    connect(Btn_Cancel, &QAbstractButton::clicked, this, [this] { hide(); });
    connect(LB_Options, &QLabel::linkActivated, this, [this] { SetOptionsVisible(!Panel_Config->isVisible()); });
    connect(Btn_CloseOptions, &QAbstractButton::clicked, this, [this] { SetOptionsVisible(false); });
    connect(CB_VectorLayers, &QComboBox::activated, this,
            [this] { ApplicationRunGuarded([this] { MapSelectionChanged(); }); });

    // The settings part is collapsed at creation.
    Panel_Config->setVisible(false);
    // Brings titles, visible fields and FTool's mode in line with the first entry, since no signal
    // was connected when the box was filled.
    ModeChanged();
}

TDlgVEZOPlenkInterpol::~TDlgVEZOPlenkInterpol() = default;

// Call this before the window is shown for a map. Without a map the layer list is left empty and
// the selection is not read; emptying the rows is the job of ForgetMap.
void TDlgVEZOPlenkInterpol::SetupEdits(TWClass_VEZO_Map* map)
{
    FBorlexMap = map;
    {
        const QSignalBlocker blocker(CB_VectorLayers);
        CB_VectorLayers->clear();
        if (map) {
            const QStringList names = TVEZOPlenkInterpol::InformationLayerNames(*map);
            CB_VectorLayers->addItems(names);
            // indexOf gives -1 when the stored layer is not in this map. The box then shows no
            // choice, its text is empty, and hideEvent leaves the stored name alone until the user
            // picks a layer.
            CB_VectorLayers->setCurrentIndex(int(names.indexOf(TVEZOPlenkInterpol::StoredInformationLayer(names))));
        }
    }
    // The selection is read even before the window first shows.
    FInSetup = true;
    // FInSetup lets MapSelectionChanged past its visibility test. The guard resets it even if
    // reading the selection throws; left set, a hidden window would go on reading every later
    // selection.
    const auto done = qScopeGuard([this] { FInSetup = false; });
    MapSelectionChanged();
}

// To be called before the map goes away, as the window keeps a plain pointer to it. Afterwards
// MapSelectionChanged and Save return early, and the rows and the polygon of the old map are gone
// from FTool.
void TDlgVEZOPlenkInterpol::ForgetMap()
{
    FBorlexMap = nullptr;
    FTool.SetPoints({}, {});
    FTool.SetPolygon(QString(), 0, 0);
    ShowRows();
}

// Takes the map's selected objects into FTool and redraws. A hidden window ignores selection
// changes, which spares the work while nobody sees it; SetupEdits makes up for that by reading the
// selection itself.
void TDlgVEZOPlenkInterpol::MapSelectionChanged()
{
    using namespace TDlgVEZOPlenkInterpolDetail;
    if (!FBorlexMap || (!isVisible() && !FInSetup))
        return;
    TWClass_Database* database = FBorlexMap->Database();
    // The map may have no database; FTool then gets a null pointer and has to cope with it.
    FTool.TakeMapSelection(*FBorlexMap, CB_VectorLayers->currentText(),
                           database ? database->WDODatabase() : nullptr);
    LabKennung->setText(FTool.PolygonKennung());
    // An empty InvID stands for no polygon, so there is no centroid to show and the text of an
    // earlier one must go.
    if (FTool.PolygonInvID().isEmpty())
        LabCenter->clear();
    else
        LabCenter->setText(LocalizedString(TextCenter) + u": "_s + Ext_FloatToStrFixed(FTool.Centroid().X, 2) +
                           u'/' + Ext_FloatToStrFixed(FTool.Centroid().Y, 2));
    ShowRows();
}

// Rebuilds the grid and the year list from FTool, then the result. An item belongs to the grid
// from its construction on, so each setText and setCheckState would emit itemChanged and run
// ItemChanged in the middle of the loop; the blocker prevents that.
void TDlgVEZOPlenkInterpol::ShowRows()
{
    const QSignalBlocker blocker(FValueGrid);
    FValueGrid->clear();
    for (const TVEZOPlenkInterpol::TRow& row : FTool.Rows()) {
        auto* item = new QTreeWidgetItem(FValueGrid);
        const QString cells[] = {row.Name,       row.Date,  row.Value, row.PeriodDate,
                                 row.PeriodValue, row.Start, row.End,   row.Count};
        for (int column = 0; column < 8; ++column)
            item->setText(column, cells[column]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
    }
    const QStringList years = [this] {
        QStringList list;
        for (int year : FTool.YearList())
            list.append(QString::number(year));
        return list;
    }();
    CmBYear->clear();
    CmBYear->addItems(years);
    // Adding items to an empty combo box selects the first one. Clearing the choice avoids the
    // impression that the dates beside it belong to that year.
    CmBYear->setCurrentIndex(-1);
    ShowResult();
}

// Refreshes cells in place instead of rebuilding them, so scroll position and current row survive
// a calculation. When called from ShowRows the signals are already blocked; the inner blocker
// restores that state on leaving, so nesting is harmless.
void TDlgVEZOPlenkInterpol::ShowResult()
{
    using namespace TDlgVEZOPlenkInterpolDetail;
    // The period cells the calculation filled.
    const QSignalBlocker blocker(FValueGrid);
    // The second bound keeps the index valid if FTool holds fewer rows than the grid shows.
    for (int i = 0; i < FValueGrid->topLevelItemCount() && i < int(FTool.Rows().size()); ++i) {
        FValueGrid->topLevelItem(i)->setText(3, FTool.Rows()[i].PeriodDate);
        FValueGrid->topLevelItem(i)->setText(4, FTool.Rows()[i].PeriodValue);
        FValueGrid->topLevelItem(i)->setText(2, FTool.Rows()[i].Value);
    }
    // No result gives an empty field, which keeps it apart from a calculated 0.
    PanResult->setText(FTool.Result() ? Ext_FloatToStrFixed(*FTool.Result(), 2) : QString());
    LabExtrapoliert->setText(FTool.Extrapolated() ? LocalizedString(TextExtrapolated) : QString());
    LabResult->setText(FTool.ResultLabel());
    LabResult->setStyleSheet(FTool.ResultFailed() ? u"color: red"_s : QString());
    Btn_OK->setEnabled(FTool.CanSave());
}

// Carries a tick over to FTool by row position. Changes in other columns are text only and are
// passed over; nothing is recalculated here, so the shown result stays as it is.
void TDlgVEZOPlenkInterpol::ItemChanged(QTreeWidgetItem* item, int column)
{
    const int row = FValueGrid->indexOfTopLevelItem(item);
    if (column == 0 && row >= 0 && row < int(FTool.Rows().size()))
        FTool.Rows()[row].Checked = item->checkState(0) == Qt::Checked;
}

void TDlgVEZOPlenkInterpol::ModeChanged()
{
    using namespace TDlgVEZOPlenkInterpolDetail;
    // A box without a choice has index -1, which max turns into 0, the first mode. The value also
    // indexes the three tables below: index 1 gives the title TextModeAGW, the description
    // TextDescriptionAGW and the button text TextCalculateAGW.
    const auto mode = static_cast<TVEZOPlenkInterpol::TMode>(std::max(0, CmB_Modus->currentIndex()));
    FTool.SetMode(mode);
    const bool hgw = mode == TVEZOPlenkInterpol::ModeHGW;
    const uint16_t titles[] = {TextTitleHGW, TextModeAGW, TextCalculateZeMHGW};
    const uint16_t descriptions[] = {TextDescriptionHGW, TextDescriptionAGW, TextDescriptionZeMHGW};
    const uint16_t buttons[] = {TextCalculatePeriod, TextCalculateAGW, TextCalculateZeMHGW};
    setWindowTitle(LocalizedString(titles[mode]));
    LabDescription->setText(LocalizedString(descriptions[mode]));
    Btn_Calculate->setText(LocalizedString(buttons[mode]));
    Btn_Calculate->setToolTip(LocalizedString(descriptions[mode]));
    // Dates, years and the yearly button show only in ModeHGW. The date fields keep their values
    // while hidden, and Calculate still hands them over in ModeAGW.
    LabPeriod->setVisible(hgw);
    MEdDate->setVisible(hgw);
    MEdToDate->setVisible(hgw);
    CmBYear->setVisible(hgw);
    Btn_AutoCalc->setVisible(hgw);
    Btn_ExcludeIntervals->setVisible(mode == TVEZOPlenkInterpol::ModeZeMHGW);
    // Comes after SetMode, because the rows are read from FTool and should be those of the new
    // mode.
    ShowRows();
}

// Only fills the two date fields; the user still starts the calculation. Choosing 2019 sets 1
// January 2019 and 31 December 2019, both at 0:00. Text that is no number gives 0 from toInt and
// leaves the dates alone.
void TDlgVEZOPlenkInterpol::YearChosen()
{
    const int year = CmBYear->currentText().toInt();
    if (year <= 0)
        return;
    double start = 0;
    double end = 0;
    Ext_EncodeDateTime(year, 1, 1, 0, 0, 0, 0, start);
    Ext_EncodeDateTime(year, 12, 31, 0, 0, 0, 0, end);
    MEdDate->SetValue(start);
    MEdToDate->SetValue(end);
}

// Turns a refusal of FTool into a message and puts the focus where the user can mend it. True
// means that the calculation was carried out, not that it found a result; CalculateYearly tests
// for that separately.
bool TDlgVEZOPlenkInterpol::Accepted(TVEZOPlenkInterpol::TRefusal refusal)
{
    using namespace TDlgVEZOPlenkInterpolDetail;
    switch (refusal) {
    case TVEZOPlenkInterpol::RefusedNone:
        return true;
    case TVEZOPlenkInterpol::RefusedRowCount:
        MessageBoxRes(TextRowCount, TextCaption, mtInformation);
        FValueGrid->setFocus();
        return false;
    case TVEZOPlenkInterpol::RefusedNoStart:
        MessageBoxRes(TextNoStart, TextWarning, mtWarning);
        MEdDate->setFocus();
        return false;
    case TVEZOPlenkInterpol::RefusedNoEnd:
        MessageBoxRes(TextNoEnd, TextWarning, mtWarning);
        MEdToDate->setFocus();
        return false;
    case TVEZOPlenkInterpol::RefusedEndBeforeStart:
        MessageBoxRes(TextEndBeforeStart, TextWarning, mtWarning);
        MEdToDate->setFocus();
        return false;
    }
    // Reached only by a value outside the listed ones, which counts as refused, without a message.
    return false;
}

void TDlgVEZOPlenkInterpol::Calculate()
{
    // The typed dates count even when the editor was not left.
    MEdDate->ValidateSilently();
    MEdToDate->ValidateSilently();
    // A calculation that raises leaves no result of an earlier one.
    const auto shown = qScopeGuard([this] { ShowResult(); });
    // The answer of Accepted is not needed here: the message has been shown by then, and the guard
    // refreshes the display in either case. As the guard runs on leaving, the display changes only
    // after the message is closed.
    switch (FTool.Mode()) {
    case TVEZOPlenkInterpol::ModeHGW:
        Accepted(FTool.CalculatePeriod(MEdDate->GetValue(), MEdToDate->GetValue()));
        break;
    case TVEZOPlenkInterpol::ModeAGW:
        Accepted(FTool.CalculateCurrent(MEdDate->GetValue(), MEdToDate->GetValue()));
        break;
    case TVEZOPlenkInterpol::ModeZeMHGW:
        Accepted(FTool.CalculateZeMHGW());
        break;
    }
}

void TDlgVEZOPlenkInterpol::CalculateYearly()
{
    const auto shown = qScopeGuard([this] { ShowResult(); });
    // The period belonging to the result is put into the date fields, so the user sees which one
    // it was. If refused or without a result, the typed dates stay.
    if (Accepted(FTool.CalculateYearly()) && FTool.Result()) {
        MEdDate->SetValue(FTool.PeriodStart());
        MEdToDate->SetValue(FTool.PeriodEnd());
    }
}

void TDlgVEZOPlenkInterpol::EditExcludeIntervals()
{
    // The periods are applied whatever way the editor was left, as its outcome is not asked for.
    // The full ShowRows follows because applying them may alter more than the cells ShowResult
    // refreshes.
    EditExcludeDays(this, FTool.ExcludeDates());
    FTool.ApplyExcludeDates();
    ShowRows();
}

void TDlgVEZOPlenkInterpol::Save()
{
    using namespace TDlgVEZOPlenkInterpolDetail;
    TWClass_Database* database = FBorlexMap ? FBorlexMap->Database() : nullptr;
    // OK is normally disabled without a result, but the map or its database can be missing by now,
    // so both are tested again before access is built on the dereferenced database.
    if (!FTool.CanSave() || !database)
        return;
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    // A false answer keeps the window open with its result, so the user can change the selection
    // and try again. An exception also leaves before hide, with the same effect.
    if (!FTool.Save(access)) {
        MessageBoxRes(TextNoObject, TextCaption, mtInformation);
        return;
    }
    hide();
}

void TDlgVEZOPlenkInterpol::SetOptionsVisible(bool visible)
{
    Panel_Config->setVisible(visible);
    // Without this the window would keep its height and leave a gap when the settings part is
    // folded away.
    adjustSize();
}

void TDlgVEZOPlenkInterpol::hideEvent(QHideEvent* event)
{
    // Spontaneous events come from the window system, for instance on minimizing, and do not end
    // the work with the window. Hiding by OK or Cancel does, so the chosen layer is remembered in
    // both cases, even when nothing was saved.
    if (!event->spontaneous() && CB_VectorLayers->currentIndex() >= 0)
        TVEZOPlenkInterpol::StoreInformationLayer(CB_VectorLayers->currentText());
    TVEZOMapToolDlg::hideEvent(event);
}
