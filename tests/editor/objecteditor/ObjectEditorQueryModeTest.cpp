// The general data of all objects of a query or group in one grid, as a user meets it in the
// object data editor: the query node selected in the real main window, its command clicked, rows
// edited, added and deleted in the grid, and the project database (SQLite and PostgreSQL) checked.
#include "DatabaseTestServers.h"
#include "ObjectEditorTestSupport.h"
#include "TBorlexWindowSteps.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "editor/objecteditor/TObjectEditorQueryMode.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace ObjectEditorQueryModeTestDetail {

const QString OtherType = u"PIT"_s;

// A second object type made from the library's borehole for the test's lifetime: the library
// itself holds only the one.
class TPitType
{
public:
    TPitType()
    {
        TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
        if (!system || system->FindObjectType(OtherType))
            return;
        const TWClass_ObjectType* borehole = system->FindObjectType(ObjectType);
        if (!borehole)
            return;
        auto* type = system->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->AssignClass(borehole);
        type->SetDescriptor(OtherType);
        type->SetDisplayNameCLDefault(u"Trial pit"_s);
        FType = type;
    }
    ~TPitType()
    {
        if (TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions(); system && FType)
            system->ObjectTypes()->FreeCollectionItem(FType);
    }

private:
    TWClass_ObjectType* FType = nullptr;
};

// The program's window on a database "Site A" of the backend with the project "Pit 7" (PIT007).
class TQuerySite
{
public:
    explicit TQuerySite(TTestBackend backend)
    {
        // The program registers the loading of the input masks in its main function.
        static const bool registered = [] {
            RegisterInputMaskAndFilterLoaders();
            return true;
        }();
        (void)registered;
        Driver.Start();
        FPitType = std::make_unique<TPitType>();
        if (backend == TTestBackend::SQLite) {
            CreateDatabaseWithProject(Driver, u"Site A"_s, Driver.Folder() + u"site.db"_s, u"Pit 7"_s,
                                      ProjectID);
        } else {
            if (!CreateServerDatabaseWithProject(Driver, backend, u"borlex_test_query_mode"_s, WhyNot))
                return;
        }
        Database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
        Physical = Database ? Database->WDODatabase() : nullptr;
        if (!Physical)
            WhyNot = u"the database did not open"_s;
    }
    ~TQuerySite() { TObjectEditorQueryMode::SetMemoryUsageHook({}); }

    int32_t AddObject(const QString& type, const QString& longName)
    {
        TObjectDatabaseAccess access(*Physical, Database);
        const int32_t id = access.OBJECT_AddNewToProject(type, ProjectID);
        access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME="_s + longName});
        return id;
    }
    // The objects of the project the database holds.
    int32_t StoredObjectCount() const
    {
        return Physical->GetRecordCount(Physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s), u"*"_s,
                                        u"PRJ_ID = 'PIT007'"_s, wod_nodistinct);
    }
    QString StoredLongName(int32_t objectID)
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess access(*Physical, Database);
        access.OBJECT_LoadData(*object, ProjectID, objectID);
        return object->GENDATA_GetLongName();
    }
    // The project's objects folder, expanded.
    QStringList ObjectsFolder()
    {
        QStringList path{u"Databases"_s, u"Site A"_s};
        for (const QString& caption : Driver.ChildCaptions(path))
            if (caption.contains(u"Pit 7"_s))
                path.append(caption);
        Driver.ExpandNode(path);
        for (const QString& caption : Driver.ChildCaptions(path))
            if (caption.contains(u"bject"_s))
                path.append(caption);
        Driver.ExpandNode(path);
        return path;
    }
    // The folder's query node whose caption starts with the text.
    QStringList QueryNode(const QString& captionStart)
    {
        const QStringList folder = ObjectsFolder();
        for (const QString& caption : Driver.ChildCaptions(folder))
            if (caption.startsWith(captionStart))
                return folder + QStringList{caption};
        ADD_FAILURE() << "no query " << captionStart.toStdString() << " in "
                      << Driver.ChildCaptions(folder).join(u", "_s).toStdString();
        return {};
    }
    // The query node selected and its general-data grid command clicked; the editor it opened.
    TBAS_EDITOR* OpenGrid(const QStringList& query)
    {
        Driver.SelectNode(query);
        Driver.ClickCommand(LocalizedString(2314));
        Driver.Settle();
        return TEditorSite::EditorWindow();
    }

    TBorlexWindowDriver Driver;
    TWClass_Database* Database = nullptr;
    TPJO_Database* Physical = nullptr;
    QString WhyNot;

private:
    std::unique_ptr<TPitType> FPitType;
};

// The long names the grid shows, row by row.
QStringList GridNames(TBorlexCxGrid& grid)
{
    QStringList names;
    TWClass_Table* table = grid.Table();
    const qsizetype field = table ? table->TableStructure()->FieldDefs()->FindFieldIndex(u"LONGNAME"_s) : -1;
    for (int row = 0; table && row < grid.MainView()->RowCount(); ++row)
        if (const TWClass_Record* record = grid.MainView()->RecordOfRow(row))
            names.append(record->GetValue(field));
    return names;
}

int LongNameField(TBorlexCxGrid& grid)
{
    return int(grid.Table()->TableStructure()->FieldDefs()->FindFieldIndex(u"LONGNAME"_s));
}

// The stored group of the project, read anew from the database: its objects' ids.
QList<int32_t> StoredGroupMembers(TPJO_Database& physical, const QString& name)
{
    QList<int32_t> ids;
    TPJO_PrjDefs definitions;
    physical.PRJDEF_LoadInfo(ProjectID, QString(), true, definitions);
    for (qsizetype i = 0; i < definitions.Count(); ++i) {
        TPJO_PrjDefObj* definition = definitions.At(i);
        if (definition->Obj_Name != name)
            continue;
        physical.PRJDEF_LoadData(ProjectID, *definition, u"Borlex30-LOCMESQUERY"_s);
        const TWClass_WQQuery* query = definition->Query();
        for (qsizetype j = 0; query && j < query->ObjectCount(); ++j)
            ids.append(query->ObjectAt(j)->LocationID());
    }
    return ids;
}

// A stored query of the project: a group holding the objects, or a user query over all objects.
void AddStoredQuery(TQuerySite& site, const QString& name, bool group, const QList<int32_t>& members = {})
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), site.Physical->OneTableSetPrefix());
    query->SetQueryName(name);
    query->SetQueryType(wqwqt_User);
    if (group) {
        query->SetQueryExecuteType(wqqet_group);
        query->SetQueryResultType(wqqrt_loc);
        TWClass_WQResult& result = *query->QueryResult();
        result.CheckAddProject(ProjectID, u"Site A"_s);
        for (int32_t id : members)
            result.Objects()->AddLocationObject(ProjectID, id, u"Object "_s + QString::number(id));
    }
    TWClass_DatabaseProject* project = site.Database->PROJECT_Needed(ProjectID);
    ASSERT_NE(project, nullptr);
    site.Physical->PRJDEF_AddQuery(*query, ProjectID, project->ProjectQueries());
}

class ObjectEditorQueryMode : public ::testing::TestWithParam<TTestBackend>
{
};

#define QUERY_SITE(site)                                                                                     \
    TQuerySite site(GetParam());                                                                             \
    if (!site.Physical)                                                                                      \
        BORLEX_END_UNREACHABLE(GetParam(), site.WhyNot);

} // namespace ObjectEditorQueryModeTestDetail

using namespace ObjectEditorQueryModeTestDetail;

// Ten objects, three of another type: the grid loads the seven of the first object's type, the
// caption counts 7 of 10 and the balloon names the 3 left out.
TEST_P(ObjectEditorQueryMode, TheGridLoadsTheObjectsOfTheFirstTypeAndNotesTheOthers)
{
    QUERY_SITE(site);
    for (int i = 1; i <= 7; ++i)
        site.AddObject(ObjectType, u"BH "_s + QString::number(i));
    for (int i = 1; i <= 3; ++i)
        site.AddObject(OtherType, u"TP "_s + QString::number(i));
    TBAS_EDITOR* editor = site.OpenGrid(site.QueryNode(u"All"_s));
    ASSERT_NE(editor, nullptr);
    site.Driver.ExpectAllWindowsSeen();
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisibleTo(editor));
    EXPECT_FALSE(editor->LabMessage()->isVisibleTo(editor));
    QStringList names = GridNames(*grid);
    names.sort();
    EXPECT_EQ(names,
              (QStringList{u"BH 1"_s, u"BH 2"_s, u"BH 3"_s, u"BH 4"_s, u"BH 5"_s, u"BH 6"_s, u"BH 7"_s}));
    EXPECT_EQ(editor->Controller().QueryMode().ObjectTypeCount(), 7);
    EXPECT_EQ(editor->Controller().QueryMode().QueryCount(), 10);
    EXPECT_TRUE(editor->CaptionPanel()->text().contains(u"7 of 10"_s))
        << editor->CaptionPanel()->text().toStdString();
    const QString balloon = editor->BalloonHint().simplified();
    EXPECT_TRUE(balloon.startsWith(LocalizedString(3189))) << balloon.toStdString();
    EXPECT_TRUE(balloon.contains(u"3 of 10 objects were not loaded"_s)) << balloon.toStdString();
    // The jump selects the focused object's node in the tree.
    grid->FocusRow(0);
    const QString focused = GridNames(*grid).at(0);
    ClickButton(site.Driver, *editor, TB_JumpToObject);
    ASSERT_FALSE(site.Driver.SelectedPath().isEmpty());
    EXPECT_TRUE(site.Driver.SelectedPath().last().contains(focused))
        << site.Driver.SelectedPath().last().toStdString();
}

// Cancelling the loading, or the memory stop, keeps what was loaded so far and shows it.
TEST_P(ObjectEditorQueryMode, ACancelledOrStoppedLoadShowsWhatWasLoaded)
{
    QUERY_SITE(site);
    for (int i = 1; i <= 6; ++i)
        site.AddObject(ObjectType, u"BH "_s + QString::number(i));
    const QStringList query = site.QueryNode(u"All"_s);

    // The user cancels when the fourth object is named.
    int steps = 0;
    TProgressStepHook previousStep = SetProgressStepHook([&](const QString&) { ++steps; });
    TUserAbortRequestedHook previousAbort = SetUserAbortRequestedHook([&] { return steps >= 4; });
    TBAS_EDITOR* editor = site.OpenGrid(query);
    SetProgressStepHook(previousStep);
    SetUserAbortRequestedHook(previousAbort);
    ASSERT_NE(editor, nullptr);
    site.Driver.ExpectAllWindowsSeen();
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(GridNames(*editor->PageGridWidget()).size(), 3);
    EXPECT_TRUE(editor->BalloonHint().isEmpty());

    // Memory above the limit once two objects were kept: the warning, then the two are shown.
    TObjectEditorQueryMode::SetMemoryUsageHook([] { return 76; }, 1);
    QString warning;
    site.Driver.OnMessageBox([&](const QString& text) { warning = text; });
    ClickButton(site.Driver, *editor, TB_Stamm);
    site.Driver.SelectNode(site.ObjectsFolder());
    site.OpenGrid(query);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(warning.simplified().startsWith(LocalizedString(1903))) << warning.toStdString();
    EXPECT_TRUE(warning.simplified().contains(LocalizedString(1920))) << warning.toStdString();
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(GridNames(*editor->PageGridWidget()).size(), 2);

    // At the limit the loading goes on.
    TObjectEditorQueryMode::SetMemoryUsageHook([] { return 75; }, 1);
    site.Driver.SelectNode(site.ObjectsFolder());
    site.OpenGrid(query);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(GridNames(*editor->PageGridWidget()).size(), 6);
}

// An edited row is saved when it is posted; a new row creates its object, which goes again when
// the row is cancelled and stays when it is posted.
TEST_P(ObjectEditorQueryMode, RowsAreSavedWhenPostedAndACancelledNewRowLeavesNoObject)
{
    QUERY_SITE(site);
    const int32_t first = site.AddObject(ObjectType, u"BH 1"_s);
    site.AddObject(ObjectType, u"BH 2"_s);
    // Before any window: the start link of a query node asks first.
    TBAS_EDITOR* editor = site.OpenGrid(site.QueryNode(u"All"_s));
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr) << editor->LabMessage()->text().toStdString();
    ASSERT_EQ(site.StoredObjectCount(), 2);

    ClickButton(site.Driver, *editor, TB_Edit);
    ASSERT_TRUE(grid->DataEdit());
    const int row = int(GridNames(*grid).indexOf(u"BH 1"_s));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(grid->EditCell(row, LongNameField(*grid), u"BH 1 renamed"_s));

    // The new row's object is in the database while the row is open; Undo takes both back.
    ClickButton(site.Driver, *editor, TB_InsertLine);
    EXPECT_EQ(site.StoredLongName(first), u"BH 1 renamed"_s) << "the edited row was posted first";
    EXPECT_EQ(site.StoredObjectCount(), 3);
    ASSERT_NE(editor->Controller().QueryMode().NewBorlexObject(), nullptr);
    ClickButton(site.Driver, *editor, TB_Undo);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor->Controller().QueryMode().NewBorlexObject(), nullptr);
    EXPECT_EQ(site.StoredObjectCount(), 2);
    EXPECT_EQ(GridNames(*grid).size(), 2);

    // Posted, the new object stays with its name, and the query lists it.
    ClickButton(site.Driver, *editor, TB_Edit);
    ClickButton(site.Driver, *editor, TB_InsertLine);
    const int newRow = grid->FocusedRow();
    ASSERT_GE(newRow, 0);
    ASSERT_TRUE(grid->EditCell(newRow, LongNameField(*grid), u"BH 3"_s));
    ClickButton(site.Driver, *editor, TB_Edit);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Controller().InEditMode());
    EXPECT_EQ(site.StoredObjectCount(), 3);
    QStringList names = GridNames(*grid);
    names.sort();
    EXPECT_EQ(names, (QStringList{u"BH 1 renamed"_s, u"BH 2"_s, u"BH 3"_s}));
    const qsizetype rows = GridNames(*grid).size();
    const QStringList all = site.QueryNode(u"All"_s);
    site.Driver.ExpandNode(all);
    const QStringList shown = site.Driver.ChildCaptions(all);
    EXPECT_EQ(shown.size(), rows);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& c) {
        return c.contains(u"BH 3"_s);
    })) << shown.join(u", "_s).toStdString();
}

// Deleting with several rows selected deletes the focused row's object only; a project that
// refuses deletions keeps the row with its message.
TEST_P(ObjectEditorQueryMode, ADeletionRemovesTheFocusedObjectOnlyAndARefusalKeepsTheRow)
{
    QUERY_SITE(site);
    for (int i = 1; i <= 3; ++i)
        site.AddObject(ObjectType, u"BH "_s + QString::number(i));
    TBAS_EDITOR* editor = site.OpenGrid(site.QueryNode(u"All"_s));
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->PageGridWidget();
    ASSERT_NE(grid, nullptr);
    ClickButton(site.Driver, *editor, TB_Edit);

    // The project's rights forbid deleting objects.
    site.Physical->SetStatusFlag(4);
    QString refusal;
    site.Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    grid->FocusRow(0);
    ClickButton(site.Driver, *editor, TB_DeleteLine);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(1516));
    EXPECT_EQ(GridNames(*grid).size(), 3);
    EXPECT_EQ(site.StoredObjectCount(), 3);
    site.Physical->SetStatusFlag(0);

    // Rows 0 and 1 selected, row 1 focused: the question names it, Yes deletes it alone.
    grid->FocusRow(1);
    const QString focused = GridNames(*grid).at(1);
    grid->MainView()->SelectRow(0, true);
    grid->MainView()->SelectRow(1, true);
    // The program's delete window asks, named by its title: it shows the object's name and what
    // goes with it.
    QString question;
    site.Driver.OnWindow(
        u"the delete window"_s,
        [](QWidget& window) { return window.isWindow() && window.windowTitle() == LocalizedString(2331); },
        [&](QWidget& window) {
            if (const QWidget* name = TBorlexWindowDriver::Child(window, u"LabObjectName"_s))
                question = name->property("text").toString();
            site.Driver.Click(window, u"BtnYes"_s);
        });
    ClickButton(site.Driver, *editor, TB_DeleteLine);
    site.Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.contains(focused)) << question.toStdString();
    EXPECT_EQ(site.StoredObjectCount(), 2);
    EXPECT_EQ(GridNames(*grid).size(), 2);
    EXPECT_FALSE(GridNames(*grid).contains(focused));
    const qsizetype rows = GridNames(*grid).size();
    const QStringList all = site.QueryNode(u"All"_s);
    site.Driver.ExpandNode(all);
    const QStringList shown = site.Driver.ChildCaptions(all);
    EXPECT_EQ(shown.size(), rows);
    EXPECT_FALSE(
        std::any_of(shown.begin(), shown.end(), [&](const QString& c) { return c.contains(focused); }));
}

// A new object joins the group it was made in, but not a query that selects by conditions. A
// member of the group whose object is gone is passed over and counted in the note.
TEST_P(ObjectEditorQueryMode, ANewObjectJoinsAGroupButNotAConditionQuery)
{
    QUERY_SITE(site);
    const int32_t first = site.AddObject(ObjectType, u"BH 1"_s);
    const int32_t second = site.AddObject(ObjectType, u"BH 2"_s);
    // Object 4711 was never stored.
    AddStoredQuery(site, u"Drilled in May"_s, true, {first, second, 4711});
    AddStoredQuery(site, u"My boreholes"_s, false);

    QString balloon;
    const auto addRow = [&](const QStringList& node, const QString& name) {
        TBAS_EDITOR* editor = site.OpenGrid(node);
        ASSERT_NE(editor, nullptr);
        TBorlexCxGrid* grid = editor->PageGridWidget();
        ASSERT_NE(grid, nullptr);
        balloon = editor->BalloonHint().simplified();
        ClickButton(site.Driver, *editor, TB_Edit);
        ClickButton(site.Driver, *editor, TB_InsertLine);
        ASSERT_TRUE(grid->EditCell(grid->FocusedRow(), LongNameField(*grid), name));
        ClickButton(site.Driver, *editor, TB_Edit);
        site.Driver.ExpectAllWindowsSeen();
    };
    addRow(site.QueryNode(u"Drilled"_s), u"BH 3"_s);
    EXPECT_TRUE(balloon.contains(u"1 of 3 objects were not loaded"_s)) << balloon.toStdString();
    EXPECT_EQ(site.StoredObjectCount(), 3);
    const QList<int32_t> members = StoredGroupMembers(*site.Physical, u"Drilled in May"_s);
    ASSERT_EQ(members.size(), 4);
    EXPECT_EQ(site.StoredLongName(members.at(3)), u"BH 3"_s);

    // The query's result as the grid found it: the new object is saved but not listed.
    const QStringList conditions = site.QueryNode(u"My boreholes"_s);
    addRow(conditions, u"BH 4"_s);
    EXPECT_EQ(site.StoredObjectCount(), 4);
    const auto* node =
        dynamic_cast<TWOMDB_ObjectQuery*>(TBorlexTreeView::NodeData(site.Driver.Node(conditions)));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetObjectQuery(), nullptr);
    EXPECT_EQ(node->GetObjectQuery()->ObjectCount(), 3);
    EXPECT_EQ(StoredGroupMembers(*site.Physical, u"Drilled in May"_s).size(), 4);
}

// On a query node the editor first offers its start link; the click loads the grid.
TEST(ObjectEditorQueryModeLink, TheStartLinkOfAQueryNodeLoadsTheGrid)
{
    TEditorSite site;
    site.AddBorehole(u"BH 2"_s);
    TBAS_EDITOR* editor = site.OpenEditor(1);
    ASSERT_NE(editor, nullptr);
    QStringList all = site.ObjectPath(1);
    all.removeLast();
    site.Driver.SelectNode(all);
    site.Driver.Settle();
    ASSERT_EQ(editor->Controller().ValidVAVClass, validgc_ObjectQuery);
    EXPECT_EQ(editor->LabMessage()->text(), LocalizedString(1454));
    EXPECT_EQ(editor->PageGridWidget(), nullptr);
    QTest::mouseClick(editor->LabMessage(), Qt::LeftButton);
    site.Driver.Settle();
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(GridNames(*editor->PageGridWidget()).size(), 2);
    EXPECT_TRUE(editor->CaptionPanel()->text().contains(u"2 of 2"_s))
        << editor->CaptionPanel()->text().toStdString();
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ObjectEditorQueryMode);
