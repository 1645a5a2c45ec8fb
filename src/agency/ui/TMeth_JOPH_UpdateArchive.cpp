/*
 * Drives a two-step window that compares a query's objects with a chosen archive database and
 * carries out the version actions the user leaves ticked. AcceptWOMClass resolves the node and
 * fills the archive list, a click there sets FArchiveName, and BtnDBOkClick opens that archive,
 * prepares a TJOPHVersionStep and lists its versions. BtnOptOkClick then runs the ticked rows
 * through TAgencyExchangeRun and, once the protocol is showing, saves it instead. Row i of
 * FCompareVersionList stands for entry i of the step's LayerVersions, so neither may be sorted,
 * filtered or shortened between BuildVersionList and RunSelected.
 */
#include "agency/ui/TMeth_JOPH_UpdateArchive.h"

#include "agency/ui/AgencyUiControls.h"
#include "agency/ui/IAgencyProjectNodes.h"

#include "agency/exchange/TJOPHVersionStep.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethJOPHUpdateArchiveDetail {

constexpr uint16_t TextCaption = 9114;
constexpr uint16_t HintContinue = 11362;
constexpr uint16_t HintProceed = 11363;
constexpr uint16_t HintCancel = 11361;

// Two resource texts joined by a blank. The text is set at the start and again when BtnDBOkClick
// falls back to step 1, so both places show the same help.
QString FirstHelp()
{
    return LocalizedString(9343) + u' ' + LocalizedString(9344);
}

} // namespace TMethJOPHUpdateArchiveDetail

TMeth_JOPH_UpdateArchive::TMeth_JOPH_UpdateArchive(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMethJOPHUpdateArchiveDetail;
    resize(420, 420);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    header->setObjectName(u"PanHeader"_s);
    auto* top = new QVBoxLayout(header);
    AddAgencyHeader(header, top, u"Image1"_s, FImage1, FLBHelp);
    layout->addWidget(header);

    FPanSelectArchive = new QWidget(this);
    FPanSelectArchive->setObjectName(u"PanSelectArchive"_s);
    auto* select = new QVBoxLayout(FPanSelectArchive);
    FDBListView = AddAgencyDatabaseList(FPanSelectArchive, select, 370, FLBDB);
    auto* selectButtons = new QHBoxLayout();
    selectButtons->addStretch();
    FBtnDBOk = AddTextButton(FPanSelectArchive, selectButtons, u"BtnDBOk"_s, 7958,
                             BorlexStandardIcon(style(), QStyle::SP_ArrowForward), LocalizedString(HintContinue));
    FBtnDBOk->setDefault(true);
    FBtnDBCancel = AddTextButton(FPanSelectArchive, selectButtons, u"BtnDBCancel"_s, 1652,
                                 BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton), LocalizedString(HintCancel));
    select->addLayout(selectButtons);
    layout->addWidget(FPanSelectArchive, 1);

    FPanUpdateOptions = new QWidget(this);
    FPanUpdateOptions->setObjectName(u"PanUpdateOptions"_s);
    auto* options = new QVBoxLayout(FPanUpdateOptions);
    FLBM = new TBorlexLabel(FPanUpdateOptions);
    FLBM->setObjectName(u"LBM"_s);
    options->addWidget(FLBM);
    FMemoProtokoll = new QPlainTextEdit(FPanUpdateOptions);
    FMemoProtokoll->setObjectName(u"MemoProtokoll"_s);
    FMemoProtokoll->setReadOnly(true);
    FMemoProtokoll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Hidden until a run has filled it. Its visibility is also the switch by which BtnOptOkClick
    // tells running from saving, so showing it earlier would turn the first OK into a save.
    FMemoProtokoll->hide();
    options->addWidget(FMemoProtokoll, 1);
    FCompareVersionList = new TBorlexCxTreeList(FPanUpdateOptions);
    FCompareVersionList->setObjectName(u"CompareVersionList"_s);
    FCompareVersionList->AddColumnRes(6190, 50);
    FCompareVersionList->AddColumnRes(9116, 90);
    FCompareVersionList->AddColumnRes(3141, 90);
    FCompareVersionList->setRootIsDecorated(false);
    FCompareVersionList->header()->setSectionResizeMode(QHeaderView::Stretch);
    FCompareVersionList->SetReadOnlyView();
    options->addWidget(FCompareVersionList, 1);
    auto* optionButtons = new QHBoxLayout();
    optionButtons->addStretch();
    FBtnOptOk = AddTextButton(FPanUpdateOptions, optionButtons, u"BtnOptOk"_s, 6353,
                              BorlexStandardIcon(style(), QStyle::SP_DialogApplyButton), LocalizedString(HintProceed));
    FBtnOptOk->setDefault(true);
    FBtnOptCancel = AddTextButton(FPanUpdateOptions, optionButtons, u"BtnOptCancel"_s, 1652,
                                  BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                  LocalizedString(HintCancel));
    options->addLayout(optionButtons);
    layout->addWidget(FPanUpdateOptions, 1);

    // Column 0 has to hold the bare database name, because DBListViewClick looks it up in
    // FNode.DestinationNames. A null item passes an empty name.
    connect(FDBListView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ApplicationRunGuarded([this, item] { DBListViewClick(item ? item->text(0) : QString()); }); });
    connect(FBtnDBOk, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnDBOkClick(); }); });
    connect(FBtnOptOk, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnOptOkClick(); }); });
    connect(FBtnDBCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnOptCancel, &QPushButton::clicked, this, [this] { reject(); });
    // Both panels sit in the same layout, so one of them has to be hidden from the start or the
    // two steps would appear below each other.
    ShowStep(1);
}

TMeth_JOPH_UpdateArchive::~TMeth_JOPH_UpdateArchive() = default;

void TMeth_JOPH_UpdateArchive::CreateHintsAndTags()
{
    using namespace TMethJOPHUpdateArchiveDetail;
    setWindowTitle(LocalizedString(TMethJOPHUpdateArchiveDetail::TextCaption));
    FLBHelp->SetCaption(FirstHelp());
    FLBDB->SetCaption(LocalizedStringColon(9116));
    FLBM->SetCaption(LocalizedStringColon(10191));
    // Without an image list the header simply gets no picture.
    if (TBorlexImageList* images = MethodImages())
        FImage1->SetImageFromImageList(*images, 95);
}

// Both OK buttons start disabled and are released by the step that supplies their input: BtnDBOk
// by a listed database name, BtnOptOk by a built version list.
void TMeth_JOPH_UpdateArchive::InitMethod()
{
    FBtnDBOk->setEnabled(false);
    FBtnOptOk->setEnabled(false);
    ShowStep(1);
}

// Shows one panel and hides the other; a value other than 1 or 2 would hide both.
void TMeth_JOPH_UpdateArchive::ShowStep(int step)
{
    FPanSelectArchive->setVisible(step == 1);
    FPanUpdateOptions->setVisible(step == 2);
}

bool TMeth_JOPH_UpdateArchive::AcceptWOMClass()
{
    FNode = IAgencyProjectNodes::Current().ExchangeNode(WOMClass());
    // All three are demanded here because BtnDBOkClick calls Objects without testing it again.
    if (!FNode.Source || !FNode.Objects || !FNode.OpenDestination)
        return false;
    // As in the exchange frame: the open commands save and release their objects first.
    if (!BorlexMethods().CheckAllowChange(true, true))
        return false;
    FillAgencyDatabaseList(*FDBListView, FNode.DestinationNames);
    // The list has just been refilled, so a name chosen earlier must not survive as a choice the
    // user no longer sees.
    FArchiveName.clear();
    FBtnDBOk->setEnabled(false);
    return true;
}

void TMeth_JOPH_UpdateArchive::DBListViewClick(const QString& databaseName)
{
    // The archive is opened on OK, not on every click in the list.
    FArchiveName = FNode.DestinationNames.contains(databaseName) ? databaseName : QString();
    FBtnDBOk->setEnabled(!FArchiveName.isEmpty());
}

void TMeth_JOPH_UpdateArchive::BtnDBOkClick()
{
    using namespace TMethJOPHUpdateArchiveDetail;
    if (FArchiveName.isEmpty() || !FNode.Source || !FNode.OpenDestination)
        return;
    TWClass_Database* archive = FNode.OpenDestination(FArchiveName);
    // When the archive cannot be had, the window stays at step 1 with the choice intact.
    if (!archive)
        return;
    FLBHelp->SetCaption(LocalizedString(9345));
    ShowStep(2);
    // Each confirmed archive gets a new step, which replaces the one of an earlier try that found
    // nothing.
    FStep = std::make_unique<TJOPHVersionStep>(*FNode.Source, *archive);
    int32_t found = 0;
    {
        const TDatabaseBusyCursor busy;
        found = FStep->Prepare(FNode.Objects());
    }
    // Nothing to compare leads back to step 1 with the first help text. FArchiveName and the
    // enabled button stay as they are, so the user can choose another archive or try the same one
    // again.
    if (found == 0) {
        MessageBoxRes(9347, TMethJOPHUpdateArchiveDetail::TextCaption, mtInformation);
        ShowStep(1);
        FLBHelp->SetCaption(FirstHelp());
        return;
    }
    // The versions have to be built before the list, which is filled from LayerVersions.
    FStep->BuildVersions();
    BuildVersionList();
    FBtnOptOk->setEnabled(true);
}

// Fills one row per version. An update shows its text in both version columns, an append only in
// column 2, a version without action only in column 1. Update and append rows start ticked; the
// third kind gets no check box.
void TMeth_JOPH_UpdateArchive::BuildVersionList()
{
    FCompareVersionList->clear();
    for (const TLayerVersion& version : FStep->LayerVersions()) {
        auto* row = new QTreeWidgetItem();
        switch (version.VersionAction) {
        case lvaction_update:
            row->setText(0, LocalizedString(1735));
            row->setText(1, version.VersionLong);
            row->setText(2, version.VersionLong);
            row->setCheckState(0, Qt::Checked);
            break;
        case lvaction_append:
            row->setText(0, LocalizedString(1436));
            row->setText(2, version.VersionLong);
            row->setCheckState(0, Qt::Checked);
            break;
        case lvaction_none:
            row->setText(1, version.VersionLong);
            break;
        }
        // A version without an action is added too: leaving it out would shift the rows behind it
        // and give their ticks to the wrong versions in RunSelected.
        FCompareVersionList->addTopLevelItem(row);
    }
}

// One button serves two stages: it runs the selection while the version list is showing and saves
// the protocol once the memo has taken the list's place.
void TMeth_JOPH_UpdateArchive::BtnOptOkClick()
{
    if (FMemoProtokoll->isVisible())
        SaveProtocol();
    else
        RunSelected();
}

// Copies the ticks into the step, runs it and swaps the list for the protocol. For versions
// update, append, none with the first row unticked, the selected actions become none, append,
// none, and only the second is carried out.
void TMeth_JOPH_UpdateArchive::RunSelected()
{
    using namespace TMethJOPHUpdateArchiveDetail;
    if (!FStep || !FNode.Source)
        return;
    // Taken by reference, since the selection has to land in the step's own versions: the step is
    // what the run gets.
    std::vector<TLayerVersion>& versions = FStep->LayerVersions();
    for (size_t i = 0; i < versions.size(); ++i) {
        const QTreeWidgetItem* row = FCompareVersionList->topLevelItem(int(i));
        // A row without a check box holds no CheckStateRole value and counts as not ticked, just
        // like a missing row.
        const bool ticked = row && row->data(0, Qt::CheckStateRole).isValid() && row->checkState(0) == Qt::Checked;
        versions[i].SelectedAction = ticked ? versions[i].VersionAction : lvaction_none;
    }
    // With nothing selected the list stays open, so the user can tick a row and press OK again.
    if (!FStep->HasSelectedAction()) {
        MessageBoxRes(9346, TMethJOPHUpdateArchiveDetail::TextCaption, mtInformation);
        return;
    }
    TAgencyExchangeRun run(*FNode.Source);
    const TAgencyRunResult result = run.Run(FStep->RunObjects(), *FStep);
    FMemoProtokoll->setPlainText(result.Lines.join(u'\n'));
    // From here on the memo is visible, so the next OK saves instead of running the same step a
    // second time.
    FCompareVersionList->hide();
    FMemoProtokoll->show();
    // Only the captions change; the buttons keep their connections, and the cancel button still
    // rejects the dialog.
    FBtnOptOk->setText(LocalizedString(1374));
    FBtnOptCancel->setText(LocalizedString(2730));
}

void TMeth_JOPH_UpdateArchive::SaveProtocol()
{
    // A cancelled file dialog writes nothing. The memo stays visible after saving, so the protocol
    // can be saved again under another name.
    QString fileName;
    if (!ExecuteSaveFileDialog(LocalizedString(3736), fileName))
        return;
    TPTO_Protokoll::SaveLinesToFile(fileName, FMemoProtokoll->toPlainText().split(u'\n'));
}
