/*
 * Guides the user through three pages: open a file, link its columns to database fields, then
 * preview the matches and make a group of objects from them. AcceptWOMClass gets the node from an
 * installed reader and creates the controller, which holds the file, the links and the matching
 * model; the window shows that state and passes actions on to it. After a change to the links the
 * lists and the grid are refilled from the controller, and entering the import page builds the
 * preview anew. FInSetup marks changes to widgets made by code, so that their handlers do not
 * write them back. The page number 0 to 2 ties together the buttons, the stacked pages and the
 * help topics.
 */
#include "import/ui/TMeth_ImportObjectGroup.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "import/commands/TImportObjectGroupController.h"
#include "import/sources/TBorlexImportHelper.h"
#include "import/ui/TBorlexImportFilePreview.h"
#include "import/ui/TImportProtocolPanel.h"
#include "measurementdata/import/TW_ImportObjectGroup.h"
#include "measurements/import/TW_ImportObjectGroupDataSource.h"
#include "measurements/import/TW_ImportObjectGroupObjectLink.h"
#include "measurements/import/TW_ImportObjectGroupOptions.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethImportObjectGroupDetail {

// Constant initialisation makes the hook ready before dynamic initialisers run, among them the
// registration below, which is given a reference to it.
constinit TBorlexFunctionHook<TMeth_ImportObjectGroup::TNodeReader>
    ImportGroupNodeReaderHook(u"TMeth_ImportObjectGroup::SetNodeReader");
const TBorlexHookRegistration ImportGroupNodeReaderRegistered(ImportGroupNodeReaderHook);

constexpr uint16_t TextImportGroups = 4484;
constexpr uint16_t TextGroupName = 11655;
// Background of links that fail IsValidLink. The swatch under the link grid repeats these three
// numbers in its style sheet, so both have to change together.
const QColor InvalidLinkColour(255, 199, 206);
// Colours for the match states "1" and "2" in the preview; the legend on the import page uses the
// same constants.
const QColor OneFoundColour(215, 228, 188);
const QColor SeveralFoundColour(178, 161, 199);

// "Configuration (*.iog)|*.iog".
QString ConfigurationFilter()
{
    return LocalizedString(3219) + u" (*.iog)|*.iog"_s;
}

} // namespace TMethImportObjectGroupDetail

using namespace TMethImportObjectGroupDetail;

// The installed reader turns the tree node into a database, a project and a callback for the
// finished group. Without one, AcceptWOMClass refuses the node.
TMeth_ImportObjectGroup::TNodeReader TMeth_ImportObjectGroup::SetNodeReader(TNodeReader reader)
{
    return ImportGroupNodeReaderHook.Install(std::move(reader));
}

// Builds the widgets without data. FController stays null until a node is accepted, which is why
// several handlers and methods test it first.
TMeth_ImportObjectGroup::TMeth_ImportObjectGroup(QWidget* parent) : TBorlexMethodForm(parent)
{
    setObjectName(u"Meth_ImportObjectGroup"_s);
    BuildPages();
}

// Defined here, where the controller's header is included: the unique_ptr needs the complete type
// to delete it.
TMeth_ImportObjectGroup::~TMeth_ImportObjectGroup() = default;

bool TMeth_ImportObjectGroup::AcceptWOMClass()
{
    const auto& reader = ImportGroupNodeReaderHook.Current();
    // A missing node or a missing reader both end in a default node, which takes the same refusal
    // below as a node without a database.
    FNode = WOMClass() && reader ? reader(WOMClass()) : TImportObjectGroupNode();
    if (!FNode.Database)
        return false;
    // A modal window is shown only after it took its node: it fills itself here.
    LoadWOMClass();
    return true;
}

void TMeth_ImportObjectGroup::LoadWOMClass()
{
    // Loads once. A later call keeps the controller with its opened file and links instead of
    // starting afresh.
    if (!FNode.Database || FController)
        return;
    FController = std::make_unique<TImportObjectGroupController>(*FNode.Database, FNode.ProjectID);
    // Adding the first table to the empty combo box makes index 0 current and sends
    // currentIndexChanged. Without the flag the handler would choose table 0 in the controller
    // before its own selection is shown.
    FInSetup = true;
    FCBTables->clear();
    // The entries keep the order of Tables(), because the combo index is passed to ChooseTable and
    // compared with SelectedTable as it is.
    for (const auto& entry : FController->Tables())
        FCBTables->addItem(entry.Caption + u" ("_s + entry.Descriptor + u')');
    FCBTables->setCurrentIndex(FController->SelectedTable());
    FCBCaseSensitive->setChecked(FController->Model().Options()->MatchCaseSensitive());
    FInSetup = false;
    // The actions below keep this plain pointer. It stays valid while the window is in use, since
    // the check at the top prevents a second controller from replacing the first.
    TImportObjectGroupController* controller = FController.get();
    TBorlexImportFilePreview::TActions actions;
    actions.OpenFile = [controller](const QString& file) { controller->OpenFile(file); };
    actions.SelectTable = [controller](const QString& table) { controller->SelectTable(table); };
    actions.SetFirstLineHeader = [controller](bool header) { controller->SetFirstLineHeader(header); };
    actions.SetDateFormat = [controller](const QString& format) { controller->SetDateFormat(format); };
    // The title comes from the controller, so it is fetched again whenever the preview reports a
    // change.
    actions.Changed = [this] { setWindowTitle(FController->Caption()); };
    FFilePreview->Bind(&FController->Helper(), std::move(actions));
    FFilePreview->SetDateFormat(FController->Model().DataSource()->DateFormat());
    setWindowTitle(FController->Caption());
    ShowPage(0);
}

// Creates the pages in the order of their buttons: data source, links, import. ShowPage, GetHelpID
// and the click handlers use these positions as numbers, so a page moved or inserted here affects
// them too.
void TMeth_ImportObjectGroup::BuildPages()
{
    auto* layout = new QVBoxLayout(this);
    auto* pageRow = new QHBoxLayout();
    const uint16_t pageTexts[3] = {3141, 4140, 2303};
    const int32_t pageGlyphs[3] = {GlyphI_FileOpen, GlyphI_JoinGroups, GlyphI_StartWork};
    const QString pageNames[3] = {u"SBDataSource"_s, u"SBObjectLink"_s, u"SBImport"_s};
    for (int i = 0; i < 3; ++i) {
        QToolButton* button =
            TBorlexImportFilePreview::AddPageButton(this, *pageRow, pageNames[i], pageTexts[i], pageGlyphs[i]);
        FPageButtons[i] = button;
        connect(button, &QToolButton::clicked, this, [this, i] {
            ApplicationRunGuarded([this, i] {
                // Has to be read before ShowPage changes the current page. A click on the first
                // button while page 0 is already open, and without import data, goes straight to
                // the file dialog; coming from page 1 it just switches.
                const bool again = i == 0 && FPages->currentIndex() == 0;
                ShowPage(i);
                if (again && FController && !FController->Helper().HasImportData())
                    FFilePreview->ChooseFile();
            });
        });
    }
    pageRow->addStretch(1);
    layout->addLayout(pageRow);
    FPages = new QStackedWidget(this);
    layout->addWidget(FPages, 1);

    // The data source: the file, its table and its rows.
    FFilePreview = new TBorlexImportFilePreview(FPages, u"OBJECTGROUPIMPORT"_s, true);
    FPages->addWidget(FFilePreview);

    // The links between fields of the database and columns of the file.
    auto* links = new QGroupBox(LocalizedString(4140), FPages);
    auto* linkLayout = new QVBoxLayout(links);
    auto* tablesRow = new QHBoxLayout();
    tablesRow->addWidget(new QLabel(LocalizedStringColon(1946), links));
    FCBTables = new QComboBox(links);
    FCBTables->setObjectName(u"CBTables"_s);
    tablesRow->addWidget(FCBTables, 1);
    linkLayout->addLayout(tablesRow);
    auto* lists = new QHBoxLayout();
    auto* databaseColumn = new QVBoxLayout();
    FEDSearchDatabase = new QLineEdit(links);
    FEDSearchDatabase->setObjectName(u"EDSearchDatabase"_s);
    databaseColumn->addWidget(FEDSearchDatabase);
    FLVDatabase = new QTreeWidget(links);
    FLVDatabase->setObjectName(u"LVDatabase"_s);
    // Column 0 is the caption for the reader, column 1 the field name. Link is given text(1), so
    // the order of the two matters beyond display.
    FLVDatabase->setHeaderLabels({LocalizedString(3050), LocalizedString(3470)});
    FLVDatabase->setRootIsDecorated(false);
    databaseColumn->addWidget(FLVDatabase, 1);
    lists->addLayout(databaseColumn, 1);
    auto* sourceColumn = new QVBoxLayout();
    sourceColumn->addWidget(new QLabel(LocalizedStringColon(3141), links));
    FEDSearchSource = new QLineEdit(links);
    FEDSearchSource->setObjectName(u"EDSearchDataSource"_s);
    sourceColumn->addWidget(FEDSearchSource);
    FLVSource = new QListWidget(links);
    FLVSource->setObjectName(u"LVDataSource"_s);
    sourceColumn->addWidget(FLVSource, 1);
    lists->addLayout(sourceColumn, 1);
    linkLayout->addLayout(lists, 1);
    linkLayout->addWidget(new QLabel(LocalizedStringColon(8879), links));
    FGRLinks = new QTableWidget(links);
    FGRLinks->setObjectName(u"GRLinks"_s);
    // One whole row at a time, because the remove button acts on the current row alone.
    FGRLinks->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGRLinks->setSelectionMode(QAbstractItemView::SingleSelection);
    linkLayout->addWidget(FGRLinks, 1);
    auto* linkButtons = new QHBoxLayout();
    FBTAutoLink = TBorlexButton::AddToRow(links, *linkButtons, u"BTAutoLink"_s, 8880, GlyphI_JoinGroups);
    FBTRemove = TBorlexButton::AddToRow(links, *linkButtons, u"BTRemove"_s, 1324, GlyphI_Delete);
    FBTRemoveAll = TBorlexButton::AddToRow(links, *linkButtons, u"BTRemoveAll"_s, 8882, GlyphI_DeleteElement);
    auto* swatch = new QLabel(links);
    swatch->setFixedSize(16, 16);
    swatch->setStyleSheet(u"background-color: rgb(255, 199, 206);"_s);
    linkButtons->addWidget(swatch);
    linkButtons->addWidget(new QLabel(LocalizedString(8884), links));
    FBTRemoveInvalid =
        TBorlexButton::AddToRow(links, *linkButtons, u"BTRemoveInvalid"_s, 8883, GlyphI_CloseSmall);
    linkButtons->addStretch(1);
    linkLayout->addLayout(linkButtons);
    FPages->addWidget(links);
    // Reacts to the user's choice only. The flag holds back the changes that LoadWOMClass and
    // ShowLoadedConfiguration make to show a selection the controller already has.
    connect(FCBTables, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (FInSetup || !FController)
            return;
        ApplicationRunGuarded([this, index] {
            FController->ChooseTable(index);
            FillLinkLists();
            FillLinkGrid();
        });
    });
    // The search text is not kept anywhere else: FillLinkLists reads both edits each time and
    // passes them to the controller.
    connect(FEDSearchDatabase, &QLineEdit::textChanged, this,
            [this] { ApplicationRunGuarded([this] { FillLinkLists(); }); });
    connect(FEDSearchSource, &QLineEdit::textChanged, this,
            [this] { ApplicationRunGuarded([this] { FillLinkLists(); }); });
    // An entry dragged from one list onto an entry of the other links the two.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(FLVDatabase), static_cast<QAbstractItemView*>(FLVSource)}) {
        // Drag events of an item view arrive at its viewport, so the filter and the permission to
        // drop are set there. eventFilter then handles the drop itself, as a new link and not as
        // an entry moved between the lists.
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragDrop);
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
    }
    // A double click in either list links its entry with the current entry of the other list; if
    // that list has none, nothing happens.
    connect(FLVDatabase, &QTreeWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { LinkSelected(); }); });
    connect(FLVSource, &QListWidget::itemDoubleClicked, this,
            [this] { ApplicationRunGuarded([this] { LinkSelected(); }); });
    connect(FGRLinks, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(FBTAutoLink, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            // The message answers a run that reports no success; lists and grid are refilled in
            // both cases.
            if (!FController->AutoLink())
                MessageBoxRes(8881, 8880, mtInformation);
            FillLinkLists();
            FillLinkGrid();
        });
    });
    connect(FBTRemove, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            const int row = FGRLinks->currentRow();
            // The grid is sorted, so its row number is not the number of the link. The record
            // index stored by FillLinkGrid is used instead: row 0 may well be record 3. Without a
            // current row the index is -1 and nothing is removed.
            if (row >= 0 && FGRLinks->item(row, 0))
                FController->RemoveLink(FGRLinks->item(row, 0)->data(Qt::UserRole).toInt());
            FillLinkLists();
            FillLinkGrid();
        });
    });
    connect(FBTRemoveAll, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            FController->RemoveAllLinks();
            FillLinkLists();
            FillLinkGrid();
        });
    });
    connect(FBTRemoveInvalid, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            // The button is enabled as soon as there are links, valid or not, so finding nothing
            // to remove is a normal outcome and gets a message.
            if (!FController->RemoveInvalidLinks())
                MessageBoxRes(8887, 8883, mtInformation);
            FillLinkLists();
            FillLinkGrid();
        });
    });

    // The matching preview, the options and the import.
    auto* import = new QGroupBox(LocalizedString(2303), FPages);
    auto* importLayout = new QVBoxLayout(import);
    auto* filterRow = new QHBoxLayout();
    filterRow->addWidget(new QLabel(LocalizedStringColon(8923), import));
    FCBFilter = new QComboBox(import);
    FCBFilter->setObjectName(u"CBFilter"_s);
    // The entries follow the order of ImportObjectGroupFilters, and FillPreviewGrid passes the
    // combo index on as the filter. The signal is connected further down, so filling the box does
    // not start a preview.
    for (const TImportObjectGroupFilter& filter : ImportObjectGroupFilters)
        FCBFilter->addItem(LocalizedString(filter.LongText));
    filterRow->addWidget(FCBFilter, 1);
    importLayout->addLayout(filterRow);
    // Page 0 is the matching preview, page 1 the protocol of a finished import. UpdateButtons
    // reads this index to decide whether an import can be started.
    FResult = new QStackedWidget(import);
    FGRPreview = new QTableWidget(FResult);
    FGRPreview->setObjectName(u"GRPreview"_s);
    FResult->addWidget(FGRPreview);
    FProtocol = new TImportProtocolPanel(FResult, u"MMProtocol"_s, u"OBJECTGROUPIMPORT"_s);
    FResult->addWidget(FProtocol);
    importLayout->addWidget(FResult, 1);
    auto* legend = new QHBoxLayout();
    // White is the entry for rows whose state is neither "1" nor "2", as FillPreviewGrid paints
    // them.
    const std::pair<QColor, uint16_t> legendEntries[3] = {
        {OneFoundColour, 4488}, {SeveralFoundColour, 4499}, {Qt::white, 4503}};
    for (const auto& [colour, text] : legendEntries) {
        auto* box = new QLabel(import);
        box->setFixedSize(16, 16);
        box->setStyleSheet(u"border: 1px solid gray; background-color: "_s + colour.name() + u';');
        legend->addWidget(box);
        legend->addWidget(new QLabel(LocalizedString(text), import));
    }
    legend->addStretch(1);
    importLayout->addLayout(legend);
    auto* options = new QGroupBox(LocalizedString(4487), import);
    auto* optionsLayout = new QHBoxLayout(options);
    FCBCaseSensitive = new QCheckBox(LocalizedString(2610), options);
    FCBCaseSensitive->setObjectName(u"CBCaseSensitive"_s);
    optionsLayout->addWidget(FCBCaseSensitive);
    importLayout->addWidget(options);
    auto* execution = new QGroupBox(LocalizedString(5963), import);
    auto* executionLayout = new QHBoxLayout(execution);
    executionLayout->addWidget(new QLabel(LocalizedStringColon(TextGroupName), execution));
    FEDGroupName = new QLineEdit(execution);
    FEDGroupName->setObjectName(u"EDGroupName"_s);
    executionLayout->addWidget(FEDGroupName, 1);
    FBTImport = TBorlexButton::AddToRow(execution, *executionLayout, u"BTImport"_s, 8930, GlyphI_StartWork);
    importLayout->addWidget(execution);
    FPages->addWidget(import);
    connect(FCBFilter, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { FillPreviewGrid(); }); });
    // The option goes into the model first and the preview is built afterwards, so that the new
    // matches follow the new setting. The flag keeps setChecked calls made by code from starting
    // this.
    connect(FCBCaseSensitive, &QCheckBox::toggled, this, [this](bool checked) {
        if (FInSetup || !FController)
            return;
        ApplicationRunGuarded([this, checked] {
            FController->Model().Options()->SetMatchCaseSensitive(checked);
            BuildPreview();
        });
    });
    connect(FBTImport, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { PerformImport(); }); });

    FLBHelp = new QLabel(this);
    FLBHelp->setObjectName(u"LBHelp"_s);
    FLBHelp->setWordWrap(true);
    layout->addWidget(FLBHelp);
    auto* bottom = new QHBoxLayout();
    TBorlexButton* help = TBorlexButton::AddToRow(this, *bottom, u"BTHelp"_s, 2684, GlyphI_Help);
    connect(help, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { CallHelp(); }); });
    TBorlexButton* loadConfiguration =
        TBorlexButton::AddToRow(this, *bottom, u"BTLoadConfiguration"_s, 8943, GlyphI_FileOpen);
    TBorlexButton* saveConfiguration =
        TBorlexButton::AddToRow(this, *bottom, u"BTSaveConfiguration"_s, 8944, GlyphI_Save);
    bottom->addStretch(1);
    connect(saveConfiguration, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            QString file;
            if (FController && ExecuteSaveFileDialog(ConfigurationFilter(), file, u"OBJECTGROUPIMPORT"_s))
                FController->SaveConfiguration(file);
        });
    });
    connect(loadConfiguration, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            QString file;
            if (!FController || !ExecuteOpenFileDialog(ConfigurationFilter(), file, u"OBJECTGROUPIMPORT"_s))
                return;
            // The destructor runs on leaving the lambda, after a normal load as well as after an
            // exception. The widgets therefore show what the controller holds even if loading
            // stopped halfway. It is declared after the return above, so a cancelled dialog
            // refreshes nothing.
            struct TResync
            {
                TMeth_ImportObjectGroup* Form;
                ~TResync() { Form->ShowLoadedConfiguration(); }
            } resync{this};
            FController->LoadConfiguration(file);
        });
    });
    TBorlexButton* close = TBorlexButton::AddToRow(this, *bottom, u"BTClose"_s, 1659, GlyphI_PropClose);
    layout->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    // Return in the file edit opens the typed file, it presses no button of the window.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

// Brings the widgets in line with the controller after a configuration was loaded: first the file
// preview and title, then table and option, then the links, which are read from the controller's
// new state.
void TMeth_ImportObjectGroup::ShowLoadedConfiguration()
{
    FFilePreview->Refill();
    FFilePreview->SetDateFormat(FController->Model().DataSource()->DateFormat());
    setWindowTitle(FController->Caption());
    // Without the flag, showing the loaded table would choose it again in the controller, and
    // showing the option would write it back and build the preview.
    FInSetup = true;
    FCBTables->setCurrentIndex(FController->SelectedTable());
    FCBCaseSensitive->setChecked(FController->Model().Options()->MatchCaseSensitive());
    FInSetup = false;
    FillLinkLists();
    FillLinkGrid();
    // An open import page still shows matches made with the former links. Entering it again builds
    // them anew and also returns from the protocol to the grid.
    if (FPages->currentIndex() == 2)
        ShowPage(2);
}

// Switches the page and refreshes what it shows, since earlier pages may have changed the file or
// the links meanwhile. Does nothing before a controller exists.
void TMeth_ImportObjectGroup::ShowPage(int page)
{
    if (!FController)
        return;
    // Needed for calls from code, where no button was pressed. setChecked does not send clicked,
    // so this does not call ShowPage again.
    FPageButtons[page]->setChecked(true);
    FPages->setCurrentIndex(page);
    if (page == 0)
        FLBHelp->setText(QStringList{LocalizedString(8935), LocalizedString(8938), LocalizedString(8936),
                                     LocalizedString(8937)}
                             .join(u' '));
    else if (page == 1)
        FLBHelp->setText(LocalizedString(4521) + u' ' +
                         LocalizedStringFmt(8892, {LocalizedString(1137), LocalizedString(3141)}));
    else
        FLBHelp->setText(
            QStringList{LocalizedString(8971), LocalizedString(4535), LocalizedString(4536)}.join(u' '));
    if (page == 1) {
        FillLinkLists();
        FillLinkGrid();
    } else if (page == 2) {
        // Leaves the protocol of an earlier import; UpdateButtons at the end then enables the
        // import again.
        FResult->setCurrentIndex(0);
        // Proposes a group name from the file, but does not replace one already entered.
        // completeBaseName drops only the last suffix: "wells.north.csv" gives "wells.north".
        if (FEDGroupName->text().trimmed().isEmpty() && !FController->Helper().SelectedFile().isEmpty())
            FEDGroupName->setText(QFileInfo(FController->Helper().SelectedFile()).completeBaseName());
        // With the flag set, a changed check box does not build the preview by itself; the call
        // below does it once.
        FInSetup = true;
        FCBCaseSensitive->setChecked(FController->Model().Options()->MatchCaseSensitive());
        FInSetup = false;
        BuildPreview();
    }
    UpdateButtons();
}

// Each page has its own topic, so page 1 gives 10847. Before the pages exist, or with an index
// outside 0 to 2, the topic of the first page is used.
int32_t TMeth_ImportObjectGroup::GetHelpID() const
{
    const int32_t topics[3] = {10842, 10847, 10852};
    const int page = FPages ? FPages->currentIndex() : 0;
    return topics[page >= 0 && page < 3 ? page : 0];
}

// Turns a drop between the two link lists into a link. Events of other objects and other event
// types go on to the base class; those handled here return true, so the lists' own drag handling
// does not see them.
bool TMeth_ImportObjectGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (!FLVDatabase || !FLVSource)
        return TBorlexMethodForm::eventFilter(watched, event);
    // Tells which list is the target; the dragged entry then belongs to the other one.
    const bool onDatabase = watched == FLVDatabase->viewport();
    if (!onDatabase && watched != FLVSource->viewport())
        return TBorlexMethodForm::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Only an entry of the other list is taken.
        TBorlexImportFilePreview::AnswerLinkDrag(event, onDatabase ? static_cast<QObject*>(FLVSource) : FLVDatabase);
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QPoint at = drop->position().toPoint();
        ApplicationRunGuarded([this, onDatabase, at] {
            // On the target side the entry under the mouse counts, on the source side the current
            // entry, which is the one being dragged. A drop on empty space finds no entry and
            // links nothing.
            QTreeWidgetItem* field = onDatabase ? FLVDatabase->itemAt(at) : FLVDatabase->currentItem();
            QListWidgetItem* column = onDatabase ? FLVSource->currentItem() : FLVSource->itemAt(at);
            if (!field || !column || !FController)
                return;
            FController->Link(field->text(1), column->text());
            FillLinkLists();
            FillLinkGrid();
        });
        // A move would make the source view remove the dragged entry after the drop, although the
        // lists have just been refilled. Reporting a copy prevents that.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }
    return TBorlexMethodForm::eventFilter(watched, event);
}

// Rebuilds both lists from the controller, limited by the search texts. Clearing them drops their
// current entries, so LinkSelected and the drop handler fetch field and column before calling
// this. Needs a controller.
void TMeth_ImportObjectGroup::FillLinkLists()
{
    FLVDatabase->clear();
    for (const auto& [caption, name] : FController->FreeFields(FEDSearchDatabase->text()))
        FLVDatabase->addTopLevelItem(new QTreeWidgetItem(QStringList{caption, name}));
    // Fields are sorted by caption, while the columns of the file below keep the order the
    // controller gives.
    FLVDatabase->sortItems(0, Qt::AscendingOrder);
    FLVSource->clear();
    const TBorlexImportHelper& helper = FController->Helper();
    for (const QString& column : FController->FreeColumns(FEDSearchSource->text())) {
        auto* item = new QListWidgetItem(column, FLVSource);
        // Contents can be shown as a tool tip only while data is loaded; without it the columns
        // are listed plainly.
        if (helper.HasImportData())
            item->setToolTip(helper.GetFieldContents(column));
    }
}

// Shows the links sorted by their LinkLong text without changing the order of the link table
// itself. Ends with UpdateButtons, because both the number of links and the current row may be
// different now.
void TMeth_ImportObjectGroup::FillLinkGrid()
{
    const TWClass_ImportObjectGroupObjectLink& link = *FController->Model().ObjectLink();
    const TWClass_Table* items = link.LinkItems();
    // Holds record indexes, which are sorted in place of the records. With the texts "b", "A", "c"
    // it becomes 1, 0, 2, so grid row 0 shows record 1. Case is ignored, and equal texts keep
    // their table order.
    std::vector<int> order(items->RecordCount());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [items](int a, int b) {
        return items->GetRecord(a)
                   ->GetValue(TWClass_ImportObjectGroupObjectLink::LinkLong)
                   .compare(items->GetRecord(b)->GetValue(TWClass_ImportObjectGroupObjectLink::LinkLong),
                            Qt::CaseInsensitive) < 0;
    });
    TBorlexImportFilePreview::FillGrid(*FGRLinks, items, order, TBorlexImportFilePreview::AllColumns(items));
    for (int r = 0; r < int(order.size()); ++r) {
        const bool valid = link.IsValidLink(*items->GetRecord(order[r]));
        for (int c = 0; c < FGRLinks->columnCount(); ++c) {
            // Stored in each cell, so that the remove button can read the record index from column
            // 0 of the current row.
            FGRLinks->item(r, c)->setData(Qt::UserRole, order[r]);
            if (!valid)
                FGRLinks->item(r, c)->setBackground(InvalidLinkColour);
        }
    }
    UpdateButtons();
}

// Takes the current entries of both lists and does nothing unless both exist. The field goes to
// the controller by its name in column 1, not by its caption.
void TMeth_ImportObjectGroup::LinkSelected()
{
    QTreeWidgetItem* field = FLVDatabase->currentItem();
    QListWidgetItem* column = FLVSource->currentItem();
    if (!field || !column)
        return;
    FController->Link(field->text(1), column->text());
    FillLinkLists();
    FillLinkGrid();
}

// Gives the shared preview helper two steps: the matching in the controller and the filling of the
// grid from its result.
void TMeth_ImportObjectGroup::BuildPreview()
{
    TBorlexImportFilePreview::BuildPreview(
        *FGRPreview, [this] { FController->BuildPreview(); }, [this] { FillPreviewGrid(); });
}

// Shows the result of the last matching through the chosen filter. A change of the filter comes
// here directly and does not match again.
void TMeth_ImportObjectGroup::FillPreviewGrid()
{
    if (!FController)
        return;
    const TWClass_ImportObjectGroup& model = FController->Model();
    // These are record indexes of the import data, not grid rows: with rows 2 and 5 visible, grid
    // row 1 shows record 5. The colouring below has to go through the same list.
    const std::vector<int> rows = FController->VisibleRows(FCBFilter->currentIndex());
    TBorlexImportFilePreview::FillGrid(*FGRPreview, model.ImportData(), rows,
                                       TBorlexImportFilePreview::AllColumns(model.ImportData()));
    // Sets the flag for each column, not just for the state column, so a column hidden by an
    // earlier filling becomes visible again if the state has another position now. The state is
    // shown by colour instead.
    for (int c = 0; c < FGRPreview->columnCount(); ++c)
        FGRPreview->setColumnHidden(c, c == model.StateFieldIndex);
    for (int r = 0; r < int(rows.size()); ++r) {
        const QString state = model.ImportData()->GetRecord(rows[r])->GetValue(model.StateFieldIndex);
        // The state is compared as text: "1" is one object found, "2" several, and anything else,
        // an empty value included, stays white.
        const QColor colour = state == u"1"_s   ? OneFoundColour
                              : state == u"2"_s ? SeveralFoundColour
                                                : QColor(Qt::white);
        for (int c = 0; c < FGRPreview->columnCount(); ++c)
            FGRPreview->item(r, c)->setBackground(colour);
    }
    UpdateButtons();
}

// Checks, asks, makes the group and then shows the protocol. Both failed checks and an answer
// other than Yes leave before anything is made.
void TMeth_ImportObjectGroup::PerformImport()
{
    switch (FController->CheckImport(FEDGroupName->text())) {
    case TImportObjectGroupController::TImportCheck::NoObjects:
        MessageBoxRes(4505, TextImportGroups, mtInformation);
        return;
    case TImportObjectGroupController::TImportCheck::EmptyGroupName:
        MessageBoxRes(6933, TextImportGroups, mtError);
        // Puts the cursor where the missing name has to be typed.
        FEDGroupName->setFocus();
        return;
    case TImportObjectGroupController::TImportCheck::Ready:
        break;
    }
    if (MessageDialogText(LocalizedString(8932) + u"\n\n"_s + LocalizedString(5839),
                          LocalizedString(TextImportGroups), {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return;
    // If making or adding the group fails, the preview is built again to show the state after the
    // attempt, and the error goes on to the guarded caller, which started this method. The
    // protocol page is not reached then.
    try {
        std::unique_ptr<TWClass_WQQuery> group = FController->MakeGroup(FEDGroupName->text());
        // The callback is optional. It gets a reference while the group still belongs to this
        // block, which deletes it at its end, so the receiver cannot keep the reference.
        if (FNode.AddGroup)
            FNode.AddGroup(*group);
    } catch (...) {
        BuildPreview();
        throw;
    }
    FProtocol->SetLines(FController->Model().ImportProtocol());
    // With the protocol in front, UpdateButtons disables the import and the case option. The user
    // has to enter the page again before another group can be made, which stops a repeated click
    // from making a second one.
    FResult->setCurrentIndex(1);
    UpdateButtons();
}

// Derives the enabled state from the controller and the widgets each time, so it can be called
// after any change, also when a grid sends its selection signal before a controller exists.
void TMeth_ImportObjectGroup::UpdateButtons()
{
    if (!FController)
        return;
    const bool anyLink = FController->LinkCount() > 0;
    // The current row is -1 when none is chosen or the grid is empty.
    FBTRemove->setEnabled(FGRLinks->currentRow() >= 0);
    FBTRemoveAll->setEnabled(anyLink);
    FBTRemoveInvalid->setEnabled(anyLink);
    // Option and import belong to the preview; they stay disabled while the protocol is shown.
    const bool onGrid = FResult->currentIndex() == 0;
    FCBCaseSensitive->setEnabled(onGrid);
    FBTImport->setEnabled(onGrid);
}
