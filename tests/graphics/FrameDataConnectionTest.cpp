/*
 * Checks how a graphic frame gets its data: from object idents or query parameters in a portal
 * request, from its own master frame query, or from a node of the object manager. The fixture
 * registers a database with three boreholes, puts a test frame on a graphic and gives it a master
 * query. The frame records its connections one after the other, and the tests read those records
 * by index. Tests on this fixture run once per backend and end early where it cannot be reached;
 * the FramePortalData tests open no database and cover the request text and a plain group.
 */
#include "BoreholeLogStore.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"
#include "graphics/elements/base/TGO_PortalData.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FrameDataConnectionTestCases {

// The object-manager nodes of the test: a node object says which kind it is.
class TTestWOMNode : public TW_Borlex
{
    BORLEX_CLASS(TTestWOMNode)

public:
    TGraphicWOMNodeInfo Info;
};
BORLEX_CLASS_IMPL(TTestWOMNode, TW_Borlex)

class TTestWOMNodes final : public IBorlexGraphicWOMNodes
{
public:
    // Install hands back the provider it replaces, and the destructor puts that one back. Test
    // nodes are therefore known only while this object lives, and nested ones must end in reverse
    // order.
    TTestWOMNodes() { FReplaced = Install(this); }
    ~TTestWOMNodes() override { Install(FReplaced); }
    TTestWOMNodes(const TTestWOMNodes&) = delete;
    TTestWOMNodes& operator=(const TTestWOMNodes&) = delete;

    bool DescribeNode(const TW_Borlex& node, TGraphicWOMNodeInfo& info) const override
    {
        // A node of another class gives false and leaves info untouched, so the frame sees it as
        // unknown to the object manager.
        const auto* known = dynamic_cast<const TTestWOMNode*>(&node);
        if (!known)
            return false;
        info = known->Info;
        return true;
    }

private:
    const IBorlexGraphicWOMNodes* FReplaced = nullptr;
};

// A registered database "One" with three boreholes B1..B3 of project P00001, and a single-object
// test frame over it whose first frame query is "Master", the boreholes by name.
class FrameDataConnection : public RegisteredDatabaseTest
{
protected:
    static QString Ident(int number) { return u"P00001%1BOH000"_s.arg(number, 4, 10, QChar(u'0')); }
    // The ident of a location in a query result.
    static QString Location(int number) { return u"P00001%1???000"_s.arg(number, 4, 10, QChar(u'0')); }

    // The frame goes before the databases it was connected to.
    void TearDown() override
    {
        // The graphic owns the frame, and the frame keeps a plain pointer to the database, so the
        // graphic has to go before the base class cleans up.
        FGraphic.reset();
        RegisteredDatabaseTest::TearDown();
    }

    // When the backend cannot be used, this returns false with the reason in FWhyNot. No database
    // or frame exists then, so a test must not go on.
    bool Open()
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup) {
            FWhyNot = whyNot;
            return false;
        }
        BoreholeLogStore::PrepareBoreholeDatabase(*setup, {}, {u"A-1"_s, u"anna"_s, u"Site"_s});
        // Both places of %1 take the number and %2 the ident, so 2 gives LOCID 2, INVID
        // P000010002BOH000 and the name B2, by which the tests look it up.
        for (int number = 1; number <= 3; ++number)
            setup->ExecuteSQL(
                u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES "
                "('P00001', %1, 'BOREHOLE', '%2', 'B%1')"_s.arg(number)
                    .arg(Ident(number)));
        setup.reset();
        InstallQueryExecution();
        TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
        FDatabase = databases.OpenDB(u"One"_s, QString(), QString(), true);
        FGraphic = TW_FakeGraphic::Create();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        FFrame->Database = FDatabase;
        auto locations = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        locations->InitLocTypeQuery(u"BOREHOLE"_s, u"BORLEX"_s);
        TWClass_WQSingleQueries& frameQueries = *FFrame->FrameQueries()->Queries();
        TWClass_WQSingleQuery* master = frameQueries.AddSingleQuery();
        // The frame query takes over the content of a borehole query, which already brings one
        // condition. AddAnd puts the name condition behind it, at index 1, where a later test
        // finds it.
        master->AssignClass(locations->FirstSingleQuery());
        master->SetQueryName(u"Master"_s);
        TWClass_WQAnd* byName =
            master->Where()->Item(0)->AddAnd(u"BORLEX_LOC_LOCREG.LONGNAME"_s, u"=:?"_s, false);
        // With an empty default the name condition restricts nothing: run without a parameter, the
        // master query finds all three boreholes.
        byName->SetDefaultValue(QString());
        return FDatabase != nullptr;
    }

    int RegisterRows() const
    {
        return FDatabase->WDODatabase()->GetRecordCount(u"BORLEX_LOC_LOCREG"_s, u"*"_s, QString(),
                                                        wod_nodistinct);
    }

    static TGO_PortalData Portal(const QString& request)
    {
        TGO_PortalData portal;
        portal.InitFromRequestString(request);
        return portal;
    }

    QString FWhyNot;
    TWClass_Database* FDatabase = nullptr;
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TW_TestObjectFrame* FFrame = nullptr;
};

// A macro, since ending the test has to leave the test body itself; a helper function could only
// return to it, and the test would go on without a frame.
#define OPEN_OR_END()                                                                                        \
    if (!Open())                                                                                             \
    BORLEX_END_UNREACHABLE(GetParam(), FWhyNot)

TEST_P(FrameDataConnection, ThePortalsObjectsComeFirstASingleFrameTakesTheFirst)
{
    OPEN_OR_END();
    // The request also names B3 as a query parameter, but the listed objects win. They stand as 2,
    // 1 so that the first in the request differs from the lowest number, and the two spellings of
    // the key show that case does not matter.
    const TGO_PortalData portal =
        Portal(u"[Objects]\nObjectID1=%1\nobjectid2=%2\n[QueryParams]\nQuery1=Master~Param1=B3\n"_s.arg(
            Ident(2), Ident(1)));
    FFrame->DATA_ExecuteMasterFrameQuery(*FDatabase, &portal);
    ASSERT_EQ(FFrame->Connections.size(), 1u);
    EXPECT_EQ(FFrame->Connections[0].ObjectIdents, QStringList{Ident(2)});
    EXPECT_EQ(FFrame->Connections[0].Options, uint32_t(frclco_KeepFrameQueryParams));

    // Another kind of frame takes them all.
    FFrame->Basic()->SetIdent(WLOT_MObjectFrame);
    FFrame->DATA_ExecuteMasterFrameQuery(*FDatabase, &portal);
    ASSERT_EQ(FFrame->Connections.size(), 2u);
    EXPECT_EQ(FFrame->Connections[1].ObjectIdents, QStringList({Ident(2), Ident(1)}));
}

TEST_P(FrameDataConnection, AnObjectIdThatIsNoIdentIsRefusedAndNothingConnected)
{
    OPEN_OR_END();
    const int rows = RegisterRows();
    // The second text has the 16 characters of an ident and differs from that of B1 only by the $,
    // so the right length alone is not enough.
    for (const QString& bad : {u"P00001'; DELETE FROM BORLEX_LOC_LOCREG; --"_s, u"P000010001BOH$00"_s}) {
        TGO_PortalData portal;
        portal.ObjectIDs = {bad};
        try {
            FFrame->DATA_ExecuteMasterFrameQuery(*FDatabase, &portal);
            ADD_FAILURE() << "accepted " << bad.toStdString();
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.Message(), EBorlexError::CreateResFmt(5931, {bad}).Message());
        }
    }
    EXPECT_TRUE(FFrame->Connections.empty());
    EXPECT_EQ(RegisterRows(), rows);
}

TEST_P(FrameDataConnection, TheMasterFrameQueryRunsWithThePortalsBoundParameter)
{
    OPEN_OR_END();
    FFrame->DATA_ExecuteMasterFrameQuery(*FDatabase, nullptr);
    ASSERT_EQ(FFrame->Connections.size(), 1u);
    EXPECT_EQ(FFrame->Connections[0].ResultType, wqqrt_loc);
    EXPECT_EQ(FFrame->Connections[0].ObjectIdents, QStringList({Location(1), Location(2), Location(3)}));

    // The parts of a query entry may be separated by + as here, or by ~ as in the request below.
    const TGO_PortalData byName = Portal(u"[QueryParams]\nQuery1=Master+Param1=B2\n"_s);
    FFrame->DATA_ExecuteMasterFrameQuery(*FDatabase, &byName);
    ASSERT_EQ(FFrame->Connections.size(), 2u);
    EXPECT_EQ(FFrame->Connections[1].ObjectIdents, QStringList{Location(2)});

    // A value that would change the statement finds nothing and changes nothing.
    const int rows = RegisterRows();
    // The value is bound and compared as a whole with LONGNAME, and no borehole has that name. As
    // part of the statement text it would make the condition true for all three. The connection is
    // still made, with an empty list.
    const TGO_PortalData hostile = Portal(u"[QueryParams]\nQuery1=Master~Param1=B2' OR '1'='1\n"_s);
    FFrame->DATA_ExecuteMasterFrameQuery(*FDatabase, &hostile);
    ASSERT_EQ(FFrame->Connections.size(), 3u);
    EXPECT_TRUE(FFrame->Connections[2].ObjectIdents.isEmpty());
    EXPECT_EQ(RegisterRows(), rows);
}

TEST_P(FrameDataConnection, WithoutAMasterTemplateOnlyTheDatabaseIsTaken)
{
    OPEN_OR_END();
    FFrame->FrameQueries()->Queries()->FreeAll();
    FFrame->DATA_ExecuteMasterFrameQuery(*FDatabase, nullptr);
    EXPECT_TRUE(FFrame->Connections.empty());
    EXPECT_EQ(FFrame->ProjectParams()->PrjDatabaseName(), u"One"_s);
    EXPECT_TRUE(FFrame->DatabaseConnected);
}

TEST_P(FrameDataConnection, OnlyAConnectedFrameResolvesItsDataAgain)
{
    OPEN_OR_END();
    FFrame->DATA_CheckExecuteMasterFrameQuery();
    EXPECT_TRUE(FFrame->Connections.empty());
    // The flag is all that changes between the two calls: the first leaves the frame alone, the
    // second runs the master query.
    FFrame->ProjectConnected = true;
    FFrame->DATA_CheckExecuteMasterFrameQuery();
    ASSERT_EQ(FFrame->Connections.size(), 1u);
    EXPECT_EQ(FFrame->Connections[0].ObjectIdents.size(), 3);
    // Without database nothing happens.
    FFrame->Database = nullptr;
    FFrame->DATA_CheckExecuteMasterFrameQuery();
    EXPECT_EQ(FFrame->Connections.size(), 1u);
}

TEST_P(FrameDataConnection, FrameQueriesAreTheFramesDataSources)
{
    OPEN_OR_END();
    TWClass_WQSingleQuery* master = FFrame->FrameQueries()->Queries()->Item(0);
    // The prefix -> marks a source as a frame query. Case in the name does not matter, but without
    // the prefix nothing is found. The source list below carries the same form in brackets.
    EXPECT_EQ(FFrame->DATA_GetSourceQuery(u"-> Master"_s), master);
    EXPECT_EQ(FFrame->DATA_GetSourceQuery(u"-> master"_s), master);
    EXPECT_EQ(FFrame->DATA_GetSourceQuery(u"Master"_s), nullptr);
    QStringList sources;
    FFrame->DATA_AddQueryDataSources(sources);
    ASSERT_EQ(sources.size(), 1);
    EXPECT_TRUE(sources.front().contains(u"[-> Master]"_s)) << sources.front().toStdString();
}

TEST_P(FrameDataConnection, ThePortalsParametersReachTheFrameQueriesOnlyWithADatabase)
{
    OPEN_OR_END();
    // A reference into the frame's live query, so it shows the runtime parameter as soon as it is
    // written. Index 0 is the condition that came with the borehole query.
    const TWClass_WQAnd& byName = *FFrame->FrameQueries()->Queries()->Item(0)->Where()->Item(0)->AndAt(1);
    const TGO_PortalData portal = Portal(u"[QueryParams]\nQuery1=Master~Param1=B2\n"_s);
    FFrame->Database = nullptr;
    FFrame->DATA_PortalParamsToFrameQueries(&portal);
    EXPECT_TRUE(byName.RuntimeParam.isEmpty());
    FFrame->Database = FDatabase;
    FFrame->DATA_PortalParamsToFrameQueries(&portal);
    EXPECT_EQ(byName.RuntimeParam, u"B2"_s);
    EXPECT_TRUE(FFrame->Connections.empty());
}

TEST_P(FrameDataConnection, ConnectingCalculatesTheElementsUnderTheBusyCursor)
{
    OPEN_OR_END();
    auto* child = FFrame->Add(TTestGroupChild::Create(WLOT_DrawText, u"t"_s, 0, 0, 10, 10));
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->MakeResultFromObjectID(u"One"_s, Ident(3), true);
    // Taken before the call, so the check at the end shows that the busy cursor was switched on
    // and off equally often.
    const int busy = BusyCursorCount();
    FFrame->DATA_ConnectDataClassCalc(query.get(), nullptr, frclco_AppendData);
    ASSERT_EQ(FFrame->Connections.size(), 1u);
    EXPECT_EQ(FFrame->Connections[0].ObjectIdents, QStringList{Ident(3)});
    EXPECT_EQ(FFrame->Connections[0].Options, uint32_t(frclco_AppendData));
    EXPECT_EQ(child->CalcCount, 1);
    EXPECT_EQ(BusyCursorCount(), busy);
}

TEST_P(FrameDataConnection, TheGroupsMeasurementDataTakeTheProjectDatabasesDescription)
{
    OPEN_OR_END();
    const TWClass_MeasurementDescription* empty = FFrame->DATA_GetMesData()->MesDescription();
    FFrame->DATA_CheckPrepareGroupMessData();
    EXPECT_EQ(FFrame->DATA_GetMesData()->MesDescription(), empty);
    FFrame->ProjectDatabase = FDatabase->WDODatabase();
    const TWClass_MeasurementDescription* source = FDatabase->WDODatabase()->MEASUREMENTS_Description();
    ASSERT_NE(source, nullptr);
    FFrame->DATA_CheckPrepareGroupMessData();
    const TWClass_MeasurementDescription* prepared = FFrame->DATA_GetMesData()->MesDescription();
    ASSERT_NE(prepared, nullptr);
    // A copy of the database's description of its own.
    EXPECT_NE(prepared, empty);
    // These checks compare pointers: the frame holds a description object separate from the
    // database's, with the same number of data types.
    EXPECT_NE(prepared, source);
    EXPECT_EQ(prepared->DataTypes()->Count(), source->DataTypes()->Count());
}

TEST_P(FrameDataConnection, ANodeIsTakenOnlyWhereTheFrameAllowsItsKind)
{
    OPEN_OR_END();
    // Has to live through all the connect calls below, as it tells the frame which kind of node it
    // is given.
    TTestWOMNodes nodes;
    auto database = TW_Borlex::CreateRoot<TTestWOMNode>();
    database->Info.Kind = TGraphicWOMNodeInfo::wnk_Database;
    database->Info.Database = FDatabase;
    auto project = TW_Borlex::CreateRoot<TTestWOMNode>();
    auto projectParams = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    projectParams->SetPrjID(u"P00001"_s);
    projectParams->SetPrjDatabaseName(u"One"_s);
    project->Info.Kind = TGraphicWOMNodeInfo::wnk_Project;
    project->Info.Database = FDatabase;
    project->Info.ProjectParams = projectParams.get();
    auto other = TW_Borlex::CreateRoot<TWClass_ProjectParams>();

    EXPECT_FALSE(FFrame->DATA_CheckConnectWOMDB(database.get()));
    EXPECT_FALSE(FFrame->DATA_CheckConnectWOMDB(project.get()));
    EXPECT_FALSE(FFrame->DATA_CheckConnectWOMDB(other.get()));
    EXPECT_FALSE(FFrame->DATA_CheckConnectWOMDB(nullptr));
    EXPECT_EQ(FFrame->ClearCount, 0);

    FFrame->AllowDatabase = true;
    EXPECT_TRUE(FFrame->DATA_CheckConnectWOMDB(database.get()));
    EXPECT_EQ(FFrame->ClearCount, 1);
    EXPECT_TRUE(FFrame->DatabaseConnected);
    EXPECT_FALSE(FFrame->ProjectConnected);
    EXPECT_EQ(FFrame->ProjectParams()->PrjDatabaseName(), u"One"_s);

    FFrame->AllowProject = true;
    EXPECT_TRUE(FFrame->DATA_CheckConnectWOMDB(project.get()));
    EXPECT_EQ(FFrame->ClearCount, 2);
    EXPECT_TRUE(FFrame->ProjectConnected);
    EXPECT_EQ(FFrame->ProjectParams()->PrjID(), u"P00001"_s);
    EXPECT_EQ(FFrame->DATA_ProjectID(), u"P00001"_s);
    // Taking a project node must also leave the project findable in the application's databases,
    // not just in the frame's own parameters.
    EXPECT_NE(BorlexApplication()->Databases()->FindProject(u"One"_s, u"P00001"_s), nullptr);

    // A node without physical database is taken, and nothing more happens.
    auto bare = TW_Borlex::CreateRoot<TTestWOMNode>();
    bare->Info.Kind = TGraphicWOMNodeInfo::wnk_Database;
    // Info.Database was not set. The call still returns true and clears the frame, so the earlier
    // connection is gone without a new one.
    EXPECT_TRUE(FFrame->DATA_CheckConnectWOMDB(bare.get()));
    EXPECT_EQ(FFrame->ClearCount, 3);
    EXPECT_FALSE(FFrame->DatabaseConnected);
}

TEST(FramePortalData, ARequestTextGivesDatabaseObjectsQueriesAndSettings)
{
    TGO_PortalData portal;
    // Query1 contains a ~, so ~ separates and the + stays in the value: Logs, Param1=a+b, Fld1=F.
    // Query2 has no ~, so + separates, and blanks are trimmed. Query3 has an empty name and is
    // dropped, which leaves two queries. Other is no object key and is skipped.
    portal.InitFromRequestString(
        u"[Database]\nName=One\nUsername=anna\nPassword=secret\n"
        "[Objects]\nObjectID1=A\nOther=X\nObjectId2=B\n"
        "[QueryParams]\nQuery1=Logs~Param1=a+b~Fld1=F\nquery2= Plain + P1=1 \n"
        "Query3= ~ \n[QLConfigs]\nQLConfig1=7+1\n[Params]\nScale=250\nVersionName=V\n"
        "[DOCUMENT]\nName=Doc\n"_s);
    EXPECT_EQ(portal.DataBase, u"One"_s);
    EXPECT_EQ(portal.UserName, u"anna"_s);
    EXPECT_EQ(portal.ObjectIDs, QStringList({u"A"_s, u"B"_s}));
    ASSERT_EQ(portal.PortalQueries.size(), 2);
    EXPECT_EQ(portal.PortalQueries[0].QueryName, u"Logs"_s);
    EXPECT_EQ(portal.PortalQueries[0].QueryParams, QStringList({u"Param1=a+b"_s, u"Fld1=F"_s}));
    EXPECT_EQ(portal.PortalQueries[1].QueryName, u"Plain"_s);
    EXPECT_EQ(portal.PortalQueries[1].QueryParams, QStringList{u"P1=1"_s});
    EXPECT_EQ(portal.QLConfigs, QStringList{u"7+1"_s});
    EXPECT_EQ(portal.Scale, 250);
    EXPECT_EQ(portal.VersionName, u"V"_s);
    EXPECT_EQ(portal.DocumentName, u"Doc"_s);
    EXPECT_FALSE(portal.ClientCall);

    TGO_PortalData more;
    more.ObjectIDs = {u"Z"_s};
    // Objects are added behind those already there, Z before A and B, and the queries come along,
    // but the document name is not taken over.
    more.AssignPortalData(portal);
    EXPECT_EQ(more.ObjectIDs, QStringList({u"Z"_s, u"A"_s, u"B"_s}));
    EXPECT_EQ(more.PortalQueries.size(), 2);
    EXPECT_TRUE(more.DocumentName.isEmpty());
    EXPECT_TRUE(TGO_PortalData().ObjectIsSelectedWOMObject(u"[Objects]\nObjectID=selectedwomobject\n"_s));
    EXPECT_FALSE(TGO_PortalData().ObjectIsSelectedWOMObject(u"[Objects]\n"_s));
}

TEST(FramePortalData, APlainGroupHasNoFrameQueriesAndTakesNoNode)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* group = graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    TTestWOMNodes nodes;
    auto node = TW_Borlex::CreateRoot<TTestWOMNode>();
    node->Info.Kind = TGraphicWOMNodeInfo::wnk_Database;
    // The installed provider recognises this node, so the refusal comes from the group itself.
    EXPECT_FALSE(group->DATA_CheckConnectWOMDB(node.get()));
    EXPECT_EQ(group->FrameSingleQueries(), nullptr);
    QStringList sources;
    group->DATA_AddQueryDataSources(sources);
    EXPECT_TRUE(sources.isEmpty());
    EXPECT_EQ(group->DATA_GetSourceQuery(u"-> Master"_s), nullptr);
    // The quiet default knows no node at all.
    EXPECT_FALSE(IBorlexGraphicWOMNodes().DescribeNode(*node, node->Info));
}

INSTANTIATE_TEST_SUITE_P(Backends, FrameDataConnection,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             // Google Test accepts only letters, digits and underscores here, and
                             // each name must be unique, as it becomes part of the test's name.
                             return std::string(TestBackendName(info.param));
                         });

} // namespace FrameDataConnectionTestCases
