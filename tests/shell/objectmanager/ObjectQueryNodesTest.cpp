#include "BorlexTestSupport.h"
#include "ObjectNodesTestSupport.h"

#include "commands/TBorlexProgramFlags.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TWAction.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQModelServices.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace ObjectQueryNodesTest {

using ObjectQueryNodes = ObjectNodesTest;

// The program flags as the test found them, back afterwards (a cancel request stays set).
class TProgramFlagsScope
{
public:
    TProgramFlagsScope() : FSaved(BorlexProgramFlags()) {}
    ~TProgramFlagsScope() { BorlexProgramFlags() = FSaved; }
    TProgramFlagsScope(const TProgramFlagsScope&) = delete;
    TProgramFlagsScope& operator=(const TProgramFlagsScope&) = delete;

private:
    TBorlexProgramFlags FSaved;
};

// A step hook around the one installed (the progress window's), put back at the end of the scope.
class TStepHookScope
{
public:
    using TWrapper = std::function<void(const TProgressStepHook& installed, const QString& text)>;
    explicit TStepHookScope(TWrapper wrapper)
        : FWrapper(std::move(wrapper)),
          FInstalled(SetProgressStepHook([this](const QString& text) { FWrapper(FInstalled, text); }))
    {
    }
    ~TStepHookScope() { SetProgressStepHook(FInstalled); }
    TStepHookScope(const TStepHookScope&) = delete;
    TStepHookScope& operator=(const TStepHookScope&) = delete;

private:
    TWrapper FWrapper;
    TProgressStepHook FInstalled;
};

// The project id and location number a node shows for an ident, as the result object reads them.
std::pair<QString, int32_t> ExpectedNodeIds(const QString& ident)
{
    int32_t number = 0;
    try {
        number = TWClass_WQResultObject::LocationIDOf(ident);
    } catch (const std::exception&) {
    }
    return {ident.left(6), number};
}

// A stored user query of the project over all objects.
TPJO_PrjDefObj* AddStoredQuery(TWOMDB_Database& database, const QString& name, bool inProject = true)
{
    TPJO_Database& physical = *database.PPJO_Database();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(QString(), physical.OneTableSetPrefix());
    query->SetQueryName(name);
    query->SetQueryType(wqwqt_User);
    if (!inProject)
        return physical.PRJDEF_AddQuery(*query, u"DBDEF"_s, physical.DatabaseDEF());
    TWClass_DatabaseProject* project = database.Database()->PROJECT_Needed(u"P00001"_s);
    return physical.PRJDEF_AddQuery(*query, u"P00001"_s, project->ProjectQueries());
}

std::vector<TMethodIdent> IconIdents(const TW3_Methods& methods)
{
    std::vector<TMethodIdent> idents;
    for (const TW3_Method& method : methods)
        idents.push_back(method.MethodIdent);
    return idents;
}

bool Offers(const TW3_Methods& methods, TMethodIdent ident)
{
    return methods.Contains(ident);
}

TEST_P(ObjectQueryNodes, TheFolderListsAutomaticThenSystemThenStoredQueries)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 3);
    AddSystemQuery(u"Ten"_s, 10);
    AddSystemQuery(u"Two"_s, 2);
    AddSystemQuery(u"two"_s, 2); // the same key: dropped
    AddSystemQuery(u"Empty"_s, 1, u"NOTYPE"_s).SetOnlyIfResultsExists(true);
    TWClass_WQQuery& asked = AddSystemQuery(u"Asked"_s, 3, u"NOTYPE"_s);
    asked.SetOnlyIfResultsExists(true);
    asked.AddCondition(LocationTable() + u".LONGNAME"_s, u"=:?"_s);
    AddSystemQuery(u"Elsewhere"_s, 0, QString(), 1); // a database-level place
    TWOMDB_Objects& objects = ProjectObjects();
    AddStoredQuery(*FOne, u"Mine"_s);
    EXPECT_EQ(objects.Count(), 0);
    ASSERT_TRUE(objects.Expand());
    EXPECT_EQ(Captions(objects), (QStringList{LocalizedString(2316), u"Test boreholes"_s, u"Two"_s,
                                              u"Asked"_s, u"Ten"_s, u"Mine"_s}));
    // Automatic, system and stored nodes carry their images.
    EXPECT_EQ(QueryNode(objects, LocalizedString(2316))->ClassImageIndex(), I_LocTypes);
    EXPECT_EQ(QueryNode(objects, u"Two"_s)->ClassImageIndex(), I_ConfigLocQuery);
    EXPECT_EQ(QueryNode(objects, u"Mine"_s)->ClassImageIndex(), PR_Query);
    EXPECT_TRUE(QueryNode(objects, u"Two"_s)->ThePrjDefObj->Obj_Free);
    EXPECT_EQ(objects.GetDescLocQuery(QString()), QueryNode(objects, LocalizedString(2316)));
    EXPECT_EQ(objects.GetDescLocQuery(u"testa"_s), QueryNode(objects, u"Test boreholes"_s));
    EXPECT_EQ(objects.GetQueryTemplateObjectID(), u"P00001"_s);
    EXPECT_EQ(FOne->GetLocationsNode()->GetQueryTemplateObjectID(), QString());
}

TEST_P(ObjectQueryNodes, AnEmptyTypeQueryIsLeftOutAndANewTypeComesAfterAllObjects)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_Objects& objects = ProjectObjects();
    TWClass_DatabaseProject* project = objects.GetProjekt();
    ASSERT_NE(project, nullptr);
    TPJO_PrjDefObj* typeQuery = project->ProjectQueries().QUERREL_HasObjectTypeQuery(u"TESTA"_s);
    ASSERT_NE(typeQuery, nullptr);
    typeQuery->Query()->SetOnlyIfResultsExists(true);
    AddSystemQuery(u"Later"_s, 5);

    // Collapsed: nothing happens; the next expansion builds the folder as it is.
    objects.GetProjektKnoten()->CheckForNewLTP(u"TESTA"_s);
    EXPECT_EQ(objects.Count(), 0);
    ASSERT_TRUE(objects.Expand());
    EXPECT_EQ(Captions(objects), (QStringList{LocalizedString(2316), u"Later"_s}));

    // Expanded: the type's query goes right after "All objects".
    typeQuery->Query()->SetOnlyIfResultsExists(false);
    objects.GetProjektKnoten()->CheckForNewLTP(u"TESTA"_s);
    EXPECT_EQ(Captions(objects), (QStringList{LocalizedString(2316), u"Test boreholes"_s, u"Later"_s}));
    EXPECT_EQ(objects.At(1)->AsBorlex(), objects.GetDescLocQuery(u"TESTA"_s));
    // Known already: nothing is added twice.
    objects.CheckForNewLTP(u"TESTA"_s);
    EXPECT_EQ(objects.Count(), 3);
}

// An object node takes its project id and location number from its result object's ident, as
// the result object reads them, whatever the ident holds; nodes of one project share its text,
// and a node of another project in between never takes the text of the one before.
TEST(ObjectQueryNodeFill, NodesTakeTheirIdsFromTheIdent)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    auto node = TW_Borlex::CreateRoot<TWOMDB_ObjectQuery>();
    const QString idents[] = {
        u"P000010012???000"_s, u"P000019999???000"_s, u"P000020000???000"_s, u"P000010007BP1001"_s,
        u"P00001abcd???000"_s, u"P00001 12"_s,        u"P0000112"_s,         u"P0002"_s,
        QString(),             u"P00001-123???000"_s, u"P00001\u0661\u0662\u0663\u0664???000"_s,
        u"P000010042"_s,
    };
    TWClass_WQResultObjects& objects = *query->QueryResult()->Objects();
    for (const QString& ident : idents) {
        auto* object = objects.AddClassToCollection<TWClass_WQResultObject>();
        object->SetObjectIdent(ident);
        object->SetVisName(u"Name of "_s + ident);
        node->AddWOMDB_Object(*query, *object, true, false);
    }
    ASSERT_EQ(node->Count(), std::ssize(idents));
    for (qsizetype i = 0; i < node->Count(); ++i) {
        auto* objectNode = dynamic_cast<TWOMDB_Object*>(node->At(i)->AsBorlex());
        ASSERT_NE(objectNode, nullptr);
        const auto [project, number] = ExpectedNodeIds(idents[i]);
        EXPECT_EQ(objectNode->PRJ_ID(), project) << idents[i].toStdString();
        EXPECT_EQ(objectNode->LOC_ID(), number) << idents[i].toStdString();
        EXPECT_EQ(objectNode->PWQ_TWObject, objects.Item(i));
        EXPECT_EQ(objectNode->GetUserClassName(), u"Name of "_s + idents[i]);
        EXPECT_TRUE(objectNode->AllowChilds);
    }
    // A changed ident reaches the nodes of the next fill.
    objects.Item(0)->SetObjectIdent(u"P000030031???000"_s);
    node->FreeAll();
    node->AddWOMDB_Object(*query, *objects.Item(0), false, false);
    node->AddWOMDB_Object(*query, *objects.Item(1), false, false);
    const auto* changed = dynamic_cast<const TWOMDB_Object*>(node->At(0)->AsBorlex());
    const auto* next = dynamic_cast<const TWOMDB_Object*>(node->At(1)->AsBorlex());
    ASSERT_TRUE(changed && next);
    EXPECT_EQ(changed->PRJ_ID(), u"P00003"_s);
    EXPECT_EQ(changed->LOC_ID(), 31);
    EXPECT_EQ(next->PRJ_ID(), u"P00001"_s);
    EXPECT_EQ(next->LOC_ID(), 9999);
}

TEST_P(ObjectQueryNodes, AThousandObjectsAreAddedUnderTheProgressWindowWithCancel)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 1000);
    TWClass_WQQuery& fewQuery = AddSystemQuery(u"Few"_s, 1);
    fewQuery.AddCondition(LocationTable() + u".LOCID"_s, u"<1000"_s);
    TWOMDB_Objects& objects = ProjectObjects();
    // Nodes that read their details use the progress window whatever their number (below).
    fewQuery.QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
    objects.GetProjekt()
        ->ProjectQueries()
        .QUERREL_HasObjectTypeQuery(QString())
        ->Query()
        ->QueryConfig()
        ->ConfigWOM()
        ->SetDetailsForChildsNodes(false);
    ASSERT_TRUE(objects.Expand());

    TProgressRecorder progress;
    TWOMDB_ObjectQuery* few = QueryNode(objects, u"Few"_s);
    ASSERT_NE(few, nullptr);
    ASSERT_TRUE(few->Expand());
    EXPECT_EQ(few->Count(), 999);
    EXPECT_TRUE(progress.Captions.isEmpty());
    EXPECT_EQ(few->GetHint(), u"999 "_s + LocalizedString(3686));

    TWOMDB_ObjectQuery* all = objects.GetDescLocQuery(QString());
    ASSERT_TRUE(all->Expand());
    EXPECT_EQ(all->Count(), 1000);
    ASSERT_EQ(progress.Captions, QList<uint16_t>{2372});
    EXPECT_EQ(progress.Steps.value(0), u"Insert object ( Object count: 1000 )"_s);
    EXPECT_EQ(progress.Steps.value(1), u"Obj0001"_s);
    auto* first = dynamic_cast<TWOMDB_Object*>(all->At(0)->AsBorlex());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PRJ_ID(), u"P00001"_s);
    EXPECT_EQ(first->LOC_ID(), 1);
    EXPECT_EQ(all->GetLocationNode(u"P00001"_s, 1000)->GetUserClassName(), u"Obj1000"_s);
    EXPECT_EQ(all->GetLocationNode(u"p00001"_s, 1000), nullptr);

    // Cancel keeps what was added; the next refresh builds all again.
    progress.Steps.clear();
    progress.CancelAfterSteps = 11;
    all->Refresh(true, false);
    EXPECT_EQ(all->Count(), 10);
    progress.CancelAfterSteps = -1;
    all->Refresh(true, false);
    EXPECT_EQ(all->Count(), 1000);

    // Three objects whose nodes read their details go under the progress window too.
    progress.Captions.clear();
    TWOMDB_ObjectQuery* type = objects.GetDescLocQuery(u"TESTA"_s);
    type->ObjectQueryNeeded()->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(true);
    ASSERT_TRUE(FOne->PPJO_Database()->DetailsInObjectManager());
    ASSERT_TRUE(type->Expand());
    EXPECT_EQ(progress.Captions, QList<uint16_t>{2372});
}

// Under the program's progress window, which hands its steps to its widgets only now and then, a
// press on Cancel during a fill still stops it after the object being worked on, and the window
// ends showing the last object it was given.
TEST_P(ObjectQueryNodes, CancelInTheProgressWindowStopsAFill)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 1000);
    TWOMDB_Objects& objects = ProjectObjects();
    ASSERT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* all = objects.GetDescLocQuery(QString());
    ASSERT_NE(all, nullptr);

    const TProgramFlagsScope flags;
    TWAction window;
    // The twelfth step is the eleventh object's (the first counts the objects): Cancel is pressed
    // there, as a user would while the window shows the object.
    int steps = 0;
    TStepHookScope pressCancel([&window, &steps](const TProgressStepHook& windowStep, const QString& text) {
        windowStep(text);
        if (++steps != 12)
            return;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->isVisibleTo(&window))
                button->click();
        }
    });
    ASSERT_TRUE(all->Expand());
    EXPECT_EQ(steps, 12);
    EXPECT_EQ(all->Count(), 10);
    EXPECT_EQ(window.UsageCnt(), 0);
    EXPECT_EQ(window.FirstLine(), u"Obj0011"_s);
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label) { return label->text() == u"Obj0011"_s; }))
        << "the window's line ends with the last object it was given";

    // The next run starts without the request and adds every node.
    steps = -1000;
    all->Refresh(true, false);
    EXPECT_EQ(all->Count(), 1000);
    EXPECT_EQ(all->GetLocationNode(u"P00001"_s, 1000)->GetUserClassName(), u"Obj1000"_s);
}

TEST_P(ObjectQueryNodes, TheQueryNodeCommandsFollowTheDefinitionAndTheWhitelist)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 1);
    TWOMDB_Objects& objects = ProjectObjects();
    AddStoredQuery(*FOne, u"Mine"_s);
    AddStoredQuery(*FOne, u"Database wide"_s, false);
    ASSERT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* mine = QueryNode(objects, u"Mine"_s);
    ASSERT_NE(mine, nullptr);
    const TW3_Methods& methods = mine->BuildMethodList();
    EXPECT_TRUE(Offers(methods, CWT_BuildLocQuery));
    EXPECT_TRUE(Offers(methods, CWT_DuplQGProjekt));
    EXPECT_FALSE(Offers(methods, CWT_DuplQG));
    EXPECT_TRUE(Offers(methods, CWT_DelLocQuery));
    EXPECT_TRUE(Offers(methods, CWT_Publication));
    // A user query cannot create objects; the "All objects" query can.
    EXPECT_FALSE(Offers(methods, CWT_CreateLoc));
    EXPECT_TRUE(Offers(objects.GetDescLocQuery(QString())->BuildMethodList(), CWT_CreateLoc));
    // TESTA is no object type of the system library: its objects cannot be created.
    ASSERT_NE(QueryNode(objects, u"Test boreholes"_s), nullptr);
    EXPECT_FALSE(Offers(QueryNode(objects, u"Test boreholes"_s)->BuildMethodList(), CWT_CreateLocFunc));
    EXPECT_EQ(methods.At(methods.Count() - 1).MethodIdent, CWT_Refresh);

    // The database-level query duplicates without a project.
    TWOMDB_Objects* databaseObjects = FOne->GetLocationsNode();
    ASSERT_TRUE(databaseObjects->Expand());
    TWOMDB_ObjectQuery* wide = QueryNode(*databaseObjects, u"Database wide"_s);
    ASSERT_NE(wide, nullptr);
    const TW3_Methods& wideMethods = wide->BuildMethodList();
    EXPECT_TRUE(Offers(wideMethods, CWT_DuplQG));
    EXPECT_FALSE(Offers(wideMethods, CWT_DuplQGProjekt));
    EXPECT_FALSE(Offers(wideMethods, CWT_CreateLoc));

    // A whitelist names the only commands of the node: "Publish and export" goes too.
    mine->ObjectQueryNeeded()->QueryConfig()->ConfigWOM()->MethodListQuery()->AddID(
        static_cast<uint32_t>(MethodVUIDOf(CWT_GeneralDataGrid)));
    EXPECT_EQ(IconIdents(mine->BuildMethodList()), std::vector<TMethodIdent>{CWT_GeneralDataGrid});

    // Publishing: a shape export for SQL queries, no KABLOKAT export for other types.
    EXPECT_TRUE(mine->Publication_CanSHPExport());
    EXPECT_FALSE(mine->Publication_CanKABExport());

    // A new query shows and is selected in the expanded folder.
    TPJO_PrjDefObj* added = AddStoredQuery(*FOne, u"Added"_s);
    objects.AddNewQueryNode(added, wqqrt_loc);
    ASSERT_NE(QueryNode(objects, u"Added"_s), nullptr);
    EXPECT_TRUE(QueryNode(objects, u"Added"_s)->TreeViewUI_NodeIsSelected());

    // The objects folder offers creating objects and queries.
    const TW3_Methods& folderMethods = objects.BuildMethodList();
    EXPECT_TRUE(Offers(folderMethods, CWT_CreateLoc));
    EXPECT_TRUE(Offers(folderMethods, CWT_AddLocQuery));
    EXPECT_TRUE(Offers(folderMethods, CWT_FuncAddObjectGroup));
    EXPECT_TRUE(Offers(folderMethods, CWT_ImportGeneralData));
}

TEST_P(ObjectQueryNodes, AQueryThatCannotLoadOffersOnlyItsDeletion)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_Objects& objects = ProjectObjects();
    TPJO_PrjDefObj* stored = AddStoredQuery(*FOne, u"Broken"_s);
    ASSERT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* broken = QueryNode(objects, u"Broken"_s);
    ASSERT_NE(broken, nullptr);
    // The stored row goes and the loaded query with it: loading now fails in the database.
    stored->Obj_TWData.reset();
    FOne->PPJO_Database()->ExecuteSQL(u"DROP TABLE "_s +
                                      FOne->PPJO_Database()->WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s));
    int shown = 0;
    const TApplicationExceptionHook previous =
        SetApplicationExceptionHook([&shown](const std::exception&) { ++shown; });
    const TW3_Methods& methods = broken->BuildMethodList();
    SetApplicationExceptionHook(previous);
    EXPECT_EQ(IconIdents(methods), std::vector<TMethodIdent>{CWT_DelLocQuery});
    EXPECT_EQ(shown, 1);
}

TEST_P(ObjectQueryNodes, FillListBoxFillsEvenWhenTheSelectionIsNotInTheResult)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 3);
    TWOMDB_Objects& objects = ProjectObjects();
    ASSERT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* all = objects.GetDescLocQuery(QString());
    QStringList items;
    std::vector<TWClass_WQResultObject*> attached;
    EXPECT_EQ(all->FillListBox(items, attached, u"P00001"_s, 7), -1);
    EXPECT_EQ(items, (QStringList{u"Obj0001"_s, u"Obj0002"_s, u"Obj0003"_s}));
    EXPECT_EQ(attached.size(), 3u);
    items.clear();
    attached.clear();
    EXPECT_EQ(all->FillListBox(items, attached, u"P00001"_s, 2), 1);
}

TEST_P(ObjectQueryNodes, ForeignObjectsAndProjectFilters)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    AddObjects(u"P00002"_s, 1, 1);
    TWOMDB_Objects& objects = ProjectObjects();
    TPJO_PrjDefObj* own = AddStoredQuery(*FOne, u"Own"_s);
    TPJO_PrjDefObj* foreign = AddStoredQuery(*FOne, u"Foreign"_s);
    foreign->Query()->SetAllowForeignObjects(true);
    ASSERT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* ownNode = QueryNode(objects, u"Own"_s);
    TWOMDB_ObjectQuery* foreignNode = QueryNode(objects, u"Foreign"_s);
    ASSERT_TRUE(ownNode->Expand());
    ASSERT_TRUE(foreignNode->Expand());
    EXPECT_EQ(own->Query()->ObjectCount(), 2);
    EXPECT_EQ(foreign->Query()->ObjectCount(), 3);

    // A project filter skips the other project's objects and goes on.
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    const TWQResultObjectTypes locations = 1u << static_cast<uint8_t>(tmofot_location);
    EXPECT_TRUE(foreignNode->AddObjectsToQueryResult(*result, locations, u"P00001"_s));
    EXPECT_EQ(result->Objects()->Count(), 2);
    // An object node of another project adds nothing.
    auto* otherObject = foreignNode->GetLocationNode(u"P00002"_s, 1);
    ASSERT_NE(otherObject, nullptr);
    EXPECT_FALSE(otherObject->AddObjectsToQueryResult(*result, locations, u"P00001"_s));
    EXPECT_EQ(result->Objects()->Count(), 2);

    // Rights: a node without definition may change its query; a system query may not.
    EXPECT_TRUE(objects.CanModifyQuery());
    EXPECT_TRUE(ownNode->CanModifyQuery());
    AddSystemQuery(u"System"_s, 1);
    objects.Refresh(true, false);
    EXPECT_FALSE(QueryNode(objects, u"System"_s)->CanModifyQuery());
}

// The location object's side of renaming: the macro stands for the new name.
class TMacroNameServices : public IWQModelServices
{
public:
    QString Translate_GeneralData(TW_Borlex& /*locationObject*/, const QString& macro,
                                  const QString& /*invid*/) const override
    {
        return macro;
    }
};

TEST_P(ObjectQueryNodes, ARenamedObjectIsRenamedInEveryQueryNode)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    TMacroNameServices services;
    TWQModelServicesScope servicesScope(services);
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    TWOMDB_Objects& objects = ProjectObjects();
    TPJO_PrjDefObj* stored = AddStoredQuery(*FOne, u"Mine"_s);
    stored->Query()->FirstSingleQuery()->SetVisualUpdateMacro(u"Renamed"_s);
    TPJO_PrjDefObj* all = objects.GetProjekt()->ProjectQueries().QUERREL_HasObjectTypeQuery(QString());
    all->Query()->FirstSingleQuery()->SetVisualUpdateMacro(u"Renamed"_s);
    ASSERT_TRUE(objects.Expand());
    TWOMDB_ObjectQuery* mine = QueryNode(objects, u"Mine"_s);
    TWOMDB_ObjectQuery* allNode = objects.GetDescLocQuery(QString());
    ASSERT_TRUE(mine->Expand());
    ASSERT_TRUE(allNode->Expand());
    auto location = TW_Borlex::CreateRoot<TWClass_WQResult>();
    mine->GetLocationNode(u"P00001"_s, 2)->ObjectNameChanged(location.get());
    EXPECT_EQ(Captions(*mine), (QStringList{u"Obj0001"_s, u"Renamed"_s}));
    EXPECT_EQ(Captions(*allNode), (QStringList{u"Obj0001"_s, u"Renamed"_s}));

    // A query that was dropped meanwhile changes nothing else.
    objects.TreeViewUI_RemoveChildNode(mine);
    FOne->ObjectNameHasChanged(u"P00001"_s, 1, location.get());
    EXPECT_EQ(Captions(*allNode), (QStringList{u"Renamed"_s, u"Renamed"_s}));
    FOne->ObjectNameHasChanged(u"P00001"_s, 1, nullptr);
    EXPECT_EQ(Captions(objects).size(), 2);
}

TEST_P(ObjectQueryNodes, ARefreshThatCannotRunKeepsTheShownNodes)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 3);
    TWOMDB_Objects& objects = ProjectObjects();
    TWOMDB_ObjectQuery* all = &AllObjects(objects);
    ASSERT_EQ(all->Count(), 3);
    if (GetParam() == TTestBackend::PostgreSQL) {
        // The server ends the tree's connection.
        TWDOBASDatabase killer(FDC_DataBase, u"Killer"_s);
        QString whyNot;
        ASSERT_TRUE(OpenBackend(killer, whyNot)) << whyNot.toStdString();
        killer.ExecuteSQL(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                          "WHERE datname = current_database() AND pid <> pg_backend_pid()"_s);
        killer.WDO_CloseDataBase();
    } else {
        // The registry table is gone under the open connection.
        FOne->PPJO_Database()->ExecuteSQL(u"DROP TABLE "_s + LocationTable());
    }
    EXPECT_THROW(all->Refresh(true, false), std::exception);
    EXPECT_EQ(Captions(*all), (QStringList{u"Obj0001"_s, u"Obj0002"_s, u"Obj0003"_s}));
    EXPECT_EQ(dynamic_cast<TWOMDB_Object*>(all->At(2)->AsBorlex())->GetQueryResultObject()->VisName(),
              u"Obj0003"_s);
    EXPECT_EQ(all->GetHint(), u"3 "_s + LocalizedString(3686));
}

TEST_P(ObjectQueryNodes, ADeletedObjectLeavesEveryQueryNodeOfTheDatabase)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 3);
    TWOMDB_Objects& objects = ProjectObjects();
    TPJO_PrjDefObj* mine = AddStoredQuery(*FOne, u"Mine"_s);
    TWOMDB_ObjectQuery* all = &AllObjects(objects);
    // "Mine" ran but shows no nodes: only its result loses the object.
    TWOMDB_ObjectQuery* mineNode = QueryNode(objects, u"Mine"_s);
    ASSERT_EQ(mineNode->ExecutedObjectQueryNeeded()->ObjectCount(), 3);
    FOne->ObjectWasDeleted(u"P00001"_s, 2);
    EXPECT_EQ(Captions(*all), (QStringList{u"Obj0001"_s, u"Obj0003"_s}));
    EXPECT_EQ(all->ObjectQueryNeeded()->ObjectCount(), 2);
    EXPECT_EQ(mine->Query()->ObjectCount(), 2);
    FOne->ObjectWasDeleted(u"P00002"_s, -1);
    EXPECT_EQ(all->Count(), 2);
    FOne->ObjectWasDeleted(u"P00001"_s, -1);
    EXPECT_EQ(all->Count(), 0);
    EXPECT_EQ(mine->Query()->ObjectCount(), 0);
}

TEST_P(ObjectQueryNodes, NewObjectsOfADatabaseWithUniqueIdsGoToTodaysQuery)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    TWOMDB_ObjectQuery* today = FOne->PrepareUniqueAddLocation();
    ASSERT_NE(today, nullptr);
    EXPECT_TRUE(today->GetUserClassName().startsWith(LocalizedString(1597) + u' '))
        << today->GetUserClassName().toStdString();
    EXPECT_EQ(today->ParentKnoten(), FOne->GetLocationsNode());
    EXPECT_EQ(FOne->PPJO_Database()->DatabaseDEF().Count(), 1);
    // The second time the node is there already.
    EXPECT_EQ(FOne->PrepareUniqueAddLocation(), today);
    EXPECT_EQ(FOne->PPJO_Database()->DatabaseDEF().Count(), 1);
}

TEST_P(ObjectQueryNodes, ImportedQueriesAndRerunsAfterMovedObjects)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    TWOMDB_Objects& objects = ProjectObjects();
    TWOMDB_ObjectQuery* all = &AllObjects(objects);
    ASSERT_EQ(all->Count(), 2);
    // The single query of a result object knows the tree object its templates hang below.
    TWClass_WQSingleQuery* single = all->GetLocationNode(u"P00001"_s, 1)->GetParentSingleQuery();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->ParentTemplateObjID, u"P00001"_s);

    // An executed SQL query runs again and shows what the database holds now; a folder is left alone.
    AddObjects(u"P00001"_s, 3, 1);
    TWOM_Elementar::ProcessClass_RefreshExecutedQuery(&objects);
    EXPECT_EQ(all->Count(), 2);
    TWOM_Elementar::ProcessClass_RefreshExecutedQuery(all);
    EXPECT_EQ(Captions(*all), (QStringList{u"Obj0001"_s, u"Obj0002"_s, u"Obj0003"_s}));

    // An import stores the query of its objects in the project and shows it in the folder.
    auto imported = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    imported->InitLocTypeQuery(QString(), FOne->PPJO_Database()->OneTableSetPrefix());
    imported->SetQueryName(u"Imported"_s);
    imported->SetQueryType(wqwqt_User);
    objects.GetProjektKnoten()->AddObjectsQuery(*imported);
    TWOMDB_ObjectQuery* importedNode = QueryNode(objects, u"Imported"_s);
    ASSERT_NE(importedNode, nullptr);
    EXPECT_EQ(importedNode->ClassImageIndex(), PR_Query);
    EXPECT_NE(importedNode->ThePrjDefObj->Obj_Ident, -1);
}

// The link dialog as a test answers it: every question is recorded, and the answer is "cancelled".
class TCancellingLinkDialog : public IWOMObjectDialogs
{
public:
    TCancellingLinkDialog() : FPrevious(SetWOMObjectDialogs(this)) {}
    ~TCancellingLinkDialog() override { SetWOMObjectDialogs(FPrevious); }

    bool SelectLinkInvID(const QString& databaseName, const QString& linkTableStructure,
                         const QString& investigationType, QString& /*invid*/, QString& /*invType*/) override
    {
        Asked.append(databaseName + u'|' + linkTableStructure + u'|' + investigationType);
        return false;
    }
    bool SelectTorvidTemplate(const QString& databaseName, const QString& projectID,
                              const QString& objectType) override
    {
        AskedTemplates.append(databaseName + u'|' + projectID + u'|' + objectType);
        return false;
    }

    QStringList Asked;
    QStringList AskedTemplates;

private:
    IWOMObjectDialogs* FPrevious;
};

// An object type with one table of the kind given to the definitions; the table description is
// returned for further settings.
TWClass_TableDescription& AddObjectTypeWithTable(TWClass_ObjectTypeDefinitions& definitions,
                                                 const QString& type, const QString& table,
                                                 uint16_t tableType)
{
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    objectType->SetDescriptor(type);
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(table);
    structure->Description()->SetTab_Type(tableType);
    structure->ObjectTypeStructureChecked = true;
    objectType->TableNames()->AddString(table);
    return *structure->Description();
}

QString LocationRowCount(TPJO_Database& physical)
{
    return physical.GetFieldValueUserSQL(
        u"SELECT COUNT(*) FROM "_s +
        physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)));
}

// Frees the program's object-type definitions a test installs.
struct TSystemDefinitionsScope
{
    ~TSystemDefinitionsScope() { FreeSystemObjectTypeDefinitions(); }
};

TEST_P(ObjectQueryNodes, ANewObjectIsStoredShownSelectedAndOpened)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 2);
    TWOMDB_Objects& objects = ProjectObjects();
    TWOMDB_ObjectQuery& all = AllObjects(objects);
    ASSERT_EQ(all.Count(), 2);
    TPJO_Database& physical = *FOne->PPJO_Database();
    TW_MessageRecorder messages;
    // What earlier work posted is not this test's.
    messages.Flush();
    messages.Messages.clear();

    ASSERT_TRUE(all.CreateNewLocation(u"TESTA"_s));
    EXPECT_EQ(LocationRowCount(physical), u"3"_s);
    EXPECT_EQ(all.Count(), 3);
    TWOMDB_Object* created = all.GetLocationNode(u"P00001"_s, 3);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->JustCreatedLoc);
    EXPECT_TRUE(FView.IsSelected(created->TreeViewUI_TreeNode()));
    messages.Flush();
    EXPECT_EQ(messages.Messages, (std::vector<std::pair<uint16_t, int64_t>>{{bmc_EditNewObject, 0}}));

    // A foundation asks for its template first; cancelled, nothing is stored.
    {
        TCancellingLinkDialog dialog;
        EXPECT_FALSE(all.CreateNewLocation(u"w1gractn"_s));
        EXPECT_EQ(dialog.AskedTemplates, QStringList{u"One|P00001|w1gractn"_s});
    }
    EXPECT_EQ(LocationRowCount(physical), u"3"_s);
}

TEST_P(ObjectQueryNodes, CancellingTheLinkDialogAddsNothing)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 1);
    TWOMDB_Objects& objects = ProjectObjects();
    TWOMDB_ObjectQuery& all = AllObjects(objects);
    // The program's definitions say that objects of TESTA are linked to an investigation.
    TSystemDefinitionsScope scope;
    auto system = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    AddObjectTypeWithTable(*system, u"TESTA"_s, u"TESTLINK"_s, 12).SetTab_InvestigationType(u"BOH"_s);
    system->FindObjectType(u"TESTA"_s)
        ->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_NeedLink, true);
    SetSystemObjectTypeDefinitions(std::move(system));
    TCancellingLinkDialog dialog;
    TW_MessageRecorder messages;
    // What earlier work posted is not this test's.
    messages.Flush();
    messages.Messages.clear();

    EXPECT_FALSE(all.CreateNewLocation(u"TESTA"_s));
    EXPECT_EQ(dialog.Asked, QStringList{u"One|TESTLINK|BOH"_s});
    EXPECT_EQ(LocationRowCount(*FOne->PPJO_Database()), u"1"_s);
    EXPECT_EQ(Captions(all), QStringList{u"Obj0001"_s});
    messages.Flush();
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_P(ObjectQueryNodes, DeletingAllObjectsKeepsTypesWithoutDeleteRights)
{
    BORLEX_OBJECTMANAGER_BACKEND();
    OpenTree();
    AddObjects(u"P00001"_s, 1, 3);
    AddObjects(u"P00001"_s, 4, 2, u"TESTB"_s);
    TWOMDB_Objects& objects = ProjectObjects();
    TWOMDB_ObjectQuery& all = AllObjects(objects);
    ASSERT_EQ(all.Count(), 5);
    // Records of TESTB may not be deleted: its objects stay.
    TWClass_ObjectTypeDefinitions* definitions = all.GetNodeDatabaseOTD();
    ASSERT_NE(definitions, nullptr);
    AddObjectTypeWithTable(*definitions, u"TESTB"_s, u"TESTBHEAD"_s, 1).SetAllowDeleteRecord(false);
    // The type's query node shows the same objects; it loses them too.
    TWOMDB_ObjectQuery* typeNode = objects.GetDescLocQuery(u"TESTA"_s);
    ASSERT_NE(typeNode, nullptr);
    typeNode->ObjectQueryNeeded()->QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
    ASSERT_TRUE(typeNode->Expand());
    ASSERT_EQ(typeNode->Count(), 3);
    TProgressRecorder progress;

    EXPECT_EQ(all.DeleteAllObjects(), 2);
    EXPECT_EQ(Captions(all), (QStringList{u"Obj0004"_s, u"Obj0005"_s}));
    EXPECT_EQ(typeNode->Count(), 0);
    EXPECT_EQ(LocationRowCount(*FOne->PPJO_Database()), u"2"_s);
    EXPECT_EQ(progress.Steps.mid(0, 1), QStringList{u"Obj0001"_s});

    // Cancel stops after the object being worked on.
    AddObjects(u"P00001"_s, 6, 3);
    all.Refresh(true, false);
    ASSERT_EQ(all.Count(), 5);
    progress.Steps.clear();
    // Cancelled after the third object, the first deletable one: it goes, the rest stays.
    progress.CancelAfterSteps = 3;
    EXPECT_EQ(all.DeleteAllObjects(), 2);
    EXPECT_EQ(Captions(all), (QStringList{u"Obj0004"_s, u"Obj0005"_s, u"Obj0007"_s, u"Obj0008"_s}));
    EXPECT_EQ(LocationRowCount(*FOne->PPJO_Database()), u"4"_s);
}

BORLEX_INSTANTIATE_OBJECTMANAGER_TESTS(ObjectQueryNodes);

} // namespace ObjectQueryNodesTest
