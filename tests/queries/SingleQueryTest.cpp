/*
 * Checks the texts a single query derives from its tables, view fields, sorting fields and
 * conditions, and the results it keeps in memory. Many cases start from a bare query that holds
 * just the named tables; others take a whole test query tree or fill a cached result by hand.
 * Expected texts are compared character for character, so brackets, spaces and table order are
 * part of what callers can rely on. The frame case reads the cache through filters into a separate
 * table and then empties the cache step by step.
 */
#include "BorlexTestSupport.h"
#include "QueryTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TW_WQTemplateWhereFields.h"
#include "querymodel/TW_WQVisual.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

namespace SingleQueryTest {

// The tables keep the given order, and expected texts depend on it: the first table leads the
// select list and supplies the default sort field.
std::unique_ptr<TWClass_WQSingleQuery> SingleOn(const QStringList& tables)
{
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    single->Tables()->AddTables(tables);
    return single;
}

TEST(SingleQuery, TablesGiveTheirSelectListAndDataTables)
{
    EXPECT_EQ(SingleOn({u"LOCREG"_s, u"FILREG"_s})->Tables()->TablesSelectAll(), u"LOCREG.*,FILREG.*"_s);
    EXPECT_EQ(SingleOn({})->Tables()->TablesSelectAll(), QString());
    // The lookup has to pass over WASXTAB01, which comes first and also begins with WAS, and over
    // WASVAL01. The type is given in lower case, and the name comes back as it was stored.
    auto single = SingleOn({u"P_MES_WASXTAB01"_s, u"P_MES_WASTAB01"_s, u"p_MES_WASVAL01"_s});
    EXPECT_EQ(single->Tables()->GetFullMESTableName(u"P"_s, u"was"_s), u"P_MES_WASTAB01"_s);
    EXPECT_EQ(SingleOn({u"P_MES_WASXTAB01"_s})->Tables()->GetFullMESTableName(u"P"_s, u"WAS"_s), QString());
    EXPECT_TRUE(single->Tables()->HasTable(u"p_mes_wastab01"_s));
}

TEST(SingleQuery, OwnerNamesPrefixWholeTableNamesOnce)
{
    // T12 stands before T1, and t1 repeats T1 in another case. T1 must not be found at the start
    // of T12, the repeat must not lead to dbo.dbo.T1, and the literal 'T1' and the name that
    // already has its owner stay unchanged.
    auto single = SingleOn({u"T12"_s, u"T1"_s, u"t1"_s});
    const QString sql =
        u"SELECT T1.*, T12.X FROM T1 INNER JOIN T12 ON T1.ID = T12.ID WHERE T1.NAME = 'T1' AND dbo.T1.X = 1"_s;
    EXPECT_EQ(single->Tables()->AddDBOwnerNames(u"dbo."_s, sql),
              u"SELECT dbo.T1.*, dbo.T12.X FROM dbo.T1 INNER JOIN dbo.T12 ON dbo.T1.ID = dbo.T12.ID WHERE "
              u"dbo.T1.NAME = 'T1' AND dbo.T1.X = 1"_s);
    EXPECT_EQ(single->Tables()->AddDBOwnerNames(QString(), sql), sql);
}

TEST(SingleQuery, OrderByComesFromViewAndSortingFields)
{
    auto single = SingleOn({u"T1"_s, u"T2"_s});
    // This view field is not sorted, so nothing names a sort field and the first table's key steps
    // in: LOCID for wqqrt_loc, INVID for wqqrt_mes.
    single->Visuals()->AddVisual(u"T1.NAME"_s)->SetSortType(wqvs_NoSort);
    EXPECT_EQ(single->GetOrderBy(wqqrt_loc, single->Tables()->TableNames()), u" ORDER BY T1.LOCID"_s);
    EXPECT_EQ(single->GetOrderBy(wqqrt_mes, single->Tables()->TableNames()), u" ORDER BY T1.INVID"_s);
    single->Visuals()->AddVisual(u"T1.DEPTH"_s, QString(), wqvs_DescSort);
    single->Visuals()->AddVisual(u"T2.ID"_s);
    TWClass_WQOrder* order = single->Orders()->AddOrder(u"T2.DATE"_s);
    order->SetUseDB(false);
    // Sorted view fields come first in their own order, then the sorting field. T2.ID was added
    // without a sort type and sorts ascending.
    EXPECT_EQ(single->GetOrderBy(wqqrt_loc, {}), u" ORDER BY T1.DEPTH DESC, T2.ID, T2.DATE"_s);
    // With false the sorting field T2.DATE is left out. With true it joins in, and the list then
    // limits the result: T1.DEPTH is not named and drops out, while t2.id matches in any case and
    // keeps the spelling of the query.
    EXPECT_EQ(single->GetVisualAndOrderOrderBy(false), u"T1.DEPTH DESC, T2.ID"_s);
    EXPECT_EQ(single->GetVisualAndOrderOrderBy(true, {u"t2.id"_s, u"T2.DATE"_s}), u"T2.ID, T2.DATE"_s);
    // The unsorted view field is still shown.
    EXPECT_EQ(single->Visuals()->GetFieldList(), u"T1.NAME, T1.DEPTH, T2.ID"_s);
    EXPECT_EQ(single->Visuals()->Item(0)->ClassImageIndex(), 155);
}

TEST(SingleQuery, TemplateQueriesAreRestrictedToATreeObject)
{
    auto single = SingleOn({u"LOCREG"_s});
    single->SetDefaultTemplateFieldsToTable(u"LOCREG"_s, templateFields_Where);
    // The id starts with the project PRJ001, followed by four digits for the location: 0042
    // reaches the condition as the number 42, without its zeros.
    const QString id = u"PRJ0010042???000"_s;
    EXPECT_EQ(single->GetUserTemplateObjIDWhere(wqqn_Location, id, false),
              u"(LOCREG.PRJ_ID = 'PRJ001') AND (LOCREG.LOCID = 42)"_s);
    // With true the values give way to placeholders. The text placeholder stands in quotes and the
    // numeric one does not, just like the values they replace.
    EXPECT_EQ(single->GetUserTemplateObjIDWhere(wqqn_Location, id, true),
              u"(LOCREG.PRJ_ID = '$PRJID') AND (LOCREG.LOCID = $LOCID)"_s);
    EXPECT_EQ(single->GetUserTemplateObjIDWhere(wqqn_ProjectQueries, id, false),
              u"(LOCREG.PRJ_ID = 'PRJ001')"_s);
    // A measuring point is restricted by its INVID alone, with no project or location part. A
    // database node, checked below, gives no restriction at all.
    EXPECT_EQ(single->GetUserTemplateObjIDWhere(wqqn_Mespoint, u"PRJ0010042BOD001"_s, true),
              u"(LOCREG.INVID = '$INVID')"_s);
    EXPECT_EQ(single->GetUserTemplateObjIDWhere(wqqn_Database, id, false), QString());
    // When a statement is passed, the values move into it and the text keeps the markers :P1 and
    // :P2. Values lie in marker order and keep their kind: the project as text, the location as a
    // number.
    TWDO_SQLStatement args;
    EXPECT_EQ(single->GetUserTemplateObjIDWhere(wqqn_Location, id, false, &args),
              u"(LOCREG.PRJ_ID = :P1) AND (LOCREG.LOCID = :P2)"_s);
    EXPECT_EQ(args.Values()[0], TWDO_SQLValue::FromText(u"PRJ001"_s));
    EXPECT_EQ(args.Values()[1], TWDO_SQLValue::FromNumber(42));
}

TEST(SingleQuery, TheAlternativeCommandMustBeASelect)
{
    auto single = SingleOn({});
    // EXEC and TRANSFORM pass as well as SELECT, in any letter case, and the text comes back
    // unchanged.
    for (const QString& sql : {u"select * from T"_s, u"EXEC proc"_s, u"Transform x"_s}) {
        single->UserSQL()->SetSQL(sql);
        EXPECT_EQ(single->CheckAlternateSQL(), sql);
    }
    // The text is not trimmed before the check, so one leading space is enough for a refusal.
    for (const QString& sql : {u" SELECT * FROM T"_s, u"DELETE FROM T"_s, QString()}) {
        single->UserSQL()->SetSQL(sql);
        EXPECT_EQ(ErrorNumberOf([&] { single->CheckAlternateSQL(); }), 2566);
    }
    single->UserSQL()->SetSQL(u"SELECT * FROM T WHERE PRJ_ID='AAA' OR X='aaa' OR Y=AAA"_s);
    // Only the quoted literal in exactly this case changes. 'aaa' differs in case and the bare AAA
    // has no quotes, so both stay.
    single->ChangeQueryPrjID(u"AAA"_s, u"BBB"_s);
    EXPECT_EQ(single->UserSQL()->SQL(), u"SELECT * FROM T WHERE PRJ_ID='BBB' OR X='aaa' OR Y=AAA"_s);
}

TEST(SingleQuery, FunctionsReduceToTheirField)
{
    auto single = SingleOn({u"FILREG"_s, u"LOCREG"_s});
    struct TCase
    {
        QString Text;
        QString Field;
        bool Function;
    };
    // In the third row the field name ends before the space and keeps its lower case. count(*)
    // names no field, so the whole text comes back although the flag is set.
    const TCase cases[] = {{u"max(LOCREG.DEPTH)"_s, u"LOCREG.DEPTH"_s, true},
                           {u"LOCREG.DEPTH"_s, u"LOCREG.DEPTH"_s, false},
                           {u"sum(locreg.X_1 * 2)"_s, u"locreg.X_1"_s, true},
                           {u"count(*)"_s, u"count(*)"_s, true}};
    for (const TCase& c : cases) {
        // A fresh flag for each row keeps a true from the row before from hiding a missing result.
        bool function = false;
        EXPECT_EQ(single->CheckFieldFunction(c.Text, function), c.Field);
        EXPECT_EQ(function, c.Function);
    }
}

TEST(SingleQuery, JoinedWhereTextsAndPluginParameters)
{
    // One table has nothing to join with, so the text is empty.
    EXPECT_EQ(TWClass_WQSingleQuery::GetDatabaseJoinedWhere({u"A"_s}), QString());
    EXPECT_EQ(TWClass_WQSingleQuery::GetDatabaseJoinedWhere({u"A"_s, u"B"_s}),
              u"(A.PRJ_ID = B.PRJ_ID) AND (A.LOCID = B.LOCID)"_s);
    // Here each table is compared with the project itself, so PRJ_ID needs no link between the
    // tables. Only LOCID joins them, and that part is absent for a single table.
    EXPECT_EQ(TWClass_WQSingleQuery::GetProjectJoinedWhere(u"P1"_s, {u"A"_s}), u"(A.PRJ_ID = 'P1')"_s);
    EXPECT_EQ(TWClass_WQSingleQuery::GetProjectJoinedWhere(u"P1"_s, {u"A"_s, u"B"_s}),
              u"(A.PRJ_ID = 'P1') AND (B.PRJ_ID = 'P1') AND (A.LOCID = B.LOCID)"_s);
    auto query = MakeTestQueryTree(false);
    TWClass_WQSingleQuery* single = query->FirstSingleQuery();
    single->SetQueryType(wqsqt_UserTemplate);
    // The query's own OR group is put in brackets before it is joined. Without them AND would bind
    // more tightly, and X=1 would limit the first alternative only.
    EXPECT_EQ(single->AppendWhere(u"(X=1)"_s, WQBuildOption(qbusqlo_Preview)),
              u"(X=1) AND ((LOCREG.LOCTYPE ='BH') OR (FILREG.INVNAME  LIKE 'W%'))"_s);
    // The owner name has to reach the select list, join, condition and sorting alike. Lines end in
    // CR LF, and an empty line closes the block.
    EXPECT_EQ(query->LastSQueryPluginParams(u"dbo."_s),
              u"[Query]\r\nSELECT=dbo.LOCREG.*,dbo.FILREG.*\r\n"
              u"FROM=dbo.LOCREG INNER JOIN dbo.FILREG ON (dbo.LOCREG.LOCID = dbo.FILREG.LOCID)\r\n"
              u"WHERE=((dbo.LOCREG.LOCTYPE ='BH') OR (dbo.FILREG.INVNAME  LIKE 'W%'))\r\n"
              u"ORDER BY=dbo.LOCREG.SHORTNAME, dbo.LOCREG.LONGNAME DESC, dbo.LOCREG.DEPTH DESC\r\n\r\n"_s);
    TBorlexStringList select;
    // LOCREG.DEPTH sorts the query above but is not a column of this list.
    single->GetVisualSelectList(select);
    EXPECT_EQ(select.ToQStringList(), (QStringList{u"LOCREG.SHORTNAME"_s, u"LOCREG.LONGNAME"_s}));
}

TEST(SingleQuery, NamesStayUniqueInTheirList)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQSingleQueries* singles = query->SingleQueries();
    TWClass_WQSingleQuery* first = singles->AddSingleQuery();
    TWClass_WQSingleQuery* second = singles->AddSingleQuery();
    // Adding a query already gives it a name of its own. The lookup below ignores case, so names
    // have to differ by more than their letter case to be told apart.
    EXPECT_NE(first->QueryName(), second->QueryName());
    EXPECT_EQ(singles->FindQuery(first->QueryName().toUpper()), first);
    EXPECT_EQ(singles->GetUserClassName(), LocalizedString(3489));
    // The list takes its class name from the type of the query it belongs to, so the same list
    // answers differently after this change.
    query->SetQueryType(wqwqt_SysExecute);
    EXPECT_EQ(singles->GetUserClassName(), LocalizedString(2398));
}

} // namespace SingleQueryTest

namespace SingleQueryFrameTest {

TEST(SingleQueryFrameResults, CachedResultsAreSelectedForTheFrame)
{
    auto single = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    // A cached result is filed under an object kind and an INVID. The table belongs to the entry,
    // so the reference below is good only until the entry is cleared.
    TLoadedSingleQueryResult* entry = single->LoadedResults->Add(tmofot_mespoint, u"PRJ0010001WAS001"_s);
    TWClass_Table& cached = *entry->ResultTable;
    cached.TableStructure()->FieldDefs()->AddTextFieldDef(u"NAME"_s, 40, QString());
    cached.TableStructure()->FieldDefs()->AddTextFieldDef(u"KIND"_s, 40, QString());
    for (const auto& [name, kind] :
         {std::pair{u"Anna"_s, u"A"_s}, std::pair{u"Bert"_s, u"B"_s}, std::pair{u"Anton"_s, u"B"_s}}) {
        TWClass_Record* record = cached.AppendRecord();
        // Values are set by field position: 0 is NAME and 1 is KIND, in the order the definitions
        // were added.
        record->SetValue(0, name);
        record->SetValue(1, kind);
    }
    // This entry without an INVID is the one ClearEmptyINVIDResults has to remove later, leaving a
    // count of one.
    single->LoadedResults->Add(tmofot_mespoint, QString());
    auto selection = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    TWClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetExpressionMacro(u"$KIND$ = %STRINGPARAM"_s);
    selector->SetSelectorDefaultParam(u"B"_s);
    // A selector whose number is none selects nothing out.
    selection->Selectors()->AddSelector()->SetExpressionMacro(u"X > %NUMERICPARAM"_s);

    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    // Both filters apply together: LIKE 'An%' keeps Anna and Anton, and KIND = 'B' keeps Bert and
    // Anton, so one row is left. The cached table still has its three rows afterwards and can
    // serve the next call.
    single->GetActFrameResult(tmofot_mespoint, u"PRJ0010001WAS001"_s, *result, {}, u"$NAME$ LIKE 'An%'"_s,
                              selection.get());
    EXPECT_EQ(TableRowTexts(*result, 2), (QStringList{u"Anton|B"_s}));
    EXPECT_EQ(cached.RecordCount(), 3);
    // Nothing is cached for this object kind. The result table has to lose the rows and fields of
    // the call before, or a frame would show data of another object.
    single->GetActFrameResult(tmofot_location, u"PRJ0010001WAS001"_s, *result, {}, QString(), nullptr);
    EXPECT_EQ(result->RecordCount(), 0);
    EXPECT_EQ(result->TableStructure()->FieldDefs()->Count(), 0);
    // The two field definitions come from the cached entry, after the miss above had left the
    // table without any.
    single->AddActResultStructure(tmofot_mespoint, u"PRJ0010001WAS001"_s, *result);
    EXPECT_EQ(result->TableStructure()->FieldDefs()->Count(), 2);
    single->LoadedResults->ClearEmptyINVIDResults();
    EXPECT_EQ(single->LoadedResults->Count(), 1);
    single->ClearLoadedResults();
    EXPECT_EQ(single->LoadedResults->Count(), 0);
}

} // namespace SingleQueryFrameTest
