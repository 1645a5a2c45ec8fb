/*
 * Edits the firm or the staff tables of a database in a grid, in two stages that share one window.
 * At first the database panel is visible: a click opens the database if needed and checks that the
 * editor's tables exist, and OK then opens the tables, swaps the panels and builds the grid. From
 * then on WireAgencyTableView routes the grid's posts and deletions into TAgencyAddressTables. The
 * close button, CanDestroyMethod and DoneMethod all end in FinishEditing, which posts the pending
 * edit and renews the dictionary.
 */
#include "agency/ui/TAgencyTableEditorDlg.h"

#include "agency/ui/AgencyUiControls.h"
#include "agency/ui/AgencyWindowHead.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTextButton.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TAgencyTableEditorDlgDetail {

constexpr uint16_t TextDatabase = 2054;
constexpr uint16_t TextNoTables = 2958;
constexpr uint16_t TextSaveChanges = 1685;
constexpr uint16_t TextSearch = 3338;
constexpr uint16_t TextSearchAgain = 11792;
constexpr uint16_t TextSave = 1374;
constexpr uint16_t TextFirms = 11793;
constexpr uint16_t TextStaff = 11794;
constexpr int CommandImageFirms = 272;
constexpr int CommandImageStaff = 310;

bool IsFirms(TAgencyAddressEditor editor)
{
    return editor == TAgencyAddressEditor::Firms;
}

// The fields of the table shown in the grid: all but the keys.
std::vector<int> ShownFields(const TWClass_Table& table, const QStringList& hidden)
{
    // The numbers are positions in the table structure, so a hidden field leaves a gap: of the
    // fields FID, Name and City with FID hidden, the result is 1 and 2.
    std::vector<int> shown;
    const TWClass_FieldDefs& fields = *table.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields.Count(); ++i) {
        if (!hidden.contains(fields.FieldDef(i)->Field_Name()))
            shown.push_back(static_cast<int>(i));
    }
    return shown;
}

} // namespace TAgencyTableEditorDlgDetail

// The grid is asked for at each click and not when the buttons are built, because the dialog
// creates its grid only after a database was chosen. While the function returns null, a click does
// nothing. Each button keeps a copy of the function, so whatever it captures must outlive the
// buttons.
void AddAgencyGridTools(QWidget* parent, QBoxLayout* layout, bool withSave,
                        const std::function<TBorlexCxGrid*()>& grid)
{
    using namespace TAgencyTableEditorDlgDetail;
    struct TTool
    {
        const char16_t* Name;
        uint16_t Hint;
        CPR_GlyphsImages1 Glyph;
        // A plain function pointer is enough, because the lambdas in the list capture nothing.
        void (*Run)(TBorlexCxGridControl& grid);
    };
    const TTool toolList[] = {
        {u"TB_First", 5155, GlyphI_FirstElement, [](TBorlexCxGridControl& control) { control.GoToFirst(); }},
        {u"TB_Prior", 5622, GlyphI_NavigateLeft, [](TBorlexCxGridControl& control) { control.GoToPrev(); }},
        {u"TB_Next", 5621, GlyphI_NavigateRight, [](TBorlexCxGridControl& control) { control.GoToNext(); }},
        {u"TB_Last", 5156, GlyphI_LastElement, [](TBorlexCxGridControl& control) { control.GoToLast(); }},
        {u"TB_Insert", 5157, GlyphI_Insert, [](TBorlexCxGridControl& control) { control.InsertRecord(); }},
        {u"TB_Delete", 5623, GlyphI_DeleteElement, [](TBorlexCxGridControl& control) { control.DeleteRecords(); }},
        {u"TB_Save", TextSave, GlyphI_Save, [](TBorlexCxGridControl& control) { control.PostDataEdit(); }},
        {u"TB_Search", TextSearch, GlyphI_Search, [](TBorlexCxGridControl& control) { control.SearchFirst(); }},
        {u"TB_SearchAgain", TextSearchAgain, GlyphI_SearchNext,
         [](TBorlexCxGridControl& control) { control.SearchNext(); }},
    };
    for (const TTool& tool : toolList) {
        // The save entry is recognised by its glyph. Without it, eight of the nine buttons are
        // added.
        if (!withSave && tool.Glyph == GlyphI_Save)
            continue;
        auto* button = new TBorlexSpeedButton(parent);
        button->setObjectName(QString::fromUtf16(tool.Name));
        // The pointer is copied because toolList is local and gone by the time the button is
        // clicked.
        const auto run = tool.Run;
        button->BorlexSetup(0, 0, 0, 0, tool.Hint, tool.Glyph, [grid, run] {
            if (TBorlexCxGrid* shown = grid())
                ApplicationRunGuarded([shown, run] { run(*shown); });
        });
        layout->addWidget(button);
    }
}

// Both handlers hold the tables by reference, so the tables must live as long as the view can post
// or delete. The table value tells them which of the editor's tables the view shows, which matters
// for firms, where two views share one TAgencyAddressTables.
void WireAgencyTableView(TBorlexCxTableView& view, TAgencyAddressTables& tables, TAgencyAddressTable table,
                         uint16_t captionText)
{
    view.OnRecordPost = [&tables, table, captionText](TBorlexCxTableView*, TWClass_Record* record,
                                                      TBorlexCxGrid_PostType postType) {
        if (!record)
            return;
        // Only an insert goes through without a question; other posts ask first.
        if (postType == GcxPost_Insert) {
            tables.Inserted(table, *record);
            return;
        }
        // "No" keeps the edited values in the grid; the database row stays as it was.
        const bool confirmed = MessageDialogEx(LocalizedString(TAgencyTableEditorDlgDetail::TextSaveChanges),
                                               LocalizedString(captionText), {mbYes, mbNo}, mbYes, mtConfirmation,
                                               -1, -1, ewpt_Center) == mrYes;
        // Called for both answers, with confirmed carrying the choice. Any result other than mrYes
        // counts as a no.
        tables.Edited(table, *record, confirmed);
    };
    view.OnBeforeDeleteRecord = [&tables, table, captionText](TBorlexCxTableView*, TWClass_Record* record,
                                                              bool& allow) {
        // Without a record the deletion is simply not allowed; the message appears only when there
        // was a record and Delete turned it down.
        allow = record && tables.Delete(table, *record);
        if (record && !allow)
            MessageDialogEx(TAgencyAddressTables::Refusal(), LocalizedString(captionText), {mbOK}, mbOK,
                            mtInformation, -1, -1, ewpt_Center);
    };
}

// Builds both panels at once and hides the editor panel. The grid is still missing at the end:
// BtnDBOkClick puts it into FGridPanel when the tables are open.
TAgencyTableEditorDlg::TAgencyTableEditorDlg(TAgencyAddressEditor editor, QWidget* parent)
    : TBorlexMethodForm(parent), FEditor(editor)
{
    using namespace TAgencyTableEditorDlgDetail;
    const bool firms = IsFirms(editor);
    resize(firms ? 900 : 700, 520);
    auto* layout = new QVBoxLayout(this);
    FLBHelp = AddAgencyWindowHead(*this, *layout, firms ? CommandImageFirms : CommandImageStaff, FIcon);

    FPanDBSelect = new TBorlexPanel(this);
    FPanDBSelect->setObjectName(u"PanDBSelect"_s);
    auto* select = new QVBoxLayout(FPanDBSelect);
    TBorlexLabel* label = nullptr;
    FDBListView = AddAgencyDatabaseList(FPanDBSelect, select, 300, label);
    FDBListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    label->SetCaption(LocalizedString(TextDatabase));
    auto* selectButtons = new QHBoxLayout();
    selectButtons->addStretch(1);
    FBtnDBOk = AddTextButton(FPanDBSelect, selectButtons, u"BtnDBOk"_s, 1651,
                             BorlexStandardIcon(style(), QStyle::SP_DialogOkButton), LocalizedString(1651));
    FBtnDBOk->setDefault(true);
    // Stays disabled until DBListViewClick has found a database in which none of the editor's
    // tables is missing.
    FBtnDBOk->setEnabled(false);
    TBorlexButton* cancel = AddTextButton(FPanDBSelect, selectButtons, u"ButtonCancel"_s, 1652,
                                          BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                          LocalizedString(1652));
    select->addLayout(selectButtons);
    layout->addWidget(FPanDBSelect, 1);

    FPanEditor = new TBorlexPanel(this);
    FPanEditor->setObjectName(firms ? u"PanKWEPAdressen"_s : u"PanKwepMitarbeiter"_s);
    auto* editorLayout = new QVBoxLayout(FPanEditor);
    auto* gridLabel = new TBorlexLabel(FPanEditor);
    gridLabel->setObjectName(u"LBGrid"_s);
    gridLabel->SetCaption(LocalizedString(firms ? TextFirms : TextStaff));
    editorLayout->addWidget(gridLabel);
    auto* toolBar = new QHBoxLayout();
    AddAgencyGridTools(FPanEditor, toolBar, true, [this] { return FEditGrid; });
    toolBar->addStretch(1);
    editorLayout->addLayout(toolBar);
    FGridPanel = new TBorlexPanel(FPanEditor);
    FGridPanel->setObjectName(firms ? u"FirmenCB"_s : u"SBoxBorder"_s);
    auto* gridLayout = new QVBoxLayout(FGridPanel);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->addWidget(FGridPanel, 1);
    auto* editorButtons = new QHBoxLayout();
    editorButtons->addStretch(1);
    TBorlexButton* close = AddTextButton(FPanEditor, editorButtons, u"ButtonOK"_s, 1659,
                                         BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton),
                                         LocalizedString(1659));
    editorLayout->addLayout(editorButtons);
    layout->addWidget(FPanEditor, 1);
    FPanEditor->hide();

    connect(FDBListView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ApplicationRunGuarded([this, item] { DBListViewClick(item ? item->text(0) : QString()); });
    });
    connect(FBtnDBOk, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { BtnDBOkClick(); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(close, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            // An exception while finishing skips accept, so this click does not close the window
            // over an edit that could not be posted.
            FinishEditing();
            accept();
        });
    });
    FillDatabases();
}

TAgencyTableEditorDlg::~TAgencyTableEditorDlg() = default;

uint16_t TAgencyTableEditorDlg::CaptionText() const
{
    return TAgencyTableEditorDlgDetail::IsFirms(FEditor) ? 7576 : 7577;
}

void TAgencyTableEditorDlg::CreateHintsAndTags()
{
    const bool firms = TAgencyTableEditorDlgDetail::IsFirms(FEditor);
    setWindowTitle(LocalizedString(CaptionText()));
    // The help text follows the stage: firms show 7578 and then 7579, staff 7580 and then 7581.
    // isHidden reports the explicit hide, so it gives the right answer even before the window is
    // on screen, when isVisible would be false for both panels.
    if (FPanEditor->isHidden())
        FLBHelp->SetCaption(LocalizedString(firms ? 7578 : 7580));
    else
        FLBHelp->SetCaption(LocalizedString(firms ? 7579 : 7581));
}

void TAgencyTableEditorDlg::FillDatabases()
{
    QStringList databases;
    // Without an application the list is filled with no names, so there is no database to choose.
    if (TWClass_BorlexApplication* application = BorlexApplication()) {
        TBorlexStringList names;
        application->Databases()->GetDBNames(
            WDO_DataBaseTypeBit(ADO_DataBase) | WDO_DataBaseTypeBit(FDC_DataBase), false, names);
        for (int i = 0; i < names.Count(); ++i)
            databases.append(names.Strings(i));
    }
    FillAgencyDatabaseList(*FDBListView, databases);
}

void TAgencyTableEditorDlg::DBListViewClick(const QString& databaseName)
{
    using namespace TAgencyTableEditorDlgDetail;
    // OK is switched off first and on again only in the last line, so an early return, a missing
    // table or an exception while opening leaves it off.
    FBtnDBOk->setEnabled(false);
    TWClass_BorlexApplication* application = BorlexApplication();
    TWClass_Database* database = application && !databaseName.isEmpty()
                                     ? application->Databases()->FindDataBaseItem(databaseName)
                                     : nullptr;
    // The database chosen before closes again when this window opened it.
    if (FQuellDB && FQuellDB != database && FOpenedHere)
        FQuellDB->BorlexClose();
    // The flag belongs to the database in FQuellDB and is reset only when that changes. Say A is
    // closed: the first click opens it and sets the flag, a second click on A finds it open and
    // keeps the flag, and a click on B closes A and clears the flag. Resetting it on each click
    // would leave A open in the last step.
    if (FQuellDB != database)
        FOpenedHere = false;
    FQuellDB = database;
    if (!database || !database->WDODatabase())
        return;
    if (!database->WDODatabase()->IsOpen()) {
        database->BorlexOpen(false, QString());
        FOpenedHere = true;
    }
    // A temporary object serves for the check; the one used for editing is created in
    // BtnDBOkClick.
    const QString missing = TAgencyAddressTables(*database->WDODatabase(), FEditor).MissingTables();
    if (!missing.isEmpty()) {
        MessageBoxFmt(LocalizedString(TextNoTables), {missing}, LocalizedString(CaptionText()), mtInformation);
        return;
    }
    FBtnDBOk->setEnabled(true);
}

void TAgencyTableEditorDlg::BtnDBOkClick()
{
    // FQuellDB is set by a click even when the database turns out to be unusable, so both pointers
    // are tested before they are used.
    if (!FQuellDB || !FQuellDB->WDODatabase())
        return;
    const bool firms = TAgencyTableEditorDlgDetail::IsFirms(FEditor);
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration(); registration && firms) {
        registration->LoadDictionary(u"BL55817"_s, FQuellDB);
        registration->LoadDictionary(u"BL55897"_s, FQuellDB);
    }
    FTables = std::make_unique<TAgencyAddressTables>(*FQuellDB->WDODatabase(), FEditor);
    FTables->Open();
    FPanDBSelect->hide();
    FPanEditor->show();
    // Repeated after the swap, because the help text depends on which panel is hidden.
    CreateHintsAndTags();
    FEditGrid = new TBorlexCxGrid(FGridPanel);
    FEditGrid->setObjectName(u"EditGrid"_s);
    FGridPanel->layout()->addWidget(FEditGrid);
    const TAgencyAddressTable main = firms ? TAgencyAddressTable::Firms : TAgencyAddressTable::Staff;
    // The grid receives the address of a table that FTables hands out, so FTables must not be
    // replaced while the grid is in use.
    FEditGrid->Initialize(&FTables->Table(main));
    TBorlexCxTableView& view = *FEditGrid->MainView();
    view.ShowFields(TAgencyTableEditorDlgDetail::ShownFields(FTables->Table(main), {u"FID"_s, u"PID"_s}));
    WireAgencyTableView(view, *FTables, main, CaptionText());
    if (firms) {
        // Firms have a second level: the addresses appear as a detail view below their firm,
        // joined by FID in both tables. The field positions are looked up by name in each
        // structure, since FID need not stand at the same place in both.
        TWClass_Table& addresses = FTables->Table(TAgencyAddressTable::Addresses);
        TBorlexCxTableView* detail = FEditGrid->AddDetailView(&view);
        const TWClass_FieldDefs& firmFields = *FTables->Table(main).TableStructure()->FieldDefs();
        const TWClass_FieldDefs& addressFields = *addresses.TableStructure()->FieldDefs();
        detail->Initialize(&addresses, static_cast<int>(firmFields.FindFieldIndex(u"FID"_s)),
                           static_cast<int>(addressFields.FindFieldIndex(u"FID"_s)), tuc_original, true);
        // FID is hidden here as in the firm view, but the other hidden field is ID instead of PID.
        detail->ShowFields(TAgencyTableEditorDlgDetail::ShownFields(addresses, {u"FID"_s, u"ID"_s}));
        WireAgencyTableView(*detail, *FTables, TAgencyAddressTable::Addresses, CaptionText());
        FEditGrid->RefreshGrid();
    }
    FEditGrid->ApplyBestFit();
    // Edit mode comes last, when the fields, the handlers and the detail view are in place, so no
    // row can be edited before its post is routed to the tables.
    FEditGrid->SetEditMode(true);
}

// The return value never refuses; only an exception from FinishEditing keeps this method from
// answering true.
bool TAgencyTableEditorDlg::CanDestroyMethod()
{
    FinishEditing();
    return true;
}

// After the close button or CanDestroyMethod has finished the editing, this finds FFinished set
// and returns at once. It does the work itself when neither ran before.
void TAgencyTableEditorDlg::DoneMethod()
{
    FinishEditing();
}

void TAgencyTableEditorDlg::FinishEditing()
{
    if (FFinished)
        return;
    // A refused post keeps the window open for the next try.
    if (FEditGrid)
        FEditGrid->PostDataEdit();
    // Set after the post, so that an exception from PostDataEdit leaves it false and a later call
    // posts again. It is set before the dictionary renewal, so that part is not repeated even if
    // it throws.
    FFinished = true;
    // FTables is null when the window closes before a database was confirmed, and then there is no
    // dictionary to renew.
    if (!FTables || !FQuellDB)
        return;
    if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
        FTables->RenewDictionary(*registration, FQuellDB);
}
