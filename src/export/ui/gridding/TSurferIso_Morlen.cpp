/*
 * Builds the isoline window and carries values between its controls and a TSurferIsoLineRun, which
 * does the computing. AcceptWOMClass has to come first: it reads the tree node, creates the run
 * and lets ShowRun fill the controls. From then on a change of month or year goes through
 * MonthChanged, which hands the input to the run and shows what the run derives from it. OKClick
 * collects the label settings, the ticked calculations and the method, starts the run and, if that
 * succeeds, shows the protocol and closes the window. Without a run the handlers return at once.
 */
#include "export/ui/gridding/TSurferIso_Morlen.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "export/gridding/TW_SurferIsoLine.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TSurferIsoMorlenDetail {

// The texts of the window that the network's users know in German only.
constexpr uint16_t TextTab = 12090;
constexpr uint16_t TextMonth = 12091;
constexpr uint16_t TextPrompt = 12092;
constexpr uint16_t TextLabels = 12093;
constexpr uint16_t TextMethodHint = 12094;
constexpr uint16_t TextProtocolCaption = 12095;
constexpr uint16_t TextProtocolHeader = 12096;
// The position in this list is the number OKClick hands to the run as Algorithm, so the order of
// the texts must not change on its own.
constexpr uint16_t TextMethods[] = {12097, 12098, 12099, 12100, 12101, 12102, 12103};
// Heads of the three label columns, in the order of the second index of FLabelSpins.
constexpr uint16_t TextLabelHeads[] = {12104, 12105, 12106};
constexpr uint16_t TextErrorCaption = 7270;
constexpr uint16_t TextQueryCaption = 7591;

// A static inside the function is built at the first call, so a reader can be set during program
// start whatever the order of static initialisation. Until one is set it stays empty, which
// AcceptWOMClass checks.
TSurferIsoNodeReader& IsoNodeReader()
{
    static TSurferIsoNodeReader reader;
    return reader;
}

// A default QDate is invalid, which AcceptWOMClass takes as the sign to use the system date.
QDate& FixedToday()
{
    static QDate today;
    return today;
}

// Shows one frame coordinate. The wide range is needed because a spin box clips values to its
// range, by default 0 to 99.99. The single decimal concerns the display: 3512345.67 appears as
// 3512345.7, and OKClick does not read the value back.
QDoubleSpinBox* FrameEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QDoubleSpinBox(parent);
    edit->setObjectName(name);
    edit->setRange(-1.0e12, 1.0e12);
    edit->setDecimals(1);
    edit->setReadOnly(true);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return edit;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

// A button text may mark its shortcut key with an ampersand, which a tool tip would not interpret,
// so "&Help" becomes "Help" there.
QPushButton* IsoButton(QWidget* parent, const QString& name, uint16_t text, int32_t glyph)
{
    auto* button = new QPushButton(LocalizedString(text), parent);
    button->setObjectName(name);
    button->setToolTip(LocalizedString(text).remove(u'&'));
    button->setIcon(GlyphButtonIcon(glyph));
    return button;
}

} // namespace TSurferIsoMorlenDetail

using namespace TSurferIsoMorlenDetail;

// Returns the reader set before, so that a caller can put it back later.
TSurferIsoNodeReader TSurferIso_Morlen::SetNodeReader(TSurferIsoNodeReader reader)
{
    return std::exchange(IsoNodeReader(), std::move(reader));
}

// An invalid date brings back the system date. A window already open keeps its preset, as the day
// is read in AcceptWOMClass.
void TSurferIso_Morlen::SetToday(const QDate& today)
{
    FixedToday() = today;
}

TSurferIso_Morlen::TSurferIso_Morlen(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"TSurferIso_Morlen"_s);
    setWindowTitle(LocalizedString(7273));
    auto* layout = new QVBoxLayout(this);

    FLBHelp = new QLabel(LocalizedString(6079), this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    layout->addWidget(FLBHelp);

    FPgCIsoline = new QTabWidget(this);
    FPgCIsoline->setObjectName(u"PgCIsoline"_s);
    auto* page = new QWidget(FPgCIsoline);
    page->setObjectName(u"TbSMonth"_s);
    FPgCIsoline->addTab(page, LocalizedString(TextTab));
    auto* pageLayout = new QVBoxLayout(page);

    auto* prompt = new QLabel(LocalizedString(TextPrompt), page);
    prompt->setObjectName(u"Label1"_s);
    prompt->setWordWrap(true);
    pageLayout->addWidget(prompt);
    auto* monthRow = new QHBoxLayout();
    auto* monthLabel = new QLabel(LocalizedString(TextMonth), page);
    monthLabel->setObjectName(u"P4_LabMonth"_s);
    monthRow->addWidget(monthLabel);
    FCmBMonth = new QComboBox(page);
    FCmBMonth->setObjectName(u"P4_CmBMonth"_s);
    FCmBMonth->setToolTip(LocalizedString(TextMonth));
    // Month 1 sits at index 0, so MonthChanged adds 1 to the index and ShowRun subtracts 1.
    for (int32_t month = 1; month <= 12; ++month)
        FCmBMonth->addItem(TSurferIsoLineRun::CalendarMonthName(month));
    monthRow->addWidget(FCmBMonth);
    FEdtYear = new QLineEdit(page);
    FEdtYear->setObjectName(u"P4_EdtYear"_s);
    FEdtYear->setMaxLength(4);
    monthRow->addWidget(FEdtYear);
    monthRow->addStretch(1);
    pageLayout->addLayout(monthRow);

    FCalculations = new QListWidget(page);
    FCalculations->setObjectName(u"LVw_Calculations"_s);
    pageLayout->addWidget(FCalculations);

    auto* coordinates = new QGroupBox(LocalizedString(7305), page);
    coordinates->setObjectName(u"GBxCoord"_s);
    auto* grid = new QGridLayout(coordinates);
    auto* labCoord = new QLabel(LocalizedString(7300), coordinates);
    labCoord->setObjectName(u"LabCoord"_s);
    grid->addWidget(labCoord, 0, 0, 1, 3);
    auto* upperRight = new QLabel(LocalizedString(7331), coordinates);
    upperRight->setObjectName(u"LabUpperRight"_s);
    auto* lowerLeft = new QLabel(LocalizedString(7332), coordinates);
    lowerLeft->setObjectName(u"LabLowerLeft"_s);
    FXMax = FrameEdit(coordinates, u"PEdXMax"_s);
    FYMax = FrameEdit(coordinates, u"PEdYMax"_s);
    FXMin = FrameEdit(coordinates, u"PEdXMin"_s);
    FYMin = FrameEdit(coordinates, u"PEdYMin"_s);
    grid->addWidget(upperRight, 1, 0);
    grid->addWidget(FXMax, 1, 1);
    grid->addWidget(FYMax, 1, 2);
    grid->addWidget(lowerLeft, 2, 0);
    grid->addWidget(FXMin, 2, 1);
    grid->addWidget(FYMin, 2, 2);
    auto* resolution = new QLabel(LocalizedString(7333), coordinates);
    resolution->setObjectName(u"LabResolution"_s);
    auto* colsAndRows = new QLabel(LocalizedString(7334), coordinates);
    colsAndRows->setObjectName(u"LabColsAndRows"_s);
    FEdtCols = ReadOnlyEdit(coordinates, u"EdtCols"_s);
    FEdtRows = ReadOnlyEdit(coordinates, u"EdtRows"_s);
    // These stand until ShowRun writes the line counts of the run's frame.
    FEdtCols->setText(u"50"_s);
    FEdtRows->setText(u"50"_s);
    grid->addWidget(resolution, 3, 0);
    grid->addWidget(colsAndRows, 4, 0);
    grid->addWidget(FEdtCols, 4, 1);
    grid->addWidget(FEdtRows, 4, 2);
    pageLayout->addWidget(coordinates);

    auto* gridName = new QGroupBox(LocalizedString(7269), page);
    gridName->setObjectName(u"GBxGridName"_s);
    auto* gridNameLayout = new QHBoxLayout(gridName);
    FEdtGrdName = ReadOnlyEdit(gridName, u"EdtGrdName"_s);
    gridNameLayout->addWidget(FEdtGrdName);
    pageLayout->addWidget(gridName);

    auto* interval = new QWidget(page);
    interval->setObjectName(u"PanIntervall"_s);
    auto* intervalLayout = new QHBoxLayout(interval);
    intervalLayout->setContentsMargins(0, 0, 0, 0);
    auto* labDatum = new QLabel(LocalizedString(6424) + u':', interval);
    labDatum->setObjectName(u"LabDatum"_s);
    FMEdDatum = ReadOnlyEdit(interval, u"MEdDatum"_s);
    FSpinEdit1 = new QSpinBox(interval);
    FSpinEdit1->setObjectName(u"SpinEdit1"_s);
    // The default maximum of 99 would clip longer day counts: 120 would show as 99.
    FSpinEdit1->setRange(0, 366);
    FSpinEdit1->setReadOnly(true);
    FSpinEdit1->setButtonSymbols(QAbstractSpinBox::NoButtons);
    intervalLayout->addWidget(labDatum);
    intervalLayout->addWidget(FMEdDatum);
    intervalLayout->addWidget(new QLabel(u"-"_s, interval));
    intervalLayout->addWidget(FSpinEdit1);
    intervalLayout->addWidget(new QLabel(u"+"_s, interval));
    intervalLayout->addStretch(1);
    pageLayout->addWidget(interval);

    auto* labels = new QLabel(LocalizedString(TextLabels), page);
    labels->setObjectName(u"Label5"_s);
    pageLayout->addWidget(labels);
    auto* labelGrid = new QGridLayout();
    for (int column = 0; column < 3; ++column)
        labelGrid->addWidget(new QLabel(LocalizedString(TextLabelHeads[column]), page), 0, column + 1);
    const QString spinNames[3] = {u"Spn_LabelEdgeDist"_s, u"Spn_LabelLabelDist"_s, u"Spn_LabelFontSize"_s};
    // Row 0 of the grid holds the heads and column 0 the names of the label sets, hence the +1 on
    // both. Set 0 with column 1 becomes Spn_LabelLabelDist1 in row 1, column 2.
    for (int set = 0; set < 2; ++set) {
        labelGrid->addWidget(new QLabel(u"Label"_s + QString::number(set + 1), page), set + 1, 0);
        for (int column = 0; column < 3; ++column) {
            auto* spin = new QSpinBox(page);
            spin->setObjectName(spinNames[column] + QString::number(set + 1));
            spin->setToolTip(LocalizedString(TextLabelHeads[column]));
            // A spin box clips to its range and OKClick reads the spins back, so the run receives
            // label values from 1 to 10.
            spin->setRange(1, 10);
            spin->setSingleStep(1);
            FLabelSpins[set][column] = spin;
            labelGrid->addWidget(spin, set + 1, column + 1);
        }
    }
    pageLayout->addLayout(labelGrid);

    FMethoden = new QComboBox(page);
    FMethoden->setObjectName(u"Methoden"_s);
    FMethoden->setToolTip(LocalizedString(TextMethodHint));
    for (uint16_t text : TextMethods)
        FMethoden->addItem(LocalizedString(text));
    // The box is hidden, so the user cannot change this choice: OKClick hands over index 1, the
    // second method.
    FMethoden->setCurrentIndex(1);
    FMethoden->hide();
    pageLayout->addWidget(FMethoden);
    layout->addWidget(FPgCIsoline, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    FBtnOK = IsoButton(this, u"BtnOK"_s, 6353, GlyphI_OK);
    FBtnCancel = IsoButton(this, u"BtnCancel"_s, 1659, GlyphI_CancelWork);
    FButtonHelp = IsoButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help);
    buttons->addWidget(FBtnOK);
    buttons->addWidget(FBtnCancel);
    buttons->addWidget(FButtonHelp);
    layout->addLayout(buttons);

    // Connected after the month box is filled, because its first item already raises
    // currentIndexChanged. The handlers go through ApplicationRunGuarded, since Qt does not
    // support exceptions that leave a slot.
    connect(FCmBMonth, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { MonthChanged(); }); });
    // Comes with Enter or the loss of focus, so the run is not given a half-typed year at each
    // keystroke.
    connect(FEdtYear, &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([this] { MonthChanged(); }); });
    connect(FBtnOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { OKClick(); }); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Defined here because the header only declares TSurferIsoLineRun, and the unique_ptr needs the
// complete type to delete it.
TSurferIso_Morlen::~TSurferIso_Morlen() = default;

// Refuses a node without a database, and any node while no reader is set; an earlier run is then
// left as it was. Otherwise a new run replaces the old one, and the folder it gets is empty when
// there is no configuration.
bool TSurferIso_Morlen::AcceptWOMClass()
{
    const TSurferIsoNodeReader& reader = IsoNodeReader();
    const TSurferIsoNode node = reader ? reader(WOMClass()) : TSurferIsoNode();
    if (!node.Database)
        return false;
    FRefreshDocuments = node.RefreshDocuments;
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString configFolder =
        config && config->ConfigSystem() ? config->ConfigSystem()->ConfigFolder() : QString();
    FRun = std::make_unique<TSurferIsoLineRun>(*node.Database, configFolder);
    // The handlers are in place before the first call to the run. This one captures the form,
    // which is possible because the form owns the run.
    FRun->OnError = [this](const QString& text) { ShowError(text); };
    // No is the default button, and any answer other than Yes counts as a refusal to overwrite.
    FRun->OnAskOverwrite = [](const QString& text) {
        return MessageDialogText(text, LocalizedString(TextQueryCaption), {mbYes, mbNo}, mbNo,
                                 mtConfirmation) == mrYes;
    };
    FRun->AcceptDatabaseNode(FixedToday().isValid() ? FixedToday() : QDate::currentDate());
    ShowRun();
    return true;
}

void TSurferIso_Morlen::ShowError(const QString& text)
{
    MessageDialogText(text, LocalizedString(TextErrorCaption), {mbOK}, mbOK, mtError);
}

// Copies the state of the run into the controls. The label columns 0, 1 and 2 stand for edge
// distance, label distance and font size, and OKClick must read them back in the same order.
void TSurferIso_Morlen::ShowRun()
{
    // Setting the month below raises its signal. Without this flag MonthChanged would then send
    // the new month to the run together with the year text still standing in the edit, before the
    // run's own year is shown.
    FShowing = true;
    const TSurferDataGroup& frame = FRun->Frame();
    FXMin->setValue(frame.XMin);
    FXMax->setValue(frame.XMax);
    FYMin->setValue(frame.YMin);
    FYMax->setValue(frame.YMax);
    FEdtCols->setText(QString::number(frame.XLines));
    FEdtRows->setText(QString::number(frame.YLines));
    for (int set = 0; set < 2; ++set) {
        FLabelSpins[set][0]->setValue(FRun->LabelEdits[size_t(set)].EdgeDist);
        FLabelSpins[set][1]->setValue(FRun->LabelEdits[size_t(set)].LabelDist);
        FLabelSpins[set][2]->setValue(FRun->LabelEdits[size_t(set)].FontSize);
    }
    FCalculations->clear();
    // Row n shows calculation n; OKClick relies on this to write the ticks back.
    for (const TSurferProcess& process : FRun->Calculations()) {
        auto* item = new QListWidgetItem(u" "_s + process.Name, FCalculations);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(process.Active ? Qt::Checked : Qt::Unchecked);
    }
    FCmBMonth->setCurrentIndex(FRun->Month() - 1);
    FEdtYear->setText(QString::number(FRun->Year()));
    FShowing = false;
    // Called directly, since the signal was ignored above and does not come at all when the month
    // index stays the same.
    MonthChanged();
}

// Month and year go to the run first; the reference day, the day count and the grid title are read
// afterwards because they belong to the new month. The button comes last, as SetControlStatus
// looks at the texts just written.
void TSurferIso_Morlen::MonthChanged()
{
    if (FShowing || !FRun)
        return;
    FRun->SetMonthYear(FCmBMonth->currentIndex() + 1, FEdtYear->text());
    FMEdDatum->setText(FRun->ReferenceDayText());
    FSpinEdit1->setValue(FRun->SpinDays());
    FEdtGrdName->setText(FRun->GridTitle());
    SetControlStatus();
}

// Proceeding needs a run that is ready, a grid title and a reference day. The last two are taken
// from the edits, so these must be filled before the call.
void TSurferIso_Morlen::SetControlStatus()
{
    FBtnOK->setEnabled(FRun && FRun->CanRun() && !FEdtGrdName->text().isEmpty() &&
                       !FMEdDatum->text().isEmpty());
}

void TSurferIso_Morlen::OKClick()
{
    if (!FRun || !FRun->CanRun())
        return;
    // The year as typed counts, also when the edit still has the focus.
    MonthChanged();
    // The run learns of label changes here and not while the user edits, so this has to precede
    // MainAction.
    for (int set = 0; set < 2; ++set) {
        FRun->LabelEdits[size_t(set)].EdgeDist = FLabelSpins[set][0]->value();
        FRun->LabelEdits[size_t(set)].LabelDist = FLabelSpins[set][1]->value();
        FRun->LabelEdits[size_t(set)].FontSize = FLabelSpins[set][2]->value();
    }
    std::vector<TSurferProcess>& calculations = FRun->Calculations();
    // The second bound keeps the index inside the run's list if the two lengths should differ.
    for (int row = 0; row < FCalculations->count() && size_t(row) < calculations.size(); ++row)
        calculations[size_t(row)].Active = FCalculations->item(row)->checkState() == Qt::Checked;
    FRun->Algorithm = FMethoden->currentIndex();
    // On failure the window stays open with the user's entries, and neither the refresh nor the
    // protocol follows.
    if (!FRun->MainAction())
        return;
    // The tree is read anew only if something was filed and the node supplied a way to do so.
    if (FRun->FiledCount() > 0 && FRefreshDocuments)
        FRefreshDocuments();
    ShowProtocolList(FRun->Protocol(), LocalizedString(TextProtocolCaption),
                     LocalizedString(TextProtocolHeader), -1, -1, QString());
    accept();
}
