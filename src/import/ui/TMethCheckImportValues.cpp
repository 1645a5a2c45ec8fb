/*
 * Runs a two-step dialog over a TCheckImportValuesController, which does the calculating and
 * writing while the form shows its state. AcceptWOMClass must create the controller first;
 * InitAfterShow then either fills the graphic list or, given start parameters, runs the automation
 * and closes the form. By hand, choosing a graphic fills the series list, choosing a series fills
 * the details, and the next button calculates the events in step 1 and writes in step 2. FInFill
 * silences the list handlers during refills, and UpdateButtons follows changes that can alter the
 * button states.
 */
#include "import/ui/TMethCheckImportValues.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethCheckImportValuesDetail {

// constinit rules out run-time initialisation of the hook object, so it is ready before the
// registration below and before a SetNodeReader call made while other globals are being set up.
constinit TBorlexFunctionHook<TMethCheckImportValues::TNodeReader> CheckNodeReaderHook(
    u"TMethCheckImportValues::SetNodeReader");
const TBorlexHookRegistration CheckNodeReaderHookRegistered(CheckNodeReaderHook);

// Numbers of localized texts; CiTextName, CiTextObject and CiTextParameter serve both the detail
// labels and the column headers of LV_Wirk.
constexpr uint16_t CiTextCaption = 8566;
constexpr uint16_t CiTextHelp = 8569;
constexpr uint16_t CiTextAvailableGraphics = 4359;
constexpr uint16_t CiTextCalculationSeries = 10166;
constexpr uint16_t CiTextDetails = 5757;
constexpr uint16_t CiTextInputMagnitude = 8575;
constexpr uint16_t CiTextProjectID = 2126;
constexpr uint16_t CiTextName = 2051;
constexpr uint16_t CiTextObject = 2226;
constexpr uint16_t CiTextParameter = 3050;
constexpr uint16_t CiTextInfluencingFactor = 8540;
constexpr uint16_t CiTextAlarms = 8595;
constexpr uint16_t CiTextInformation = 8596;
constexpr uint16_t CiTextWarnings = 4335;
constexpr uint16_t CiTextGood = 8599;
constexpr uint16_t CiTextNumber = 7829;
constexpr uint16_t CiTextDescription = 8590;
constexpr uint16_t CiTextEventRecords = 10198;
constexpr uint16_t CiTextBack = 7959;
constexpr uint16_t CiTextContinue = 7958;
constexpr uint16_t CiTextCancel = 1652;
constexpr uint16_t CiTextHelpButton = 2684;
constexpr uint16_t CiTextNote = 3189;
constexpr uint16_t CiTextWriteQuestion = 8534;
constexpr uint16_t CiTextConfirmation = 1732;
constexpr uint16_t CiTextDone = 1043;
// Item data role under which FillEventList stores the event kind and FilterEvents reads it back;
// Qt leaves the roles from Qt::UserRole upwards to the application.
constexpr int CiKindRole = Qt::UserRole + 1;

QString WithValue(uint16_t label, const QString& value)
{
    // An empty value still yields the label text and a space, so the row keeps its place when
    // nothing is chosen.
    return LocalizedStringColon(label) + u' ' + value;
}

} // namespace TMethCheckImportValuesDetail

using namespace TMethCheckImportValuesDetail;

// Creates the widgets before CreateHintsAndTags, which dereferences them, and connects the lists
// and the bottom buttons only after that.
TMethCheckImportValues::TMethCheckImportValues(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"MethCheckImportValues"_s);
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    FLBHelp = new TBorlexLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    layout->addWidget(FLBHelp);
    FSteps = new QStackedWidget(this);
    layout->addWidget(FSteps, 1);

    // Step 1: graphic and series, the checked source and its influencing factors.
    auto* step1 = new QWidget(FSteps);
    step1->setObjectName(u"PNStep1"_s);
    auto* grid = new QGridLayout(step1);
    FLB_AvailableGraphics = new TBorlexLabel(step1);
    FListBox_Graphics = new QListWidget(step1);
    FListBox_Graphics->setObjectName(u"ListBox_Graphics"_s);
    FLB_EventProducerSerie = new TBorlexLabel(step1);
    FListBox_SeriesNames = new QListWidget(step1);
    FListBox_SeriesNames->setObjectName(u"ListBox_SeriesNames"_s);
    grid->addWidget(FLB_AvailableGraphics, 0, 0);
    grid->addWidget(FListBox_Graphics, 1, 0);
    grid->addWidget(FLB_EventProducerSerie, 0, 1);
    grid->addWidget(FListBox_SeriesNames, 1, 1);
    auto* details = new QVBoxLayout();
    FLB_Details = new TBorlexLabel(step1);
    FLB_Mess = new TBorlexLabel(step1);
    FLB_PrjID = new TBorlexLabel(step1);
    FLB_PrjID->setObjectName(u"LB_PrjID"_s);
    FLB_WirkName = new TBorlexLabel(step1);
    FLB_WirkName->setObjectName(u"LB_WirkName"_s);
    FLB_WirkObj = new TBorlexLabel(step1);
    FLB_WirkObj->setObjectName(u"LB_WirkObj"_s);
    FLB_WirkParamName = new TBorlexLabel(step1);
    FLB_WirkParamName->setObjectName(u"LB_WirkParamName"_s);
    for (TBorlexLabel* label : {FLB_Details, FLB_Mess, FLB_PrjID, FLB_WirkName, FLB_WirkObj, FLB_WirkParamName})
        details->addWidget(label);
    FLB_Wirk = new TBorlexLabel(step1);
    details->addWidget(FLB_Wirk);
    FLV_Wirk = new QTreeWidget(step1);
    FLV_Wirk->setObjectName(u"LV_Wirk"_s);
    FLV_Wirk->setRootIsDecorated(false);
    FLV_Wirk->setColumnCount(3);
    FLV_Wirk->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLV_Wirk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FLV_Wirk->setColumnWidth(0, 180);
    // The middle column takes the spare width; stretching of the last section is switched off so
    // that column 2 keeps its 100 pixels beside the 180 of column 0.
    FLV_Wirk->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    FLV_Wirk->header()->setStretchLastSection(false);
    FLV_Wirk->setColumnWidth(2, 100);
    details->addWidget(FLV_Wirk, 1);
    grid->addLayout(details, 2, 0, 1, 2);
    // Rows 1 and 2 have stretch 1 and the label row none, so the two lists and the details below
    // them share extra height equally.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    FSteps->addWidget(step1);

    // Step 2: the events, filtered by their kind.
    auto* step2 = new QWidget(FSteps);
    step2->setObjectName(u"PNStep2"_s);
    auto* events = new QVBoxLayout(step2);
    auto* filters = new QHBoxLayout();
    // The event kinds double as picture indexes in the Props list, so a button carries the same
    // picture as the events it filters.
    const auto filterButton = [&](const QString& name, int32_t image) {
        auto* button = new QToolButton(step2);
        button->setObjectName(name);
        button->setCheckable(true);
        // Checked before the connect below: a toggled signal at this point would reach
        // FilterEvents while FEventList is still null.
        button->setChecked(true);
        button->setIcon(BorlexListIcon(TBorlexPictureList::Props, image));
        filters->addWidget(button);
        connect(button, &QToolButton::toggled, this, [this] { ApplicationRunGuarded([this] { FilterEvents(); }); });
        return button;
    };
    FSBtn_RedFlags = filterButton(u"SBtn_RedFlags"_s, TCheckImportEvent::Alarm);
    FSBtn_Info = filterButton(u"SBtn_Info"_s, TCheckImportEvent::Info);
    FSBtn_Warning = filterButton(u"SBtn_Warning"_s, TCheckImportEvent::Warning);
    FSBtn_Good = filterButton(u"SBtn_Good"_s, TCheckImportEvent::Good);
    filters->addStretch(1);
    FLB_TodoCount = new TBorlexLabel(step2);
    FLB_TodoCount->setObjectName(u"LB_TodoCount"_s);
    filters->addWidget(FLB_TodoCount);
    events->addLayout(filters);
    FEventList = new QTreeWidget(step2);
    FEventList->setObjectName(u"EventList"_s);
    FEventList->setRootIsDecorated(false);
    FEventList->setColumnCount(3);
    FEventList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FEventList->setColumnWidth(0, 60);
    FEventList->setColumnWidth(1, 70);
    FEventList->setColumnWidth(2, 300);
    events->addWidget(FEventList, 1);
    FSteps->addWidget(step2);

    auto* bottom = new QHBoxLayout();
    FBtn_Help = TBorlexButton::AddToRow(this, *bottom, u"Btn_Help"_s, CiTextHelpButton, GlyphI_Help);
    bottom->addStretch(1);
    FBtn_Prev = TBorlexButton::AddToRow(this, *bottom, u"Btn_Prev"_s, CiTextBack, GlyphI_PfeilLinks);
    FBtn_Next = TBorlexButton::AddToRow(this, *bottom, u"Btn_Next"_s, CiTextContinue, GlyphI_PfeilRechts);
    // Enter acts as this button unless another auto-default button has the focus.
    FBtn_Next->setDefault(true);
    FBtn_Cancel = TBorlexButton::AddToRow(this, *bottom, u"Btn_Cancel"_s, CiTextCancel, GlyphI_CancelWork);
    layout->addLayout(bottom);
    CreateHintsAndTags();

    connect(FListBox_Graphics, &QListWidget::currentRowChanged, this,
            [this] { ApplicationRunGuarded([this] { ListBoxGraphicsClick(); }); });
    connect(FListBox_SeriesNames, &QListWidget::currentRowChanged, this,
            [this] { ApplicationRunGuarded([this] { ListBoxSeriesNamesClick(); }); });
    connect(FBtn_Next, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnNextClick(); }); });
    connect(FBtn_Prev, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ShowStep(cs_Step1); }); });
    connect(FBtn_Cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtn_Help, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CallHelp(); }); });
    // Comes last because it sets the button states; without a controller both Btn_Prev and
    // Btn_Next start disabled.
    ShowStep(cs_Step1);
}

TMethCheckImportValues::~TMethCheckImportValues() = default;

TMethCheckImportValues::TNodeReader TMethCheckImportValues::SetNodeReader(TNodeReader reader)
{
    // The reader applies to the whole program, not to one form. AcceptWOMClass looks it up at each
    // call, so a new reader counts from the next acceptance on.
    return CheckNodeReaderHook.Install(std::move(reader));
}

void TMethCheckImportValues::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(CiTextCaption));
    FLBHelp->SetCaption(LocalizedString(CiTextHelp));
    FLB_AvailableGraphics->SetCaption(LocalizedStringColon(CiTextAvailableGraphics));
    FLB_EventProducerSerie->SetCaption(LocalizedStringColon(CiTextCalculationSeries));
    FLB_Details->SetCaption(LocalizedStringColon(CiTextDetails));
    FLB_Mess->SetCaption(LocalizedString(CiTextInputMagnitude));
    FLB_Wirk->SetCaption(LocalizedString(CiTextInfluencingFactor));
    FLV_Wirk->setHeaderLabels(
        {LocalizedString(CiTextName), LocalizedString(CiTextObject), LocalizedString(CiTextParameter)});
    FEventList->setHeaderLabels({LocalizedString(CiTextNumber), u"SMPID"_s, LocalizedString(CiTextDescription)});
    FSBtn_RedFlags->setToolTip(LocalizedString(CiTextAlarms));
    FSBtn_Info->setToolTip(LocalizedString(CiTextInformation));
    FSBtn_Warning->setToolTip(LocalizedString(CiTextWarnings));
    FSBtn_Good->setToolTip(LocalizedString(CiTextGood));
    // The constructor comes through here before a controller exists, so this first call writes the
    // labels with empty values.
    ShowSeriesInfo();
}

// Turns the form's node into a controller by way of the installed reader. Without a node, without
// a reader or with a result that is not valid it returns false and leaves FController as it was.
bool TMethCheckImportValues::AcceptWOMClass()
{
    const TNodeReader& reader = CheckNodeReaderHook.Current();
    if (!WOMClass() || !reader)
        return false;
    const TCheckImportValuesNode node = reader(WOMClass());
    if (!node.Valid())
        return false;
    FController = std::make_unique<TCheckImportValuesController>(node);
    return true;
}

void TMethCheckImportValues::LoadWOMClass()
{
    if (!FController)
        return;
    // Clearing the list and setting its row can emit currentRowChanged; the flag keeps
    // ListBoxGraphicsClick from taking that for a choice by the user.
    FInFill = true;
    FListBox_Graphics->clear();
    FListBox_Graphics->addItems(FController->GraphicNames());
    FListBox_Graphics->setCurrentRow(-1);
    FInFill = false;
    ShowSeriesInfo();
    UpdateButtons();
}

void TMethCheckImportValues::AssignStartParams(TW_Borlex* params)
{
    // The cast gives null for a null pointer and for other parameter types, which are then
    // ignored. The first non-empty text wins: after "A", a later "B" changes nothing.
    if (const auto* text = dynamic_cast<const TWClass_String*>(params); text && FCOMParams.isEmpty())
        FCOMParams = text->GetStringValue();
}

void TMethCheckImportValues::InitAfterShow()
{
    if (!FController)
        return;
    if (FCOMParams.isEmpty()) {
        LoadWOMClass();
        return;
    }
    // Start parameters take the place of the two steps. If RunAutomation throws, accept is not
    // reached.
    FController->RunAutomation(FCOMParams);
    accept();
}

void TMethCheckImportValues::ShowStep(TCheckStep step)
{
    FActiveDialogStep = step;
    FSteps->setCurrentIndex(step == cs_Step1 ? 0 : 1);
    UpdateButtons();
}

void TMethCheckImportValues::UpdateButtons()
{
    FBtn_Prev->setEnabled(FActiveDialogStep == cs_Step2);
    // The condition is the same in both steps: Btn_Next needs a controller whose LinkedObjOK
    // holds, whichever page is showing.
    FBtn_Next->setEnabled(FController && FController->LinkedObjOK());
}

void TMethCheckImportValues::ListBoxGraphicsClick()
{
    if (FInFill || !FController)
        return;
    // Choosing the graphic the controller already has would only empty and refill the series list
    // and drop its selection.
    if (FListBox_Graphics->currentRow() == FController->GraphicIndex())
        return;
    // The old series go before ChooseGraphic, so that none of the former graphic stay on offer if
    // it throws. The flag is down during that call; otherwise an exception would leave it set and
    // both list handlers would ignore the user from then on.
    FInFill = true;
    FListBox_SeriesNames->clear();
    FInFill = false;
    FController->ChooseGraphic(FListBox_Graphics->currentRow());
    FInFill = true;
    FListBox_SeriesNames->addItems(FController->SeriesNames());
    FListBox_SeriesNames->setCurrentRow(-1);
    FInFill = false;
    ShowSeriesInfo();
    UpdateButtons();
}

void TMethCheckImportValues::ListBoxSeriesNamesClick()
{
    if (FInFill || !FController)
        return;
    const QListWidgetItem* item = FListBox_SeriesNames->currentItem();
    // Refreshes the details and buttons on leaving the method, also when ChooseSeries throws. As
    // it runs at the end of the scope, the details change only after the message box has been
    // closed.
    const auto show = qScopeGuard([this] {
        ShowSeriesInfo();
        UpdateButtons();
    });
    // Having no current item counts as a choice too: the controller gets an empty name.
    FController->ChooseSeries(item ? item->text() : QString());
    if (!FController->Message().isEmpty())
        MessageDialogText(FController->Message(), LocalizedString(CiTextNote), {mbOK}, mbOK, mtWarning);
}

void TMethCheckImportValues::ShowSeriesInfo()
{
    const TCheckImportValuesController* controller = FController.get();
    FLB_PrjID->SetCaption(WithValue(CiTextProjectID, controller ? controller->SourceProjectID() : QString()));
    FLB_WirkName->SetCaption(WithValue(CiTextName, controller ? controller->SourceName() : QString()));
    FLB_WirkObj->SetCaption(WithValue(CiTextObject, controller ? controller->SourceObject() : QString()));
    FLB_WirkParamName->SetCaption(WithValue(CiTextParameter, controller ? controller->SourceParam() : QString()));
    FLV_Wirk->clear();
    if (!controller)
        return;
    // The tree passed as parent owns the new items, and the clear above deletes the former ones.
    for (const TCheckImportInfluence& influence : controller->Influences())
        new QTreeWidgetItem(FLV_Wirk, {influence.Name, influence.Object, influence.Parameter});
}

void TMethCheckImportValues::BtnNextClick()
{
    if (!FController)
        return;
    if (FActiveDialogStep == cs_Step1) {
        // Keeps the button from being pressed again during the calculation. The guard below
        // restores its state even after an exception, in which case the form stays in step 1 with
        // an empty event list.
        FBtn_Next->setEnabled(false);
        FEventList->clear();
        FLB_TodoCount->SetCaption(QString());
        const auto enable = qScopeGuard([this] { UpdateButtons(); });
        FController->Calculate();
        FLB_TodoCount->SetCaption(LocalizedStringColon(CiTextEventRecords) + u' ' +
                                  QString::number(FController->TodoCount()));
        FillEventList();
        ShowStep(cs_Step2);
        return;
    }
    // No is the preset answer, and a result other than mrYes leaves the form in step 2 with
    // nothing written.
    if (MessageDialogRes(CiTextWriteQuestion, CiTextConfirmation, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    // If Write throws, neither the closing message nor accept is reached, so the form stays open.
    FController->Write();
    MessageBoxRes(CiTextDone, CiTextNote, mtInformation);
    accept();
}

void TMethCheckImportValues::FillEventList()
{
    FEventList->clear();
    for (const TCheckImportEvent& event : FController->Events()) {
        auto* item = new QTreeWidgetItem(FEventList, {QString::number(event.Number), QString::number(event.SmpId),
                                                      event.Description});
        item->setIcon(0, BorlexListIcon(TBorlexPictureList::Props, event.Kind));
        // The kind is kept with the item so that FilterEvents can work from the rows alone,
        // without matching them to the controller's events again.
        item->setData(0, CiKindRole, int(event.Kind));
    }
    FEventList->resizeColumnToContents(2);
    // New items start out visible, so the filter must follow each fill: with SBtn_Info up, the
    // Info events of a second calculation would otherwise appear.
    FilterEvents();
}

// Hides rows instead of removing them, so pressing a button down again brings its events back
// without a new calculation.
void TMethCheckImportValues::FilterEvents()
{
    for (int i = 0; i < FEventList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FEventList->topLevelItem(i);
        const int kind = item->data(0, CiKindRole).toInt();
        // An event shows when the button of its kind is down. A Warning with SBtn_Warning up fails
        // all four tests and is hidden, as is an event of a kind other than these four.
        const bool shown = (kind == TCheckImportEvent::Good && FSBtn_Good->isChecked()) ||
                           (kind == TCheckImportEvent::Info && FSBtn_Info->isChecked()) ||
                           (kind == TCheckImportEvent::Warning && FSBtn_Warning->isChecked()) ||
                           (kind == TCheckImportEvent::Alarm && FSBtn_RedFlags->isChecked());
        item->setHidden(!shown);
    }
}
