/*
 * Gathers objects of one source database in a list, lets the user choose how they travel and runs
 * the transfer. AcceptWOMClass creates the transfer object and connects its callbacks to the tree
 * nodes; drops then pass through eventFilter, DraggedTreeNode and AddWOMClass into it. The
 * transfer holds the real state, and FillList and SetOptionsState bring the widgets back in step
 * after its objects change. While FInSetup is set, OptionChanged ignores check states that the
 * code itself changes.
 */
#include "shell/ui/database/TMethProjectAddObjects.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodClasses.h"
#include "database/model/TW_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexNodeDrop.h"
#include "import/conversion/TW_BorlexObjectTransfer.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/ui/TDlgCbxLink.h"
#include "import/ui/TDlg_ShowDataTypeDiffs.h"
#include "objects/TW_BorlexObject.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QMimeData>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMethProjectAddObjectsDetail {

constexpr uint16_t TextAddObjects = 2393;
constexpr uint16_t TextHelp = 11660;
constexpr uint16_t TextOneSourceDatabase = 5161;
constexpr uint16_t TextProtocolHeader = 1653;
constexpr uint16_t TextDocumentsLost = 2972;
constexpr uint16_t TextConversionConfiguration = 6090;
constexpr uint16_t TextRemove = 1324;
// The format Qt's item views give to dragged rows. It tells only that rows are being dragged, not
// which tree node is meant.
const QString TreeItemsMime = u"application/x-qabstractitemmodeldatalist"_s;
// The hidden column of a version node holds its code.
constexpr int VersionColumn = 1;

// Without a parent the item becomes a top-level one of the tree. Text 0 leaves the caption empty
// for callers that set their own afterwards. The item is in the tree from the start, so each
// setter here can emit itemChanged; callers therefore hold FInSetup.
QTreeWidgetItem* OptionNode(QTreeWidgetItem* parent, QTreeWidget* tree, uint16_t text, int32_t image,
                            bool checkable, bool checked)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text ? LocalizedString(text) : QString());
    if (const TBorlexImageList* images = PropImages())
        item->setIcon(0, images->Icon(image));
    // A box is drawn only for an item that was given a check state, so the heading nodes stay
    // without one.
    if (checkable) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

TBorlexButton* WindowButton(QWidget* parent, const QString& name, uint16_t text, int32_t glyph, int x, int y)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->SetCaptionAndGlyph(text, glyph);
    button->setGeometry(x, y, 96, 25);
    return button;
}

} // namespace TMethProjectAddObjectsDetail

using namespace TMethProjectAddObjectsDetail;

// The public form is the project variant: it insists on a project node and offers the choice
// between copy and move.
TMethProjectAddObjects::TMethProjectAddObjects(QWidget* parent) : TMethProjectAddObjects(true, parent) {}

TMethProjectAddObjects::TMethProjectAddObjects(bool addMethod, QWidget* parent)
    : TBorlexMethodForm(parent), FAddMethod(addMethod)
{
    resize(470, 560);
    setMinimumSize(470, 560);
    FLBCaption = new TBorlexLabel(this);
    FLBCaption->setObjectName(u"LBCaption"_s);
    FLBCaption->setGeometry(8, 6, 454, 20);
    QFont bold = FLBCaption->font();
    bold.setBold(true);
    FLBCaption->setFont(bold);
    FLBHelp = new TBorlexLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    FLBHelp->setGeometry(8, 28, 454, 40);
    FObjectListView = new QListWidget(this);
    FObjectListView->setObjectName(u"ObjectListView"_s);
    FObjectListView->setAccessibleName(LocalizedString(TextAddObjects));
    FObjectListView->setGeometry(8, 72, 410, 250);
    FObjectListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FObjectListView->setAcceptDrops(true);
    FObjectListView->setDragDropMode(QAbstractItemView::DropOnly);
    // A scroll area receives its drag and drop events on the viewport, so a filter on the list
    // itself would miss them.
    FObjectListView->viewport()->installEventFilter(this);
    FButtonRemove = WindowButton(this, u"SB_Delete"_s, TextRemove, GlyphI_Delete, 424, 72);
    // The helper sets caption and glyph together; the caption is then cleared and the width cut to
    // 32 to leave a button with just the glyph.
    FButtonRemove->setText(QString());
    FButtonRemove->setGeometry(424, 72, 32, 25);
    FOptionsTreeList = new QTreeWidget(this);
    FOptionsTreeList->setObjectName(u"OptionsTreeList"_s);
    FOptionsTreeList->setColumnCount(2);
    FOptionsTreeList->setHeaderLabels({LocalizedString(1545), LocalizedString(2806)});
    FOptionsTreeList->header()->hide();
    FOptionsTreeList->setColumnHidden(VersionColumn, true);
    FOptionsTreeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FOptionsTreeList->setGeometry(8, 330, 454, 190);
    FButtonOK = WindowButton(this, u"ButtonOK"_s, 1651, GlyphI_OK, 160, 528);
    FButtonOK->setDefault(true);
    FButtonCancel = WindowButton(this, u"ButtonCancel"_s, 1652, GlyphI_CancelWork, 262, 528);
    FButtonHelp = WindowButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 364, 528);
    // The handlers run guarded because an exception must not pass through Qt's signal delivery,
    // and ButtonOKClick does rethrow.
    connect(FButtonRemove, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { RemoveClick(); }); });
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] {
        PostBorlexMessage({bmc_TryCloseMethod, MIdent, QString()});
    });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FOptionsTreeList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // The check boxes are in column 0; a change in the hidden code column is no choice of the
        // user.
        if (column == 0)
            ApplicationRunGuarded([this, item] { OptionChanged(item); });
    });
}

TMethProjectAddObjects::~TMethProjectAddObjects()
{
    // Qt destroys child widgets in the base destructor, after this body. Taking the filter off and
    // clearing the pointer keeps late viewport events away from members that are already gone.
    if (FObjectListView)
        FObjectListView->viewport()->removeEventFilter(this);
    FObjectListView = nullptr;
}

void TMethProjectAddObjects::CreateHintsAndTags()
{
    FLBCaption->SetCaption(LocalizedString(TextAddObjects));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    QString owner;
    // Before AcceptWOMClass has run neither source gives a name and the title is the plain text.
    // Afterwards the project name comes first, and the destination database's name is the
    // fallback.
    if (FDestinationProject && FDestinationProject->ProjectParams())
        owner = FDestinationProject->ProjectParams()->PrjName();
    else if (FTransfer && FTransfer->DestinationDatabase())
        owner = FTransfer->DestinationDatabase()->DatabaseName();
    setWindowTitle(owner.isEmpty() ? LocalizedString(TextAddObjects)
                                   : LocalizedString(TextAddObjects) + u" : "_s + owner);
}

void TMethProjectAddObjects::LanguageChanged()
{
    TBorlexMethodForm::LanguageChanged();
    CreateHintsAndTags();
    const std::pair<QTreeWidgetItem*, uint16_t> captions[] = {
        {FOptionNodeMethod, 6575},   {FOptionNodeCopy, 1727},     {FOptionNodeMove, 2967},
        {FOptionNodeData, 8725},     {FOptionNodeMES, 2441},      {FOptionNodeADC, 2857},
        {FOptionNodeVersions, 1158}, {FOptionNodeConverter, 7845}};
    // Setting a text emits itemChanged for column 0, which OptionChanged would take for a click.
    // The former value is restored at the end instead of false, so that a nested call does not
    // lift the guard of its caller.
    const bool inSetup = std::exchange(FInSetup, true);
    for (const auto& [node, text] : captions)
        if (node)
            node->setText(0, LocalizedString(text));
    FInSetup = inSetup;
}

bool TMethProjectAddObjects::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    TWOMDB_Database* databaseNode = node->GetDataBaseKnoten();
    TWClass_Database* database = node->GetDatabase();
    if (!databaseNode || !database)
        return false;
    auto* project = dynamic_cast<TWOMDB_Project*>(node);
    // The last of the checks. All of them come before the first assignment, so a refused node
    // leaves an earlier transfer and its destination as they were.
    if (FAddMethod && (!project || !project->ProjectParams()))
        return false;
    FDestinationNode = databaseNode;
    FDestinationProject = project;
    // The order counts from here on: the destination is set before its GUIDs are read, and the
    // conversion type is initialized before BuildOptionsTree asks for it. BuildOptionsTree uses
    // FTransfer without a null test.
    FTransfer = TW_Borlex::CreateRoot<TWClass_BorlexObjectTransfer>();
    FTransfer->SetDestination(database, project ? project->ProjectParams()->PrjID() : QString(),
                              project != nullptr);
    FTransfer->ReadDestinationGUIDs();
    FTransfer->InitializeSettingsConversionType();
    TObjectTransferQuestions& questions = FTransfer->Questions();
    questions.CheckDataTypeDiffs = &CheckDataTypeDiffs;
    // Only an explicit Yes lets the transfer go on without the documents.
    questions.ConfirmDocumentsLost = [] {
        return MessageDialogRes(TextDocumentsLost, TextAddObjects, {mbYes, mbNo}, mbYes, mtConfirmation) ==
               mrYes;
    };
    questions.OfferConfigurationDownload = [](const QString& fileName) {
        return OfferConversionConfigurationDownload(LocalizedString(TextConversionConfiguration), fileName);
    };
    // Both callbacks read the member pointers when they are called, not now. With a plain database
    // as destination there is no project node to tell, and the source node is known only after the
    // first object was added.
    FTransfer->OnObjectStored = [this](const TWClass_BorlexObject& stored) {
        if (FDestinationProject)
            FDestinationProject->CheckForNewLTP(stored.ObjectDescriptor());
    };
    FTransfer->OnSourceObjectDeleted = [this](const QString& projectID, int32_t objectID) {
        if (FSourceWOMDBDatabase)
            FSourceWOMDBDatabase->ObjectWasDeleted(projectID, objectID);
    };
    CreateHintsAndTags();
    BuildOptionsTree();
    FillList();
    return true;
}

void TMethProjectAddObjects::RemoveObjFromMethod()
{
    // The window keeps its list while the tree's selection moves; when its node goes nothing stays.
    if (!WOMClass()) {
        // With FTransfer null, adding, removing, option changes and OK return at once. The node
        // pointers go with it, as they must not outlive the tree nodes they point to.
        FTransfer.reset();
        FDestinationNode = nullptr;
        FDestinationProject = nullptr;
        FSourceWOMDBDatabase = nullptr;
        if (FObjectListView)
            FObjectListView->clear();
    }
    TBorlexMethodForm::RemoveObjFromMethod();
}

void TMethProjectAddObjects::BuildOptionsTree()
{
    const bool inSetup = std::exchange(FInSetup, true);
    FOptionsTreeList->clear();
    // clear() has deleted the items, so the old pointers are invalid. The method nodes are reset
    // because they may not be created again; the other node pointers are all assigned anew below.
    FOptionNodeMethod = FOptionNodeCopy = FOptionNodeMove = nullptr;
    if (FAddMethod) {
        FOptionNodeMethod = OptionNode(nullptr, FOptionsTreeList, 6575, 45, false, false);
        FOptionNodeCopy = OptionNode(FOptionNodeMethod, FOptionsTreeList, 1727, 154, true, true);
        FOptionNodeMove = OptionNode(FOptionNodeMethod, FOptionsTreeList, 2967, 363, true, false);
    }
    FOptionNodeData = OptionNode(nullptr, FOptionsTreeList, 8725, 230, false, false);
    FOptionNodeMES = OptionNode(FOptionNodeData, FOptionsTreeList, 2441, 122, true, true);
    FOptionNodeADC = OptionNode(FOptionNodeData, FOptionsTreeList, 2857, 157, true, true);
    FOptionNodeVersions = OptionNode(FOptionNodeData, FOptionsTreeList, 1158, 491, true, false);
    FOptionNodeConverter = OptionNode(nullptr, FOptionsTreeList, 7845, 108, false, false);
    const TConversionType setting = FTransfer->SettingConversionType();
    FOptionNodeConversion =
        OptionNode(FOptionNodeConverter, FOptionsTreeList, 0, 374, true, FTransfer->ConversionChecked());
    FOptionNodeConversion->setText(0, TWClass_BorlexObjectTransfer::ConversionCaption(setting));
    // Starts locked. SetOptionsState, called at the end, unlocks it for each setting but
    // tcvSah_Sep3, where the user cannot change the tick.
    FOptionNodeConversion->setDisabled(true);
    FOptionsTreeList->expandAll();
    FInSetup = inSetup;
    SetOptionsState();
}

// Brings the version nodes in line with the transfer by merging instead of rebuilding, so that the
// user's ticks survive. With A and an unticked B in the tree and the codes B and C, A is removed,
// B stays unticked and C is added ticked.
void TMethProjectAddObjects::SetOptionsState()
{
    if (!FTransfer)
        return;
    const bool inSetup = std::exchange(FInSetup, true);
    const QStringList codes = FTransfer->VersionCodes();
    // Runs from the last child down because takeChild moves up the ones behind it. takeChild also
    // hands over ownership, hence the delete.
    for (int i = FOptionNodeVersions->childCount() - 1; i >= 0; --i)
        if (!codes.contains(FOptionNodeVersions->child(i)->text(VersionColumn), Qt::CaseInsensitive))
            delete FOptionNodeVersions->takeChild(i);
    for (const QString& code : codes) {
        bool present = false;
        // Codes that differ only in case count as one version. Nodes added in this loop are
        // searched too, so a code listed twice gets a single node.
        for (int i = 0; i < FOptionNodeVersions->childCount() && !present; ++i)
            present =
                FOptionNodeVersions->child(i)->text(VersionColumn).compare(code, Qt::CaseInsensitive) == 0;
        if (present)
            continue;
        QTreeWidgetItem* version = OptionNode(FOptionNodeVersions, FOptionsTreeList, 0, 23, true, true);
        version->setText(0, FTransfer->GetVersionLong(code));
        version->setText(VersionColumn, code);
    }
    // Hiding keeps the children and their ticks, and ButtonOKClick reads them whether they are
    // visible or not.
    FOptionNodeVersions->setHidden(!FTransfer->LayerVersionsVisible());
    if (!FOptionNodeVersions->isHidden())
        FOptionNodeVersions->setExpanded(true);
    FOptionNodeConverter->setHidden(!FTransfer->ConversionVisible());
    // The DELMO conversion is always applied where it can be.
    if (FTransfer->SettingConversionType() != tcvSah_Sep3)
        FOptionNodeConversion->setDisabled(false);
    FInSetup = inSetup;
    UpdateButtons();
}

void TMethProjectAddObjects::OptionChanged(QTreeWidgetItem* item)
{
    if (FInSetup || !FTransfer)
        return;
    // In the variant without a project both pointers are null, so no changed item ever matches.
    if (item == FOptionNodeMove || item == FOptionNodeCopy) {
        const bool inSetup = std::exchange(FInSetup, true);
        // The method nodes are a radio group.
        const bool move =
            item == FOptionNodeMove ? item->checkState(0) == Qt::Checked : item->checkState(0) != Qt::Checked;
        FOptionNodeMove->setCheckState(0, move ? Qt::Checked : Qt::Unchecked);
        FOptionNodeCopy->setCheckState(0, move ? Qt::Unchecked : Qt::Checked);
        FTransfer->SetObjectTransferMode(move ? ObjectTransferMode_Move : ObjectTransferMode_Copy);
        // A move takes measurements and documents along, so both boxes are ticked and locked.
        // Going back to copy unlocks them but leaves them ticked.
        if (move) {
            FOptionNodeMES->setCheckState(0, Qt::Checked);
            FOptionNodeADC->setCheckState(0, Qt::Checked);
        }
        FOptionNodeMES->setDisabled(move);
        FOptionNodeADC->setDisabled(move);
        FInSetup = inSetup;
        // Comes after the mode was handed over, so that the versions and visibility it asks for
        // belong to the new mode.
        SetOptionsState();
    }
    // All three settings are passed on whichever item changed. The ticks forced by a move above
    // were set under FInSetup, so their own signals did nothing and this is where they reach the
    // transfer.
    FTransfer->SetCopyDocuments(FOptionNodeADC->checkState(0) == Qt::Checked);
    FTransfer->SetCopyMeasurements(FOptionNodeMES->checkState(0) == Qt::Checked);
    FTransfer->SetConversionChecked(FOptionNodeConversion->checkState(0) == Qt::Checked);
}

// Row n of the list is entry n of Objects(). RemoveClick relies on this when it passes row
// numbers, so the list must not be sorted or filtered on its own.
void TMethProjectAddObjects::FillList()
{
    FObjectListView->clear();
    if (FTransfer) {
        const TBorlexImageList* images = PropImages();
        for (const TObjectTransferEntry& entry : FTransfer->Objects()) {
            auto* item = new QListWidgetItem(entry.Name, FObjectListView);
            if (images && entry.ImageIndex >= 0)
                item->setIcon(images->Icon(entry.ImageIndex));
        }
    }
    UpdateButtons();
}

void TMethProjectAddObjects::UpdateButtons()
{
    FButtonOK->setEnabled(FTransfer && FTransfer->CanStartTransfer());
    FButtonRemove->setEnabled(FTransfer && !FTransfer->Objects().empty());
}

bool TMethProjectAddObjects::CanAddToProject(TWOM_Elementar* node)
{
    if (!FTransfer)
        return false;
    // A query node is accepted without asking about its objects; an object node is checked against
    // the destination by its two IDs.
    if (dynamic_cast<const TWOMDB_ObjectQuery*>(node))
        return true;
    const auto* object = dynamic_cast<const TWOMDB_Object*>(node);
    return object && FTransfer->CanAddToDestinationProject(object->PRJ_ID(), object->LOC_ID());
}

// The result says whether the caller may go on, not whether something was added. A node without a
// database is passed over with true. The added flag is only ever set, never reset, so one flag can
// serve a whole loop.
bool TMethProjectAddObjects::AddObjectNode(TWOM_Elementar& node, bool& added)
{
    TWClass_Database* database = node.GetDatabase();
    if (!database)
        return true;
    const TWClass_BorlexObjectTransfer::TAddResult result = FTransfer->AddObject(
        *database, node.PRJ_ID(), node.LOC_ID(), node.GetUserClassName(), node.ClassImageIndex());
    if (result == TWClass_BorlexObjectTransfer::TAddResult::OtherDatabase)
        return false;
    if (result == TWClass_BorlexObjectTransfer::TAddResult::Added) {
        added = true;
        // The first object added fixes the source node, which is later told about the objects the
        // transfer deletes there.
        if (!FSourceWOMDBDatabase)
            FSourceWOMDBDatabase = node.GetDataBaseKnoten();
    }
    return true;
}

bool TMethProjectAddObjects::AddWOMClass(TWOM_Elementar* node)
{
    if (!node || !FTransfer)
        return false;
    bool added = false;
    bool otherDatabase = false;
    {
        // The inner block ends the progress display before the message box below can open.
        const TProgressActionScope progress(TextAddObjects, 1, true);
        if (dynamic_cast<TWOMDB_Object*>(node)) {
            ProgressAction_SetActionTxtInc(node->GetUserClassName());
            otherDatabase = !AddObjectNode(*node, added);
        } else if (auto* queryNode = dynamic_cast<TWOMDB_ObjectQuery*>(node)) {
            // Expanded first because the objects are taken from the child nodes and not from the
            // rows of the query.
            queryNode->Expand();
            const TWClass_WQQuery* query = queryNode->ExecutedObjectQueryNeeded();
            if (query && query->IsExecuted()) {
                const std::vector<TWOMDB_Object*> objects = queryNode->ChildNodes<TWOMDB_Object>();
                // One more than the steps the loop makes: three objects give a maximum of 4.
                ProgressAction_SetMax(static_cast<int32_t>(objects.size()) + 1);
                for (TWOMDB_Object* object : objects) {
                    // An abort ends the loop but keeps what was added so far; the same holds when
                    // an object of another database is met.
                    if (UserAbortRequested())
                        break;
                    ProgressAction_SetActionTxtInc(object->GetUserClassName());
                    if (!AddObjectNode(*object, added)) {
                        otherDatabase = true;
                        break;
                    }
                }
            }
        }
    }
    if (otherDatabase)
        MessageBoxRes(TextOneSourceDatabase, TextAddObjects, mtInformation);
    if (!FTransfer->SourceDatabase())
        FSourceWOMDBDatabase = nullptr;
    FillList();
    SetOptionsState();
    return added;
}

void TMethProjectAddObjects::RemoveClick()
{
    if (!FTransfer)
        return;
    // The rows are gathered before anything is removed, while they still match the entries.
    // FillList then deletes the items themselves.
    std::vector<int> rows;
    for (const QListWidgetItem* item : FObjectListView->selectedItems())
        rows.push_back(FObjectListView->row(item));
    FTransfer->RemoveObjects(rows);
    // With no source left, the next object may come from another database. AddObjectNode remembers
    // a source node only while this pointer is null, so it has to be cleared here.
    if (!FTransfer->SourceDatabase())
        FSourceWOMDBDatabase = nullptr;
    FillList();
    SetOptionsState();
}

void TMethProjectAddObjects::ButtonOKClick()
{
    // Tested again although the button is disabled in this case, because the method is public and
    // can be called without it.
    if (!FTransfer || !FTransfer->CanStartTransfer())
        return;
    // The transfer is told what to leave out, so the unticked versions are listed: with A ticked
    // and B not, the list holds B. It is cleared first because a failed attempt leaves the form
    // open and OK can be pressed again.
    FTransfer->RemoveLayerVersions().clear();
    for (int i = 0; i < FOptionNodeVersions->childCount(); ++i)
        if (FOptionNodeVersions->child(i)->checkState(0) != Qt::Checked)
            FTransfer->RemoveLayerVersions().append(FOptionNodeVersions->child(i)->text(VersionColumn));
    if (!FTransfer->PrepareTransfer()) {
        // A failed download tells its reason.
        if (FTransfer->Protokoll().GetCount() > 0)
            TPTO_Protokoll(FTransfer->Protokoll())
                .Show(LocalizedString(TextAddObjects), LocalizedStringColon(TextProtocolHeader), true);
        // The documents the destination cannot keep are no longer offered.
        if (!FTransfer->CopyDocuments())
            FOptionNodeADC->setCheckState(0, Qt::Unchecked);
        // No close message was posted, so the list and the options stay for another try.
        return;
    }
    const auto showProtocol = [this] {
        if (FTransfer->Protokoll().GetCount() > 0)
            TPTO_Protokoll(FTransfer->Protokoll())
                .Show(LocalizedString(TextAddObjects), LocalizedStringColon(TextProtocolHeader), true);
    };
    try {
        FTransfer->TransferObjects();
    } catch (...) {
        // What was stored stays and shows; the protocol names the object that failed.
        showProtocol();
        if (FDestinationProject)
            FDestinationProject->RefreshOpenQuerys();
        // Passed on to the guard around the click handler; a direct caller has to expect it. The
        // close message below is not reached, so the form stays open after a failure.
        throw;
    }
    showProtocol();
    if (FDestinationProject)
        FDestinationProject->RefreshOpenQuerys();
    PostBorlexMessage({bmc_TryCloseMethod, MIdent, QString()});
}

TWOM_Elementar* TMethProjectAddObjects::DraggedTreeNode(const QDropEvent& event) const
{
    if (!FTransfer || event.source() == FObjectListView || !event.mimeData() ||
        !event.mimeData()->hasFormat(TreeItemsMime) || !WOMDB_Databases)
        return nullptr;
    // The dragged data is not decoded; the node is the one selected in the databases tree.
    auto* node = dynamic_cast<TWOM_Elementar*>(
        WOMDB_Databases->TreeViewUI_SelectedObjectClass(TWOM_Elementar::StaticClass()));
    // A missing selection gives null, for which both casts fail, so it ends as a refused drag like
    // any other kind of node.
    if (dynamic_cast<TWOMDB_Object*>(node) || dynamic_cast<TWOMDB_ObjectQuery*>(node))
        return node;
    return nullptr;
}

bool TMethProjectAddObjects::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer is null once the destructor has run its body. Events of other watched objects
    // belong to the base class.
    if (!FObjectListView || watched != FObjectListView->viewport())
        return TBorlexMethodForm::eventFilter(watched, event);
    // The first callback finds the node for a drag, the second adds it. The adding is guarded here
    // too, because an exception must not leave a Qt event handler.
    const bool handled = HandleNodeDragEvent(
        event, [this](const QDropEvent& drop) { return DraggedTreeNode(drop); },
        [this](TWOM_Elementar* node) { ApplicationRunGuarded([this, node] { AddWOMClass(node); }); });
    return handled || TBorlexMethodForm::eventFilter(watched, event);
}
