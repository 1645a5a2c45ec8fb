/*
 * Legacy queries, selector conditions and document trees are composed as byte streams and turned
 * into the current classes, and the result is compared with fixed expectations. In-memory query
 * tests describe the input in a TQuery, serialise it with Query and convert it with Converted; the
 * file tests go through the normal loaders and also save and reload. The order of the composer
 * calls is the record layout, so the helpers must write a field even when it is empty. Conditions
 * depend on field types from the system library, which is shared state that
 * LegacySelectorConditions loads before a test and frees after it.
 */
#include "BorlexTestSupport.h"
#include "TLegacyStreamComposer.h"

#include "database/schema/TW_ProjectParams.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentStructureNodes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "import/legacy/TLegacyMeasurements.h"
#include "import/legacy/convert/TLegacyQueryConverter.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_PreSelections.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyQueryConversionTestDetail {

// One single query of the stream, as Single writes it. The tests fill it by position in braces, so
// the order of the members is part of how it is used: name, tables, conditions, visuals, then the
// SQL flag and text.
struct TSingle
{
    QString Name;
    QString Tables;
    // One OR group of (descriptor, condition) pairs.
    std::vector<std::pair<QString, QString>> Ands;
    // (field, extend text, legacy sort kind)
    std::vector<std::tuple<QString, QString, uint8_t>> Visuals;
    bool UserSQL = false;
    QString SQL;
};

// Writes one record 3605. The three collections are nested by count, so a count that differs from
// the number of records after it would make the reader take the following bytes for the wrong
// field.
void Single(TLegacyStreamComposer& c, const TSingle& single)
{
    c.Obj(3605).Str(single.Name).Str(single.Tables);
    if (single.Ands.empty()) {
        c.Coll(0);
    } else {
        // Non-empty conditions form exactly one OR group that holds them all. Without conditions
        // there is no group at all, which is different from a group that is empty.
        c.Coll(1).Obj(3603).Coll(uint32_t(single.Ands.size()));
        for (const auto& [descriptor, condition] : single.Ands)
            c.Obj(3602).Str(descriptor).Str(condition);
    }
    c.Coll(uint32_t(single.Visuals.size()));
    for (const auto& [field, extend, sort] : single.Visuals)
        c.Obj(3604).Str(field).Str(extend).U8(sort);
    // Flag and text are written for a query without SQL too, as false and an empty string, because
    // the next record has to start right behind them.
    c.Bool(single.UserSQL).Str(single.SQL);
}

// A legacy project record; the first database text is the one taken.
void Project(TLegacyStreamComposer& c, const QString& id, const QString& name)
{
    // The calls follow the field order of the record. The three database texts are "PDB" and two
    // empty ones, so taking the wrong one would show as an empty name.
    c.Obj(2085).U8(0).Str(u"PDB"_s).Str({}).Str({}).Zeros(2).S6(id).S40(name).S40(u"Alias"_s).Chr('P');
    c.I32(3).S20(u"Author"_s).F64(37000.0);
}

// A selector of a data type: its filter texts are conditions and, between them, joining words.
void Selector(TLegacyStreamComposer& c, const QString& dataType, const QString& name,
              const QStringList& filter)
{
    // Only data type, name and filter vary. The number, the second list and the five texts stay
    // zero or empty but still take their place, so that the next selector is found where the
    // reader expects it.
    c.Obj(2130).D4(dataType).Str(name).I32(0).List(filter).List({}).Str({}).Str({}).Str({}).Str({}).Str({});
}

// The input of one legacy query, with defaults that already give a readable stream. A test changes
// just the members it is about; Query does the writing.
struct TQuery
{
    // 0 is converted to wqqrt_loc and 1 to wqqrt_mes; 7 serves as an unknown value.
    uint8_t Result = 0;
    // Ignored when Group is set, because Query then writes 2 in its place.
    uint8_t Execute = 0;
    // 2 becomes wqwqt_User and 5 becomes wqwqt_ExtObj; 6 serves as an unknown value.
    uint8_t Kind = 2;
    bool Join = true;
    std::vector<TSingle> Singles;
    // 0 means no sorting and 2 descending, and 3 is unknown. The visuals of a single query use
    // other numbers for the same ideas, see the sort expectations below. Written only from major 2
    // on.
    uint8_t Sort = 1;
    // Makes the query a group: the execute byte becomes 2, and a fixed list of three projects and
    // two members follows the single queries.
    bool Group = false;
    // Selections: (name, all data types, selectors (data type, name, filter)).
    std::vector<std::tuple<QString, bool, std::vector<std::tuple<QString, QString, QStringList>>>> Selections;
    // Below 2 the stream ends before the sort byte and the selections, so Sort and Selections have
    // no effect there.
    uint8_t Major = 2;
};

// Writes the stream in its fixed order: header and name, the kind bytes, the single queries, the
// lists of a group, and from major 2 on the sort byte with the selections. The group lists may
// only appear together with execute byte 2, so both depend on the same member.
QByteArray Query(const TQuery& query)
{
    TLegacyStreamComposer c;
    c.Obj(3606).Header(u"Borlex30-LOCMESQUERY"_s, query.Major, 0).Str(u"Wells"_s);
    c.U8(query.Result).U8(query.Group ? 2 : query.Execute).U8(query.Kind).Bool(query.Join);
    c.Coll(uint32_t(query.Singles.size()));
    for (const TSingle& single : query.Singles)
        Single(c, single);
    if (query.Group) {
        // The same project twice, then another.
        c.Coll(3);
        Project(c, u"PRJ001"_s, u"First"_s);
        Project(c, u"PRJ001"_s, u"First again"_s);
        Project(c, u"PRJ002"_s, u"Second"_s);
        c.Coll(2);
        // The two members are identified differently. The first has a project id and the number
        // 12; the second has one key of 16 characters that begins with the id of the other
        // project. The group test looks them up in exactly these two ways.
        c.Obj(3600).I16(0).I16(0).S6(u"PRJ001"_s).I16(12).Str(u"B 12"_s);
        c.Obj(3601).I16(1).I16(1).S16(u"PRJ0020012WAN001"_s).Str(u"Gauge"_s);
    }
    if (query.Major >= 2) {
        // The selections are an object with a header and version of their own, inside the stream
        // of the query.
        c.U8(query.Sort)
            .Obj(2132)
            .Header(u"Borlex30-Selection"_s, 1, 0)
            .U32(uint32_t(query.Selections.size()));
        for (const auto& [name, allTypes, selectors] : query.Selections) {
            // The data type is WAN even for a selection marked for all types, so the flag alone
            // has to make the converter leave the type out.
            c.Obj(2131).D4(u"WAN"_s).Str(name).I32(allTypes ? 1 : 0).Coll(uint32_t(selectors.size()));
            for (const auto& [dataType, selectorName, filter] : selectors)
                Selector(c, dataType, selectorName, filter);
        }
    }
    return c.Data();
}

// Reads and converts in one step. If no tree is read, the query comes back with its defaults, so
// the expectations fail and nothing crashes. The legacy tree is destroyed on return, so the
// converted query must not keep pointers into it.
std::unique_ptr<TWClass_WQQuery> Converted(const QByteArray& bytes)
{
    std::unique_ptr<TSObject> root = ReadLegacyTree(bytes);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    if (root)
        ConvertLegacyQuery(*root, *query);
    return query;
}

// The conditions need the field types of a data type: the default system library's.
class LegacySelectorConditions : public ::testing::Test
{
protected:
    // The order matters: the library files are installed in the temporary folder first and then
    // loaded from there. A failed ASSERT in SetUp makes the test framework skip the test body, so
    // no condition is converted without field types.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Folder = Dir.filePath(u"SYSLIB/"_s);
        InstallDefaultSystemLibrary(Folder);
        LoadSystemLibrary(Folder);
        ASSERT_NE(SystemMeasurementDescription(), nullptr);
        ASSERT_NE(SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s), nullptr);
    }
    // The loaded library does not belong to the fixture object, so it has to be released here or
    // it would stay loaded for the tests that follow. TearDown also runs when SetUp has failed.
    void TearDown() override { FreeSystemLibrary(); }

    // Converts one filter without a stream around it, giving the selector nothing but its data
    // type and filter. The data type is looked up in the loaded library, so this works only
    // between SetUp and TearDown.
    static QString Condition(const QStringList& filter, const QString& dataType = u"WAN"_s)
    {
        TIVO_Selector selector;
        selector.IV_Desc = dataType;
        selector.Filter = filter;
        return ConvertLegacySelectorCondition(
            SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(dataType), selector);
    }

    // Held as a member so that the installed files exist until the test object is destroyed, which
    // is after TearDown.
    QTemporaryDir Dir;
    QString Folder;
};

// One entry of the flat tree list. Nesting comes only from the parent id; in the valid trees here
// the root has parent 0.
void Entry(TLegacyStreamComposer& c, uint32_t id, uint32_t parent, uint32_t sort, uint8_t type,
           const QString& name)
{
    c.Obj(2092).U32(id).U32(parent).U32(sort).U8(type).Str(name);
}

// A folder tree of version 1: the root, two folders given in the reverse of their sort order, a
// document in the second folder.
QByteArray Tree()
{
    TLegacyStreamComposer c;
    // The count has to match the number of entries written below.
    c.Obj(2094).Header(u"Borlex-ADCSTRUC"_s, 1, 0).Obj(2093).Count(4);
    Entry(c, 1, 0, 0, AdcTet_Folder, u"Archive"_s);
    // Reports has the lower id and comes first but has sort number 9, while Maps has 4. The
    // expected order Maps, Reports can therefore come only from the sort number, not from the id
    // or the place in the stream.
    Entry(c, 2, 1, 9, AdcTet_Folder, u"Reports"_s);
    Entry(c, 3, 1, 4, AdcTet_Folder, u"Maps"_s);
    Entry(c, 4, 3, 1, AdcTet_Document, u"Site map"_s);
    c.U8(0);
    return c.Data();
}

// Lists the direct children in their stored order and does not descend, so deeper levels are
// checked by calling it on a child.
QStringList Names(const TWClass_DocumentStructureNode& node)
{
    QStringList names;
    for (qsizetype i = 0; i < node.ChildNodes()->Count(); ++i)
        names.append(node.ChildNodes()->Node(i)->NodeName());
    return names;
}

} // namespace LegacyQueryConversionTestDetail

using namespace LegacyQueryConversionTestDetail;

TEST(LegacyQueryConversion, SingleQueriesTakeTheirJoinTablesConditionsAndVisuals)
{
    // The table text decides the type of a single query. "$U-T1-T2" gives a user join of T1 and
    // T2, the leading mark not being a table. " LOCREG - - LAYERS " has no mark and gives the
    // default join; its names are trimmed and the blank piece in the middle is dropped, leaving
    // LOCREG and LAYERS. With the SQL flag set, the type is user SQL although a table is named.
    TQuery legacy;
    legacy.Singles.push_back({u"User"_s,
                              u"$U-T1-T2"_s,
                              {{u"T1"_s, u"DEPTH > 10"_s}, {u"T2"_s, u"NAME='A'"_s}},
                              {{u"DEPTH"_s, u"m"_s, 0}, {u"NAME"_s, {}, 1}, {u"X"_s, {}, 2}}});
    legacy.Singles.push_back({u"Default"_s, u" LOCREG - - LAYERS "_s, {}, {}});
    legacy.Singles.push_back({u"SQL"_s, u"LOCREG"_s, {}, {}, true, u"SELECT * FROM LOCREG"_s});
    legacy.Sort = 2;
    const auto query = Converted(Query(legacy));
    EXPECT_EQ(query->QueryName(), u"Wells"_s);
    EXPECT_EQ(query->QueryType(), wqwqt_User);
    EXPECT_EQ(query->QueryExecuteType(), wqqet_sqlselect);
    EXPECT_EQ(query->QueryResultType(), wqqrt_loc);
    EXPECT_EQ(query->Queries()->SortType(), wqsqs_DescSort);
    TWClass_WQSingleQueries* singles = query->Queries()->SingleQueries();
    ASSERT_EQ(singles->Count(), 3);

    const TWClass_WQSingleQuery* user = singles->Item(0);
    EXPECT_EQ(user->QueryName(), u"User"_s);
    EXPECT_EQ(user->QueryType(), wqsqt_UserJoin);
    EXPECT_EQ(user->Tables()->TableNames(), (QStringList{u"T1"_s, u"T2"_s}));
    EXPECT_TRUE(user->PreviewTableValues());
    ASSERT_EQ(user->Where()->Count(), 1);
    const TWClass_WQOr* orGroup = user->Where()->Item(0);
    ASSERT_EQ(orGroup->AndCount(), 2);
    // The descriptor of the pair ends up as the field name, even though it names a table here, and
    // the condition text comes over unchanged.
    EXPECT_EQ(orGroup->AndAt(1)->FieldName(), u"T2"_s);
    EXPECT_EQ(orGroup->AndAt(1)->Condition(), u"NAME='A'"_s);
    EXPECT_TRUE(orGroup->AndAt(1)->ParamRequired());
    ASSERT_EQ(user->Visuals()->Count(), 3);
    EXPECT_EQ(user->Visuals()->Item(0)->FieldName(), u"DEPTH"_s);
    EXPECT_EQ(user->Visuals()->Item(0)->ExtendText(), u"m"_s);
    // For visuals 0 is ascending, 1 descending and 2 unsorted. The sort byte of the whole query is
    // numbered differently, with 0 for unsorted and 2 for descending, so the two conversions
    // cannot share one mapping.
    EXPECT_EQ(user->Visuals()->Item(0)->SortType(), wqvs_AscSort);
    EXPECT_EQ(user->Visuals()->Item(1)->SortType(), wqvs_DescSort);
    EXPECT_EQ(user->Visuals()->Item(2)->SortType(), wqvs_NoSort);

    EXPECT_EQ(singles->Item(1)->QueryType(), wqsqt_DefaultJoin);
    EXPECT_EQ(singles->Item(1)->Tables()->TableNames(), (QStringList{u"LOCREG"_s, u"LAYERS"_s}));
    EXPECT_EQ(singles->Item(2)->QueryType(), wqsqt_UserSQL);
    EXPECT_EQ(singles->Item(2)->UserSQL()->SQL(), u"SELECT * FROM LOCREG"_s);
}

TEST(LegacyQueryConversion, KindsOutsideTheKnownValuesKeepTheDefaults)
{
    // The defaults are taken from a fresh query and not written out, so the test holds whatever
    // they are: an unknown byte must leave its property untouched.
    const auto defaults = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TQuery legacy;
    legacy.Result = 7;
    legacy.Execute = 9;
    legacy.Kind = 6;
    legacy.Sort = 3;
    const auto query = Converted(Query(legacy));
    EXPECT_EQ(query->QueryType(), defaults->QueryType());
    EXPECT_EQ(query->QueryExecuteType(), defaults->QueryExecuteType());
    EXPECT_EQ(query->QueryResultType(), defaults->QueryResultType());
    EXPECT_EQ(query->Queries()->SortType(), defaults->Queries()->SortType());

    // The same input with known bytes shows that the defaults above came from the unknown values
    // and not from a conversion that ignores these fields.
    legacy.Result = 1;
    legacy.Kind = 5;
    legacy.Execute = 1;
    legacy.Sort = 0;
    const auto known = Converted(Query(legacy));
    EXPECT_EQ(known->QueryType(), wqwqt_ExtObj);
    EXPECT_EQ(known->QueryExecuteType(), wqqet_sqlselect);
    EXPECT_EQ(known->QueryResultType(), wqqrt_mes);
    EXPECT_EQ(known->Queries()->SortType(), wqsqs_NoSort);
}

TEST(LegacyQueryConversion, AGroupAddsADoublyListedProjectOnceAndItsMembers)
{
    TQuery legacy;
    legacy.Group = true;
    const auto query = Converted(Query(legacy));
    EXPECT_EQ(query->QueryExecuteType(), wqqet_group);
    TWClass_WQResult* result = query->QueryResult();
    // Three project records were written, two of them with the id PRJ001, so two projects remain.
    ASSERT_EQ(result->ProjectCount(), 2);
    const auto* first = dynamic_cast<const TWClass_ProjectParams*>(result->FindProject(u"PRJ001"_s));
    ASSERT_TRUE(first);
    // "First" and not "First again": the record that comes first wins, and the later one does not
    // overwrite it.
    EXPECT_EQ(first->PrjName(), u"First"_s);
    EXPECT_EQ(first->PrjDatabaseName(), u"PDB"_s);
    ASSERT_TRUE(result->FindProject(u"PRJ002"_s));
    TWClass_WQResultObjects* objects = result->Objects();
    ASSERT_EQ(objects->Count(), 2);
    const TWClass_WQResultObject* location = objects->FindLocationObject(u"PRJ001"_s, 12);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->VisName(), u"B 12"_s);
    const TWClass_WQResultObject* point = objects->FindMesPointObject(u"PRJ0020012WAN001"_s);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->VisName(), u"Gauge"_s);
}

TEST_F(LegacySelectorConditions, ConditionsAreRewrittenByTheTypeOfTheirField)
{
    struct Case
    {
        QStringList Filter;
        QString Expected;
    };
    // The type of the field decides how the value is written. A full date is read with the day
    // first, so 01.02.2003 becomes '20030201', while the bare year 2003 stays an unquoted number.
    // For text, * becomes % and ? becomes _ under LIKE, an apostrophe is doubled, and a HAS list
    // gets parentheses only from two values on. Outer parentheses of a lone condition are removed.
    // An unknown field drops its condition.
    const Case cases[] = {
        {{u"SMPDATE >= 01.02.2003"_s}, u"$SMPDATE$>='20030201'"_s},
        {{u"SMPDATE = 2003"_s}, u"$SMPDATE$=2003"_s},
        {{u"SMPNAME LIKE a*?"_s}, u"$SMPNAME$ LIKE 'a%_'"_s},
        {{u"SMPNAME HAS x,y"_s}, u"$SMPNAME$ HAS ('x','y')"_s},
        {{u"SMPNAME HAS x"_s}, u"$SMPNAME$ HAS 'x'"_s},
        {{u"SMPNAME = O'Brien"_s}, u"$SMPNAME$='O''Brien'"_s},
        {{u"(SMPNAME <> B1)"_s}, u"$SMPNAME$<>'B1'"_s},
        {{u"SMPNAME IS NULL"_s}, u"$SMPNAME$IS NULL"_s},
        {{u"SMPID > 3"_s}, u"$SMPID$>3"_s},
        {{u"NOSUCHFIELD = 1"_s}, QString()},
        {{u"SMPID > 3"_s, u" AND "_s, u"SMPNAME = A"_s}, u"($SMPID$>3) AND ($SMPNAME$='A')"_s},
        // The joining word stays where its condition is dropped.
        {{u"NOSUCHFIELD = 1"_s, u" OR "_s, u"SMPID < 2"_s}, u" OR ($SMPID$<2)"_s},
    };
    // A filter with one text gives a bare condition. In a filter joined by words the conditions
    // are put in parentheses, even if only one of them is left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter.join(u'|').toStdString());
        EXPECT_EQ(Condition(c.Filter), c.Expected);
    }
    // Without a data type no field can be resolved, so the result is empty even for a condition
    // that converts well above.
    TIVO_Selector selector;
    selector.Filter = {u"SMPID > 3"_s};
    EXPECT_EQ(ConvertLegacySelectorCondition(nullptr, selector), QString());
}

TEST_F(LegacySelectorConditions, SelectionsOfAQueryBecomeItsPreSelections)
{
    TQuery legacy;
    // The selector without a filter stands in the middle on purpose. The one behind it has to move
    // up, so GWS is expected at position 1 below.
    legacy.Selections.push_back({u"Recent"_s,
                                 false,
                                 {{u"WAN"_s, u"After 2003"_s, {u"SMPDATE >= 01.02.2003"_s}},
                                  {u"WAN"_s, u"Empty"_s, {}},
                                  {u"GWS"_s, u"Named"_s, {u"SMPNAME = A"_s}}}});
    legacy.Selections.push_back(
        {u"All"_s,
         true,
         {{u"WAN"_s, u"First"_s, {u"SMPID > 3"_s}}, {u"WAN"_s, u"Second"_s, {u"SMPID > 4"_s}}}});
    const auto query = Converted(Query(legacy));
    TWClass_PreSelections* selections = query->QuerySelections();
    ASSERT_EQ(selections->Count(), 2);
    const TWClass_PreSelection* recent = selections->Item(0);
    EXPECT_EQ(recent->SelectionName(), u"Recent"_s);
    // The selector without a filter is left out.
    ASSERT_EQ(recent->Selectors()->Count(), 2);
    EXPECT_EQ(recent->Selectors()->Item(0)->SelectorName(), u"After 2003"_s);
    EXPECT_EQ(recent->Selectors()->Item(0)->SelectionObject(), u"WAN"_s);
    EXPECT_EQ(recent->Selectors()->Item(0)->ExpressionMacro(), u"$SMPDATE$>='20030201'"_s);
    EXPECT_EQ(recent->Selectors()->Item(1)->SelectionObject(), u"GWS"_s);
    // The field is looked up in the selector's own data type, here GWS and not the WAN of the
    // selection around it.
    EXPECT_EQ(recent->Selectors()->Item(1)->ExpressionMacro(), u"$SMPNAME$='A'"_s);
    // For all data types only the first selector counts, and it names no data type.
    const TWClass_PreSelection* all = selections->Item(1);
    ASSERT_EQ(all->Selectors()->Count(), 1);
    EXPECT_EQ(all->Selectors()->Item(0)->SelectorName(), u"First"_s);
    EXPECT_EQ(all->Selectors()->Item(0)->SelectionObject(), QString());
    EXPECT_EQ(all->Selectors()->Item(0)->ExpressionMacro(), u"$SMPID$>3"_s);
}

// A query file of version 2 opens through the hand-over and is saved in the current version 4.0;
// the saved file opens again with the same content.
TEST(LegacyQueryConversion, AVersionTwoQueryFileSavesAsTheCurrentVersion)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"WELLS.WSQ"_s);
    TQuery legacy;
    legacy.Singles.push_back({u"User"_s, u"$U-T1-T2"_s, {}, {}});
    const QByteArray bytes = Query(legacy);
    WriteFileBytes(file, bytes);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromWSQFile(file);
    // The string format is not tied to the query object, so a legacy format left set by the load
    // would still apply to later streams.
    EXPECT_EQ(StringFormat(), sfUnicode);
    EXPECT_EQ(query->Queries()->SingleQueries()->Count(), 1);
    // Opening an old file must not rewrite it; the new version is written only by an explicit
    // save.
    EXPECT_EQ(ReadFileBytes(file), bytes);

    const QString saved = folder.filePath(u"SAVED.WSQ"_s);
    query->SaveToWSQFile(saved);
    const QByteArray written = ReadFileBytes(saved);
    // Behind the first 4 bytes come the 20 characters of the identifier and two version bytes, 04
    // and 00 for 4.0, which makes 22.
    EXPECT_EQ(written.mid(4, 22), QByteArray("Borlex30-LOCMESQUERY") + QByteArray::fromHex("0400"));
    auto again = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    again->LoadFromWSQFile(saved);
    ASSERT_EQ(again->Queries()->SingleQueries()->Count(), 1);
    EXPECT_EQ(again->Queries()->SingleQueries()->Item(0)->QueryType(), wqsqt_UserJoin);
    EXPECT_EQ(again->Queries()->SingleQueries()->Item(0)->Tables()->TableNames(),
              (QStringList{u"T1"_s, u"T2"_s}));
}

TEST(LegacyDocumentTreeConversion, AVersionOneTreeKeepsItsSortOrderAndSavesCurrent)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ADCSTRUC.SYS"_s);
    WriteFileBytes(file, Tree());
    auto structure = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
    structure->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(StringFormat(), sfUnicode);
    const TWClass_DocumentStructureNode* root = structure->RootNode();
    ASSERT_TRUE(root);
    // The root is the archive's own folder, whatever the older tree called it.
    EXPECT_EQ(root->NodeName(), LocalizedString(2857));
    EXPECT_EQ(root->NodeType(), AdcTet_Folder);
    // The entries were stored as Reports, Maps; the children are expected by sort number, 4 before
    // 9.
    ASSERT_EQ(Names(*root), (QStringList{u"Maps"_s, u"Reports"_s}));
    const TWClass_DocumentStructureNode* maps = root->ChildNodes()->Node(0);
    ASSERT_EQ(Names(*maps), QStringList{u"Site map"_s});
    EXPECT_EQ(maps->ChildNodes()->Node(0)->NodeType(), AdcTet_Document);

    const QString saved = folder.filePath(u"SAVED.SYS"_s);
    structure->SaveBorlexClassToFile(saved);
    // 15 characters of identifier and the two version bytes 02 and 00 make the 17 compared here.
    EXPECT_EQ(ReadFileBytes(saved).mid(4, 17), QByteArray("Borlex-ADCSTRUC") + QByteArray::fromHex("0200"));
    // Loading the saved file shows that the order and the nesting also survive in the current
    // format, which the header check alone cannot tell.
    auto again = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
    again->LoadBorlexClassFromFile(saved, true);
    ASSERT_EQ(Names(*again->RootNode()), (QStringList{u"Maps"_s, u"Reports"_s}));
    EXPECT_EQ(Names(*again->RootNode()->ChildNodes()->Node(0)), QStringList{u"Site map"_s});
}

// A chain of folders deeper than any archive holds, and a root that is its own child, are damaged
// trees: refused through the hand-over's chain, the structure as it was.
TEST(LegacyDocumentTreeConversion, ADeepOrSelfContainingTreeIsRefusedAndTheStructureKept)
{
    // Builds a chain in which entry i is the child of entry i - 1, so the depth equals the number
    // of entries. With selfChild the first entry names itself as its parent, and no entry has
    // parent 0.
    auto deep = [](int depth, bool selfChild) {
        TLegacyStreamComposer c;
        c.Obj(2094).Header(u"Borlex-ADCSTRUC"_s, 1, 0).Obj(2093).Count(uint32_t(depth));
        for (int i = 1; i <= depth; ++i)
            Entry(c, uint32_t(i), selfChild && i == 1 ? 1u : uint32_t(i - 1), 0, AdcTet_Folder,
                  u"F%1"_s.arg(i));
        c.U8(0);
        return c.Data();
    };
    QTemporaryDir folder;
    const QString file = folder.filePath(u"ADCSTRUC.SYS"_s);
    // A chain of 200 folders must still load, while 400 below must be refused. The limit lies
    // between the two and is not pinned down by this test.
    WriteFileBytes(file, deep(200, false));
    auto structure = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
    EXPECT_NO_THROW(structure->LoadBorlexClassFromFile(file, true));

    // The tree that contains itself has just 3 entries, so it can only be refused for its cycle
    // and not for its depth.
    for (const auto& [depth, selfChild] : {std::pair{400, false}, std::pair{3, true}}) {
        SCOPED_TRACE(depth);
        auto kept = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
        // The reset comes first because AddFolder needs the root node. The folder "Mine" then
        // marks the state that has to survive the failed load.
        kept->ResetStructure();
        kept->AddFolder(kept->RootNode(), u"Mine"_s);
        const QByteArray bytes = deep(depth, selfChild);
        WriteFileBytes(file, bytes);
        QStringList lines;
        try {
            kept->LoadBorlexClassFromFile(file, true);
            // Reached only if the load does not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "a damaged tree loaded";
        } catch (const EBorlexError& e) {
            lines = e.Errors();
        }
        // The message is looked for anywhere in the list, because the error is passed up through
        // several levels and the position of this line is not fixed.
        EXPECT_TRUE(lines.contains(LocalizedString(1631))) << lines.join(u'\n').toStdString();
        EXPECT_EQ(Names(*kept->RootNode()), QStringList{u"Mine"_s});
        // The string format must be back to Unicode after an exception too, not just after a load
        // that succeeds.
        EXPECT_EQ(StringFormat(), sfUnicode);
        EXPECT_EQ(ReadFileBytes(file), bytes);
    }
}

// The corpus files a python script writes from the record layouts open through the loaders.
TEST_F(LegacySelectorConditions, TheScriptWrittenFilesOpenWithTheirContent)
{
    // The macro has to be a string literal, since it is joined with the rest of the path at
    // compile time. The fixture class is used because the query in the corpus has a selector whose
    // condition needs the field types.
    const QString corpus = QStringLiteral(BORLEX_FIXTURES_DIR "/legacy_stream_corpus/");
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromWSQFile(corpus + u"query_2_0.bin"_s);
    EXPECT_EQ(query->QueryName(), u"Wells"_s);
    EXPECT_EQ(query->QueryExecuteType(), wqqet_group);
    EXPECT_EQ(query->QueryResult()->ProjectCount(), 1);
    EXPECT_EQ(query->QueryResult()->Objects()->Count(), 2);
    ASSERT_EQ(query->QuerySelections()->Count(), 1);
    ASSERT_EQ(query->QuerySelections()->Item(0)->Selectors()->Count(), 1);
    // The same rules as in the table of conditions, now through a whole file: the date with its
    // day first, the doubled apostrophe, and parentheses because two conditions are joined.
    EXPECT_EQ(query->QuerySelections()->Item(0)->Selectors()->Item(0)->ExpressionMacro(),
              u"($SMPDATE$>='20030201') AND ($SMPNAME$='O''Brien')"_s);

    auto structure = TW_Borlex::CreateRoot<TWClass_DocumentStructure>();
    structure->LoadBorlexClassFromFile(corpus + u"adcstruc_1_0.bin"_s, true);
    EXPECT_EQ(Names(*structure->RootNode()), (QStringList{u"Maps"_s, u"Reports"_s}));
    EXPECT_EQ(Names(*structure->RootNode()->ChildNodes()->Node(0)), QStringList{u"Map"_s});
}
