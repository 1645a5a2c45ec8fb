/*
 * Exercises the template side of the object queries: building the tree of ready-made queries,
 * running a single query per object for frames, and turning portal requests into queries.
 * Templates hang on the tree's nodes as single queries; the tests fetch them through Child and
 * TemplateOf, inspect them and copy them into another query before running them. Two kinds of
 * state outlive a call: the system queries are global and have to be freed after use, and a single
 * query keeps its loaded results and column structures.
 */
#include "QueryDatabaseSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "queries/objectqueries/sql/TW_WQFrameQuery.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryTemplatesTest {

// Reads the direct nodes only, in tree order, so a comparison with a list also checks the order.
QStringList Captions(const TWClass_BorlexTreeNodes& nodes)
{
    QStringList captions;
    for (qsizetype i = 0; i < nodes.Count(); ++i)
        captions.append(nodes.Node(i)->Text());
    return captions;
}

// Searches the direct nodes only and returns the first with exactly this caption, or null.
// TemplateOf accepts that null; a caller that dereferences the result must be sure that the
// caption exists.
const TWClass_BorlexTreeNode* Child(const TWClass_BorlexTreeNodes& nodes, const QString& caption)
{
    for (qsizetype i = 0; i < nodes.Count(); ++i) {
        if (nodes.Node(i)->Text() == caption)
            return nodes.Node(i);
    }
    return nullptr;
}

// Gives null both for a missing node and for a node whose data is not a single query, so a failed
// lookup can end in an ASSERT_NE. The pointer is the node's own data, not a copy.
const TWClass_WQSingleQuery* TemplateOf(const TWClass_BorlexTreeNode* node)
{
    return node ? dynamic_cast<const TWClass_WQSingleQuery*>(node->Data()) : nullptr;
}

QStringList FieldsOf(const TWClass_Table& table)
{
    QStringList names;
    for (qsizetype f = 0; f < table.TableStructure()->FieldDefs()->Count(); ++f)
        names.append(table.TableStructure()->FieldDefs()->FieldDef(f)->Field_Name().toUpper());
    return names;
}

// Empties the global system queries when the test function is left, also when a fatal assertion
// returns from it early. Otherwise the loaded queries would still be there for the next test in
// the process.
struct TSystemQueriesScope
{
    ~TSystemQueriesScope() { WQSystemQueries().FreeAll(); }
};

class QueryTemplates : public QueryDatabaseTest
{
protected:
    // The sample investigation type with a data type of the long data model and one of its own
    // table.
    void AddSampleDataTypes()
    {
        for (const QString& code : {u"LDA"_s, u"SDA"_s}) {
            auto* dataType = Measurements().DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
            dataType->SetDescriptor(code);
            dataType->SetDisplayNameCLDefault(u"Data "_s + code);
            // Only LDA is switched to the long data model. SDA keeps the default, which is why the
            // tree test finds a join with a value table for the one and BORLEX_MES_SDATAB01 for
            // the other.
            if (code == u"LDA"_s)
                dataType->TABLE_SetLDM();
        }
        auto* invType = Measurements().InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
        // The type PRB lists both codes, and this list gives the sample table its two templates,
        // in the order in which the codes are added.
        invType->SetDescriptor(u"PRB"_s);
        invType->DataTypes()->AddString(u"LDA"_s);
        invType->DataTypes()->AddString(u"SDA"_s);
    }
};

TEST_P(QueryTemplates, TheTemplateTreeOfObjects)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    AddSampleDataTypes();
    TSystemQueriesScope cleanUp;
    // The default queries have to be in the folder before LoadSysQueries reads the same folder; in
    // the reverse order they would not be found.
    InstallDefaultSystemQueries(FDir.filePath(u"QUERYDEF"_s));
    WQSystemQueries().LoadSysQueries(FDir.filePath(u"QUERYDEF"_s));
    auto parent = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    parent->SetQueryResultType(wqqrt_loc);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    builder->PrepareTemplates(Database(), *parent, *tree, 31);
    EXPECT_EQ(Captions(*tree->Items()), QStringList({LocalizedString(5861), LocalizedString(5862)}));
    const TWClass_BorlexTreeNodes& standard = *tree->Items()->Node(0)->Items();
    EXPECT_EQ(Captions(standard), QStringList({LocalizedString(2316), u"Borehole"_s, LocalizedString(2412),
                                               LocalizedString(1949)}));
    EXPECT_EQ(Captions(*tree->Items()->Node(1)->Items()), QStringList({u"Boreholes with layers"_s}));
    // The user join names every table of the object types, the layer results last.
    const TWClass_WQSingleQuery* join = TemplateOf(standard.Node(2));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->QueryType(), wqsqt_UserJoin);
    EXPECT_EQ(join->Tables()->TableNames().first(), u"LOCREG"_s);
    EXPECT_EQ(join->Tables()->TableNames().last(), u"WLQLAYER"_s);
    EXPECT_TRUE(join->Tables()->HasTable(u"BHLAYER"_s));

    // The master-data table is a main table: it is left-joined with the location register.
    const TWClass_BorlexTreeNode* borehole = standard.Node(1);
    // The template sits two levels below the standard node: first the object type, then the
    // caption of its table.
    const TWClass_WQSingleQuery* head = TemplateOf(Child(*borehole->Items(), u"Borehole general data"_s));
    ASSERT_NE(head, nullptr);
    // The whole text is compared. The join uses both PRJ_ID and LOCID, because an object number is
    // unique only within its project.
    EXPECT_EQ(head->TemplateDef()->TemplateJoin()->From(),
              u"(BORLEX_LOC_BHHEAD LEFT JOIN BORLEX_LOC_LOCREG ON (BORLEX_LOC_BHHEAD.PRJ_ID = "
              "BORLEX_LOC_LOCREG.PRJ_ID) AND (BORLEX_LOC_BHHEAD.LOCID = BORLEX_LOC_LOCREG.LOCID))"_s);
    EXPECT_EQ(head->TempTemplateTabType, 1);
    EXPECT_TRUE(head->QueryDescription().contains(u"BORLEX_LOC_BHHEAD"_s));

    // The sample table has a template per data type: the long data model joins its value table
    // and the names of its parameters.
    const TWClass_BorlexTreeNode* samples = Child(*borehole->Items(), u"Borehole samples"_s);
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->Items()->Count(), 2);
    // Node 0 is the template of LDA and node 1 that of SDA, the order of the codes in PRB.
    const QString ldm = TemplateOf(samples->Items()->Node(0))->TemplateDef()->TemplateJoin()->From();
    EXPECT_TRUE(ldm.contains(
        u"INNER JOIN BORLEX_MES_LDAVAL01 ON BORLEX_LOC_BHSAMPLE.INVID = BORLEX_MES_LDAVAL01.INVID"_s))
        << ldm.toStdString();
    EXPECT_TRUE(ldm.contains(u"INNER JOIN BORLEX_SYS_MESSTRS ON BORLEX_MES_LDAVAL01.PARAM_DESC = "
                             "BORLEX_SYS_MESSTRS.TAB_DESC"_s))
        << ldm.toStdString();
    const TWClass_WQSingleQuery* sda = TemplateOf(samples->Items()->Node(1));
    EXPECT_TRUE(sda->TemplateDef()->TemplateJoin()->From().contains(u"BORLEX_MES_SDATAB01"_s));
    EXPECT_EQ(sda->TempTemplateTabType, 17);
    EXPECT_EQ(sda->TemplateDef()->TemplateDestFields()->DestOIDField(), u"BORLEX_MES_SDATAB01.SMPID"_s);

    // Option 4 leaves the measurement tables out of the table parameters.
    auto parameters = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // BuildTableParameters gets a copy, because the template found in the tree is const here.
    TWClass_WQSingleQuery* copy = parent->AllTemplates()->AddSingleQuery();
    copy->AssignClass(sda);
    builder->BuildTableParameters(&Database(), *copy, *parameters, 4);
    QStringList tables;
    for (qsizetype i = 0; i < parameters->Items()->Count(); ++i)
        tables.append(parameters->Items()->Node(i)->Text());
    // One caption fewer than the query has tables; the check below shows that the missing one is
    // the measurement table.
    EXPECT_EQ(tables.size(), copy->Tables()->Count() - 1);
    EXPECT_FALSE(tables.join(u' ').contains(u"SDATAB01"_s));

    // A template of the tree runs: the master data of the three visible boreholes.
    auto run = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    run->SetQueryResultType(wqqrt_loc);
    // The run works on a copy in a query of its own, so the template in the tree is not the one
    // being executed.
    run->SingleQueries()->AddSingleQuery()->AssignClass(head);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    runner->ExecuteWOMQuery(Database(), *run, nullptr, WQParamsSource(tsqps_DefaultValue));
    EXPECT_EQ(run->ObjectCount(), 3);

    // For measuring points the layer results add nothing.
    auto points = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    points->SetQueryResultType(wqqrt_mes);
    auto pointTree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    // The builder and the value 31 are the same as in the first call, so the differences in this
    // tree come from the result type wqqrt_mes alone.
    builder->PrepareTemplates(Database(), *points, *pointTree, 31);
    const TWClass_WQSingleQuery* pointJoin =
        TemplateOf(Child(*pointTree->Items()->Node(0)->Items(), LocalizedString(2412)));
    ASSERT_NE(pointJoin, nullptr);
    EXPECT_FALSE(pointJoin->Tables()->HasTable(u"WLQLAYER"_s));
    // One top node instead of two, although the same system queries are still loaded.
    EXPECT_EQ(pointTree->Items()->Count(), 1);
}

TEST_P(QueryTemplates, FrameResultsAreCachedPerObject)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = MakeRunQuery(wqqrt_mes, wqsqt_UserTemplate, single);
    const QString registerTable = LocTable(u"PRBREG"_s);
    single->Tables()->AddTable(registerTable);
    single->TemplateDef()->TemplateJoin()->SetFrom(registerTable);
    single->SetDefaultTemplateFieldsToTable(registerTable, templateFields_Dest);
    auto frames = TW_Borlex::CreateRoot<TWClass_WQFrameQuery>();
    // The ident starts with the project PRJ001 and the borehole number 0003; the samples share
    // these ten characters, as in PRJ0010003PRB001.
    const QString borehole = u"PRJ0010003???000"_s;
    TLoadedSingleQueryResult* first =
        frames->CurrentFrameResultNeeded(Database(), *single, tmofot_location, borehole, nullptr, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ResultTable->RecordCount(), 2);
    // Result columns are named with table, colon and field, so the lookup needs the table name and
    // the colon.
    const qsizetype invid =
        first->ResultTable->TableStructure()->FieldDefs()->FindFieldIndex(registerTable + u":INVID"_s);
    ASSERT_GE(invid, 0);
    EXPECT_EQ(first->ResultTable->GetRecord(0)->GetValue(invid), u"PRJ0010003PRB001"_s);
    // Asked again, with other fields even, the same table comes back until the cache is cleared.
    AddSample(u"PRJ001"_s, 3, 3, u"S4"_s, 6, 7);
    QStringList fields = {registerTable + u".INVNAME"_s};
    EXPECT_EQ(
        frames->CurrentFrameResultNeeded(Database(), *single, tmofot_location, borehole, &fields, false),
        first);
    // The pointer in first is not used after this call, as it belongs to the cache being cleared.
    single->ClearLoadedResults();
    TLoadedSingleQueryResult* fresh =
        frames->CurrentFrameResultNeeded(Database(), *single, tmofot_location, borehole, &fields, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->ResultTable->RecordCount(), 3);
    // With the cache empty the field list takes effect: INVNAME is the only column, where the
    // first call used the query's default fields.
    EXPECT_EQ(FieldsOf(*fresh->ResultTable), QStringList({registerTable + u":INVNAME"_s}));
    // The columns were read and named once for the single query, not per object.
    ASSERT_NE(frames->CurrentFrameResultNeeded(Database(), *single, tmofot_location, u"PRJ0010002???000"_s,
                                               &fields, false),
              nullptr);
    ASSERT_TRUE(single->ExternalTableStrucs);
    // Three results were read by now, for two boreholes, yet only two structures are kept; the
    // call for borehole 2 added none.
    EXPECT_EQ(single->ExternalTableStrucs->Count(), 2);
    // A default join is no frame query.
    single->SetQueryType(wqsqt_DefaultJoin);
    // The borehole is the same as before and only the query type has changed, so the null comes
    // from the type.
    EXPECT_EQ(
        frames->CurrentFrameResultNeeded(Database(), *single, tmofot_location, borehole, nullptr, false),
        nullptr);
}

TEST_P(QueryTemplates, PortalRequestsBuildTheirQueriesFromKnownNamesOnly)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    Database().ExecuteSQL(
        u"INSERT INTO BORLEX_LOC_BHSAMPLE (PRJ_ID, LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME) "
        "VALUES ('PRJ001', 3, 1, 'PRJ0010003PRB001', 2, 3, 'S2')"_s);
    auto frameQueries = TW_Borlex::CreateRoot<TWClass_WQSingleQueries>();
    TWClass_WQSingleQuery* single = frameQueries->AddSingleQuery();
    single->SetQueryName(u"Samples"_s);
    auto frames = TW_Borlex::CreateRoot<TWClass_WQFrameQuery>();
    // A request pairs the name of a single query with its Name=Value entries. "Samples" is the
    // name given to the query above, which is how the entries reach it.
    const QList<TGO_PortalQuery> request = {{u"Samples"_s,
                                             {u"BuildObjectQuery=BOREHOLE"_s, u"ObjectQueryType=9"_s,
                                              u"Fld1=BORLEX_LOC_PRBREG.INVNAME"_s, u"Param1=PRJ001"_s}}};
    frames->SetFrameQueriesParams(Database(), *frameQueries, &request);
    EXPECT_EQ(single->PortalObjectQueryType, 9);
    EXPECT_TRUE(single->Tables()->HasTable(LocTable(u"BHSAMPLE"_s)));
    // BuildObjectQuery has made one condition, and the value of Param1 is found in it as the
    // run-time parameter.
    ASSERT_EQ(single->Where()->Count(), 1);
    EXPECT_EQ(single->Where()->Item(0)->AndAt(0)->RuntimeParam, u"PRJ001"_s);
    TLoadedSingleQueryResult* result = frames->CurrentFrameResultNeeded(
        Database(), *single, tmofot_location, u"PRJ0010003???000"_s, nullptr, false);
    ASSERT_NE(result, nullptr);
    // The name of the sample comes from the object's table and is shown as one of the register.
    EXPECT_EQ(FieldsOf(*result->ResultTable), QStringList({LocTable(u"PRBREG"_s) + u":INVNAME"_s}));
    ASSERT_EQ(result->ResultTable->RecordCount(), 1);
    EXPECT_EQ(result->ResultTable->GetRecord(0)->GetValue(0), u"S2"_s);
    EXPECT_EQ(single->PortalFieldList->first(), LocTable(u"BHSAMPLE"_s) + u".INVNAME"_s);

    // "Param1" fills the first parameter of every group.
    TWClass_WQSingleQuery* grouped = frameQueries->AddSingleQuery();
    grouped->SetQueryName(u"Grouped"_s);
    grouped->Tables()->AddTable(LocTable(u"LOCREG"_s));
    // Both groups ask for the same two fields, so index 0 of each is meant for Param1 and index 1
    // for Param2.
    for (int g = 0; g < 2; ++g) {
        TWClass_WQOr* group = grouped->Where()->AddOr();
        group->AddAnd(LocTable(u"LOCREG"_s) + u".LONGNAME"_s, u"=:?"_s, true);
        group->AddAnd(LocTable(u"LOCREG"_s) + u".SHORTNAME"_s, u"=:?"_s, true);
    }
    frames->SetPortalWhereParams(Database(), *grouped, {u"Param1=B2"_s, u"Param2=b3"_s});
    EXPECT_EQ(grouped->Where()->Item(0)->AndAt(0)->RuntimeParam, u"B2"_s);
    EXPECT_EQ(grouped->Where()->Item(1)->AndAt(0)->RuntimeParam, u"B2"_s);
    // The value is kept as given: b3 is not raised to upper case.
    EXPECT_EQ(grouped->Where()->Item(1)->AndAt(1)->RuntimeParam, u"b3"_s);

    // A measurement request names a data type and an extension that are plain names only.
    const auto errorOf = [&](const QStringList& params) -> int {
        try {
            frames->BuildPortalQuery(Database(), *grouped, params);
        } catch (const EBorlexError& e) {
            return e.WDError();
        }
        return -1;
    };
    // Data type and extension become parts of a table name, as WAS and TAB01 do in
    // BORLEX_MES_WASTAB01, so a quote, a blank or a semicolon is refused.
    EXPECT_EQ(errorOf({u"BuildMesdataQuery=W'S"_s}), 10278);
    EXPECT_EQ(errorOf({u"BuildMesdataQuery=WAS"_s, u"QueryExt=TAB01 x"_s}), 10274);
    EXPECT_EQ(errorOf({u"BuildMesdataQuery=WAS"_s, u"QueryExt=_X;DROP"_s}), 10274);
    // The table is created only after the refusals, so they cannot depend on whether it exists.
    Database().ExecuteSQL(
        u"CREATE TABLE BORLEX_MES_WASTAB01 (INVID VARCHAR(16), SMPDATE DATE, SMPTIME VARCHAR(8))"_s);
    EXPECT_EQ(errorOf({u"BuildMesdataQuery=WAS"_s}), -1);
    // The request has no QueryExt and ends up at TAB01. The build also replaces what the query
    // held: LOCREG is gone from its tables, and the first group now has three conditions instead
    // of two.
    EXPECT_EQ(grouped->Tables()->TableNames(), QStringList({u"BORLEX_MES_WASTAB01"_s}));
    EXPECT_EQ(grouped->Where()->Item(0)->AndCount(), 3);
}

BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(QueryTemplates);

} // namespace QueryTemplatesTest
