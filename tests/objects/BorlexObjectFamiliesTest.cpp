/*
 * Exercises the methods of a borehole object in memory, grouped by the prefix of the method
 * called: names and lists of measuring points, table rows, master data, versions, masks and
 * symbols. A test builds its own object, fills tables by column position and compares what the
 * object answers with literal values, often from a table of cases. Where several cases share one
 * object they run in order, and a later one sees what an earlier one left behind. Dictionary and
 * mask services are small local classes installed through scope objects, so a service has to be
 * declared before its scope and stay alive for the calls under it.
 */
#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_FakeDictionaries.h"
#include "TextTestPrinters.h"

#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TObjectMaskServices.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BorlexObjectFamiliesTest {

// The INVID the object gives for the location itself. It has to agree with the borehole that
// TestBorehole builds, because type 1 of INVID_PrepareINVIDs is expected to return exactly this
// text.
const QString Location = u"PRJ0010042BOH000"_s;

// The test borehole named "Borehole 42" with two filters and three samples; the second filter
// and the third sample share one INVID.
std::unique_ptr<TWClass_BorlexObject> BoreholeWithPoints()
{
    auto object = TestBorehole();
    // The last argument asks for an override, so the name is written even if the field is already
    // filled.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole 42"_s, true);
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"BHFILTER"_s);
    // Values go in by column position: 2 is the INVID, 3 and 4 are the range, 5 is the name and 6
    // is the kind. The first two columns stay empty here. The tests read the same positions back,
    // so a new column in front would shift all of them.
    AddTestRecord(filters, {u""_s, u""_s, u"PRJ0010042FIL001"_s, u"2"_s, u"6"_s, u"F1"_s, u"slot"_s});
    AddTestRecord(filters, {u""_s, u""_s, u"PRJ0010042FIL002"_s, u"7"_s, u"9"_s, u"F2"_s, u"mesh"_s});
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    AddTestRecord(samples, {u""_s, u""_s, u"PRJ0010042PRB001"_s, u"1"_s, u"1.5"_s, u"P1"_s, u"GP"_s});
    AddTestRecord(samples, {u""_s, u""_s, u"PRJ0010042PRB002"_s, u"3"_s, u"3.5"_s, u"P2"_s, u"KP"_s});
    // Two properties of this row matter later: it reuses the INVID of the second filter, and its
    // last column, SAMPLETYPE, is empty. The first decides whose name stands, the second how
    // filtering by type treats a sample without one.
    AddTestRecord(samples, {u""_s, u""_s, u"PRJ0010042FIL002"_s, u"8"_s, u"8.5"_s, u"P3"_s, u""_s});
    return object;
}

// Copies the strings in list order, so comparing the result also checks the sequence. Objects
// attached to the lines are not carried over.
QStringList Lines(const TBorlexStringList& list)
{
    QStringList lines;
    for (int i = 0; i < list.Count(); ++i)
        lines.append(list.Strings(i));
    return lines;
}

TEST(BorlexObjectFamilies, LongNamesOfMeasuringPoints)
{
    // The name of a point is built from its name column and its range, as in "F1 (2 - 6)" from the
    // values F1, 2 and 6.
    auto object = BoreholeWithPoints();
    const std::pair<QString, QString> cases[] = {
        {Location, u"Borehole 42"_s},
        {u"PRJ0010042FIL001"_s, u"F1 (2 - 6)"_s},
        {u"PRJ0010042PRB002"_s, u"P2 (3 - 3.5)"_s},
        // Filter and sample both carry it: the sample's text stands.
        {u"PRJ0010042FIL002"_s, u"P3 (8 - 8.5)"_s},
        // Nobody carries it: the location's name.
        {u"PRJ0010042FIL009"_s, u"Borehole 42"_s},
    };
    for (const auto& [invid, name] : cases)
        EXPECT_EQ(object->INVID_GetLongName(invid), name) << invid.toStdString();
    // The first argument is a table type, 8 for filters and 9 for samples, and the second a
    // position counted from 1. Position 4 lies behind the three samples and gives an empty text,
    // unlike an unknown INVID above, which falls back to the location's name.
    EXPECT_EQ(object->INVID_GetLongNameByDataSourcePosition(8, 1), u"F1 (2 - 6)"_s);
    EXPECT_EQ(object->INVID_GetLongNameByDataSourcePosition(9, 4), QString());

    // The kinds here are numbered differently from the table types: 1 is the location, 2 the
    // filters, 3 the samples. A line is the long name, a tab and the INVID in brackets. The second
    // filter is listed with the text of P3, because the name is found through the shared INVID and
    // the sample's text wins there.
    const std::pair<int32_t, QStringList> lists[] = {
        {1, {u"Borehole 42\t[PRJ0010042BOH000]"_s}},
        {2, {u"F1 (2 - 6)\t[PRJ0010042FIL001]"_s, u"P3 (8 - 8.5)\t[PRJ0010042FIL002]"_s}},
        {3,
         {u"P1 (1 - 1.5)\t[PRJ0010042PRB001]"_s, u"P2 (3 - 3.5)\t[PRJ0010042PRB002]"_s,
          u"P3 (8 - 8.5)\t[PRJ0010042FIL002]"_s}},
        {4, {}},
    };
    for (const auto& [kind, expected] : lists) {
        // A new list for each kind, so that kind 4 is compared with an empty list and not with
        // leftovers of kind 3.
        TBorlexStringList list;
        object->INVID_GetInvIDList(kind, list);
        EXPECT_EQ(Lines(list), expected) << kind;
    }
}

TEST(BorlexObjectFamilies, CollectingINVIDs)
{
    auto object = BoreholeWithPoints();
    // One call of INVID_PrepareINVIDs. An empty Frame means no restriction to a single INVID, and
    // an empty TypeField means no filtering by field content.
    struct TCase
    {
        uint16_t Type;
        QString Frame;
        QString TypeField;
        // Values separated by commas. Blanks around a value are dropped and empty entries ignored:
        // " GP , ,KP" stands for GP and KP, and the empty entry in the middle does not let the
        // sample without a type through.
        QString TypeValues;
        // Turns TypeValues from the values wanted into the values refused.
        bool Exclude;
        QStringList Expected;
    };
    // Type 9 reads the samples, 8 the filters and 1 the location, whose field is taken from the
    // master data. The comparison is case-sensitive, so "gp" finds nothing where "GP" finds the
    // first sample. A Frame naming a different location leaves type 1 empty, and type 6 yields no
    // INVIDs at all.
    const TCase cases[] = {
        {9, {}, {}, {}, false, {u"PRJ0010042PRB001"_s, u"PRJ0010042PRB002"_s, u"PRJ0010042FIL002"_s}},
        {9, {}, u"SAMPLETYPE"_s, u" GP , ,KP"_s, false, {u"PRJ0010042PRB001"_s, u"PRJ0010042PRB002"_s}},
        // Excluded values: the sample without a type passes neither way.
        {9, {}, u"SAMPLETYPE"_s, u"GP"_s, true, {u"PRJ0010042PRB002"_s}},
        {9, {}, u"SAMPLETYPE"_s, u"gp"_s, false, {}},
        {9, u"PRJ0010042PRB002"_s, {}, {}, false, {u"PRJ0010042PRB002"_s}},
        {8, {}, u"KIND"_s, u"mesh"_s, false, {u"PRJ0010042FIL002"_s}},
        {1, {}, {}, {}, false, {Location}},
        {1, u"PRJ0010043BOH000"_s, {}, {}, false, {}},
        {1, Location, u"LONGNAME"_s, u"Borehole 42"_s, false, {Location}},
        {1, {}, u"LONGNAME"_s, u"Borehole 42"_s, true, {}},
        {6, {}, {}, {}, false, {}},
    };
    for (const TCase& c : cases) {
        TBorlexStringList list;
        object->INVID_PrepareINVIDs(c.Type, c.Frame, list, QString(), c.Exclude, c.TypeField, c.TypeValues);
        // The case table holds the INVIDs in row order, so the order of collection is part of the
        // expectation.
        EXPECT_EQ(Lines(list), c.Expected) << c.Type << " " << c.TypeValues.toStdString();
        // The sample and filter lines carry their records.
        for (int i = 0; c.Type != 1 && i < list.Count(); ++i)
            EXPECT_EQ(static_cast<TWClass_Record*>(list.Objects(i))->GetValue(2), list.Strings(i));
    }
    TBorlexStringList all;
    // The short overload takes no frame and no filter and so collects both filters.
    object->INVID_PrepareINVIDs(8, all);
    EXPECT_EQ(all.Count(), 2);
}

TEST(BorlexObjectFamilies, LastEmptyRecordAndLayerDeletion)
{
    auto object = BoreholeWithPoints();
    // The reference is used throughout the test: the deletions below change the rows of this
    // table, not the table itself.
    TWClass_Table& samples = *object->TABLES_FindTable(u"BHSAMPLE"_s);
    // A full last record stays.
    object->TABLES_DeleteLastEmptyRecord(u"BHSAMPLE"_s, -1);
    EXPECT_EQ(samples.RecordCount(), 3);
    // The appended record has no content, so the count goes from 3 to 4 and the next call brings
    // it back to 3.
    samples.AppendObjectRecord(false);
    object->TABLES_DeleteLastEmptyRecord(u"BHSAMPLE"_s, -1);
    EXPECT_EQ(samples.RecordCount(), 3);
    // An unknown descriptor has to pass without an exception; there is no result to compare.
    object->TABLES_DeleteLastEmptyRecord(u"NOSUCH"_s, -1);

    // The index counts from 0, so this removes PRB002 and moves P3 from index 2 to index 1.
    object->LAYERS_DeleteRecord(u"BHSAMPLE"_s, 1, -1);
    ASSERT_EQ(samples.RecordCount(), 2);
    EXPECT_EQ(samples.GetRecord(1)->GetValue(2), u"PRJ0010042FIL002"_s);
    // With two rows left, index 5 is out of range and the call leaves the table as it is.
    object->LAYERS_DeleteRecord(u"BHSAMPLE"_s, 5, -1);
    EXPECT_EQ(samples.RecordCount(), 2);

    // Both are output arguments of the two searches below and point into the object's tables, so
    // they do not own anything.
    TWClass_Record* record = nullptr;
    TWClass_TableStructure* structure = nullptr;
    EXPECT_TRUE(object->SAMPLES_FindSampleByInvID(u"PRJ0010042PRB001"_s, record, structure));
    EXPECT_EQ(record, samples.GetRecord(0));
    EXPECT_EQ(structure, samples.TableStructure());
    // This sample was deleted above. The record still points to the first sample from the previous
    // call, so the null check that follows proves that a failed search resets it.
    EXPECT_FALSE(object->SAMPLES_FindSampleByInvID(u"PRJ0010042PRB002"_s, record, structure));
    EXPECT_EQ(record, nullptr);
    // The INVID is shared with a sample, but this search looks in the filters: column 5 holds F2,
    // not P3.
    EXPECT_TRUE(object->WELL_FindFilterByInvID(u"PRJ0010042FIL002"_s, record, structure));
    EXPECT_EQ(record->GetValue(5), u"F2"_s);
}

TEST(BorlexObjectFamilies, DateTimeMasterFields)
{
    auto object = TestBorehole();
    // The two fields are added to the structure of this object's master table at run time.
    // SetFieldCnt follows once both are in place.
    TWClass_FieldDefs& fields = *object->TABLES_FindStructure(u"BHHEAD"_s)->FieldDefs();
    fields.AddDateFieldDef(u"DRILLDATE"_s, QString());
    fields.AddTimeStampFieldDef(u"LOGGED"_s, QString());
    fields.SetFieldCnt();
    // A date without a time is a whole number of days, and the time of day is the fraction:
    // 13:45:10 is 49510 of 86400 seconds, about 0.573.
    const double day = Ext_StrToDateTimeDMY(u"03.01.1964"_s);
    const double moment = Ext_StrToDateTimeDMY(u"17.12.2026 13:45:10"_s);
    // Reading an unknown field gives 0.0 as well, so the comparisons below mean something only if
    // both texts were converted to positive values. The second check also makes sure that the two
    // moments differ.
    ASSERT_GT(day, 0.0);
    ASSERT_GT(moment, day);
    struct TCase
    {
        QString Field;
        double Value;
        double Expected;
    };
    // A date field keeps the day only; a time stamp the time as well.
    const TCase cases[] = {
        {u"DRILLDATE"_s, day, day},
        {u"DRILLDATE"_s, moment, std::floor(moment)},
        {u"LOGGED"_s, moment, moment},
    };
    for (const TCase& c : cases) {
        object->GENDATA_SetFieldContentDateTime(c.Field, c.Value, true);
        // The tolerance of 1e-6 days is about 0.09 seconds. It absorbs rounding on the way through
        // the field's text, while a lost second, about 1.2e-5 days, would still fail.
        EXPECT_NEAR(object->GENDATA_GetFieldContentDateTime(c.Field), c.Expected, 1e-6)
            << c.Field.toStdString() << " " << object->GENDATA_GetFieldContent(c.Field).toStdString();
    }
    // Without override a filled field keeps its value.
    object->GENDATA_SetFieldContentDateTime(u"DRILLDATE"_s, day + 5, false);
    // The field still holds the day left by the second case, not the first day plus 5.
    EXPECT_NEAR(object->GENDATA_GetFieldContentDateTime(u"DRILLDATE"_s), std::floor(moment), 1e-6);
    EXPECT_EQ(object->GENDATA_GetFieldContentDateTime(u"NOSUCH"_s), 0.0);
}

TEST(BorlexObjectFamilies, DefaultsFromOtherDefinitions)
{
    auto object = TestBorehole();
    // A default can only show in an empty field, so the name is cleared first.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, QString(), true);
    // Clearing the name is itself a change. With the flags reset here, the trst_update checked
    // below can only come from GENDATA_SetDefaults.
    object->TABLES_ResetUpdateFlags();
    auto source = TestBorehole();
    // The default text is put into the definitions of the second object only. The first object can
    // receive it only through the definitions passed to GENDATA_SetDefaults.
    source->ObjectTypeDefinitions()
        ->TableStructureByDescriptor(u"BHHEAD"_s)
        ->FieldDefs()
        ->FindFieldDef(u"LONGNAME"_s)
        ->SetField_Def(u"New borehole"_s);
    object->GENDATA_SetDefaults(*source->ObjectTypeDefinitions());
    EXPECT_EQ(object->GENDATA_GetLongName(), u"New borehole"_s);
    EXPECT_EQ(object->GENDATA_FindRecord(u"BHHEAD"_s)->RecordState(), trst_update);
    // Definitions without the object type change nothing.
    auto other = TestBorehole();
    // The newly created definitions are a temporary that lives until the end of this statement,
    // which is long enough for the call.
    other->GENDATA_SetDefaults(*TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>());
    EXPECT_EQ(other->GENDATA_GetLongName(), QString());
}

TEST(BorlexObjectFamilies, DataCopiedIntoAnotherObject)
{
    auto source = BoreholeWithPoints();
    // In the layer table, column 2 is the depth and column 3 the coded content. The checks at the
    // end read column 3.
    TWClass_Table& layers = *source->TABLES_TableNeeded(u"BHLAYER"_s);
    AddTestRecord(layers, {u""_s, u""_s, u"2.5"_s, u"Sand"_s});
    AddTestRecord(layers, {u""_s, u""_s, u"4"_s, u"Clay"_s});
    auto target = TestBorehole();
    // The source is not const in effect: its layer, sample and filter rows are gone after the
    // call, while its master data remain.
    target->TABLES_AssignMapObjectType(*source, true);

    EXPECT_EQ(target->GENDATA_GetLongName(), u"Borehole 42"_s);
    EXPECT_TRUE(target->TABLES_FindTable(u"BHHEAD"_s)->TableData()->WasUpdateC);
    for (const QString& descriptor : {u"BHLAYER"_s, u"BHSAMPLE"_s, u"BHFILTER"_s}) {
        SCOPED_TRACE(descriptor.toStdString());
        const TWClass_Table* copied = target->TABLES_FindTable(descriptor);
        // An assertion and not an expectation, because the pointer is dereferenced right after it.
        ASSERT_NE(copied, nullptr);
        EXPECT_TRUE(copied->TableData()->WasUpdateC);
        // The source was emptied after its rows were copied.
        EXPECT_EQ(source->TABLES_GetRecordCount(descriptor), 0);
        EXPECT_GT(copied->RecordCount(), 0);
    }
    // Rows arrive in their old order, so index 1 is the second layer and index 2 the third sample.
    EXPECT_EQ(target->TABLES_GetRecord(u"BHLAYER"_s, 1, -1)->GetValue(3), u"Clay"_s);
    EXPECT_EQ(target->TABLES_GetRecord(u"BHSAMPLE"_s, 2, -1)->GetValue(5), u"P3"_s);
    // The master data stay in the source.
    EXPECT_EQ(source->GENDATA_GetLongName(), u"Borehole 42"_s);
}

// The master data go by field name into another version of the type: a field takes the first
// non-empty value of the source's master tables and lands in every master table of the destination
// that holds it; a field the source does not have stays empty.
TEST(BorlexObjectFamilies, MasterDataCopiedIntoAnotherVersion)
{
    const QString type = u"BOREHOLE"_s;
    // Called with false so that the master tables can be laid out by hand, differently for source
    // and target.
    auto source = TestBorehole(false);
    TWClass_ObjectTypeDefinitions& from = *source->ObjectTypeDefinitions();
    // SITE exists in both source tables but is filled only in BHSITE. The first non-empty value is
    // therefore "North field" from the second table, not the empty text from BHHEAD.
    AddObjectTestTable(from, type, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s, u"SITE"_s});
    AddObjectTestTable(from, type, u"BHSITE"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"SITE"_s, u"OWNER"_s});
    // Comes after the last table is added and before the structures are read through the object.
    from.CheckObjectTypeStructures();
    // Finds the column by name because AddObjectTestTable receives only the trailing fields, so
    // their positions are not visible here. The assertion leaves just this lambda, not the test,
    // which is allowed because the lambda returns nothing.
    const auto setIn = [&](const QString& descriptor, const QString& field, const QString& value) {
        const qsizetype index = source->TABLES_ReadStructure(descriptor)->FieldDefs()->FindFieldIndex(field);
        ASSERT_GE(index, 0) << field.toStdString();
        source->GENDATA_FindRecord(descriptor)->SetValue(index, value);
    };
    setIn(u"BHHEAD"_s, u"LONGNAME"_s, u"Borehole 7"_s);
    setIn(u"BHSITE"_s, u"SITE"_s, u"North field"_s);
    setIn(u"BHSITE"_s, u"OWNER"_s, u"City"_s);

    // The target arranges the same fields differently: OWNER appears in two tables, SITE moves to
    // a table the source does not know, and NOTE has no counterpart in the source.
    auto target = TestBorehole(false);
    TWClass_ObjectTypeDefinitions& to = *target->ObjectTypeDefinitions();
    AddObjectTestTable(to, type, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s, u"OWNER"_s});
    AddObjectTestTable(to, type, u"BHOWNER"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"OWNER"_s, u"SITE"_s});
    AddObjectTestTable(to, type, u"BHNOTE"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"NOTE"_s});
    to.CheckObjectTypeStructures();
    // The lookups further down dereference these structures, so a missing one has to stop the test
    // here.
    for (const QString& descriptor : {u"BHHEAD"_s, u"BHOWNER"_s, u"BHNOTE"_s})
        ASSERT_NE(target->TABLES_ReadStructure(descriptor), nullptr) << descriptor.toStdString();
    ASSERT_NE(source->TABLES_ReadStructure(u"BHSITE"_s), nullptr);
    target->TABLES_AssignMapObjectType(*source, true);

    // Returns "(none)" unless the table exists with exactly one record. An empty NOTE is thereby
    // told apart from a table that was not created: BHNOTE needs its record even though nothing
    // was copied into it.
    const auto valueIn = [&](const QString& descriptor, const QString& field) {
        const TWClass_Table* table = target->TABLES_FindTable(descriptor);
        const qsizetype index = target->TABLES_ReadStructure(descriptor)->FieldDefs()->FindFieldIndex(field);
        return table && table->RecordCount() == 1 ? table->GetRecord(0)->GetValue(index) : u"(none)"_s;
    };
    const struct
    {
        QString Table;
        QString Field;
        QString Expected;
    } cases[] = {
        {u"BHHEAD"_s, u"LONGNAME"_s, u"Borehole 7"_s}, {u"BHHEAD"_s, u"OWNER"_s, u"City"_s},
        {u"BHOWNER"_s, u"OWNER"_s, u"City"_s},         {u"BHOWNER"_s, u"SITE"_s, u"North field"_s},
        {u"BHNOTE"_s, u"NOTE"_s, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueIn(c.Table, c.Field), c.Expected)
            << c.Table.toStdString() << "." << c.Field.toStdString();
    // Only the two tables that received values are checked for the update state. BHNOTE is left
    // out because its only checked field stays empty.
    for (const QString& descriptor : {u"BHHEAD"_s, u"BHOWNER"_s})
        EXPECT_EQ(target->GENDATA_FindRecord(descriptor)->RecordState(), trst_update)
            << descriptor.toStdString();
    // The table of the source's descriptor is marked as assigned.
    EXPECT_TRUE(target->TABLES_FindTable(u"BHHEAD"_s)->TableData()->WasUpdateC);
}

TEST(BorlexObjectFamilies, LayerDataByDataSource)
{
    auto object = BoreholeWithPoints();
    // The table is requested through TABLES_TableNeeded before TABLES_FindTable looks it up below.
    AddTestRecord(*object->TABLES_TableNeeded(u"BHLAYER"_s), {u""_s, u""_s, u"2.5"_s, u"Sand"_s});
    const TW_Borlex* layers = object->TABLES_FindTable(u"BHLAYER"_s);
    // The text in front of the colon names the table, regardless of case. With a colon, both sides
    // have to be filled: "bhlayer:LAST" finds the table, "BHLAYER:" and ":LAST" do not. Without a
    // colon the whole text is the name.
    const std::pair<QString, const TW_Borlex*> cases[] = {
        {u"BHLAYER"_s, layers}, {u"bhlayer:LAST"_s, layers}, {u"BHLAYER:"_s, nullptr},
        {u":LAST"_s, nullptr},  {u"NOSUCH:LAST"_s, nullptr}, {u"NOSUCH"_s, nullptr},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(object->TABLES_FindLayerDataClass(source), expected) << source.toStdString();
}

TEST(BorlexObjectFamilies, FieldNameListsAndGridIndexes)
{
    auto object = BoreholeWithPoints();
    TBorlexStringList names;
    // Type 9 stands for the samples, so SAMPLETYPE is expected and KIND, a field of the filters,
    // is not. The checks search within the lines, so a line may hold more than the bare field
    // name.
    object->TABLES_GetINVTabFieldNames(9, names, {}, 0);
    const QStringList sampleLines = Lines(names);
    EXPECT_TRUE(sampleLines.filter(u"SAMPLETYPE"_s).size() == 1) << sampleLines.join(u"; "_s).toStdString();
    EXPECT_TRUE(sampleLines.filter(u"KIND"_s).isEmpty());
    TBorlexStringList none;
    // For type 6 the call returns an empty text and adds no lines.
    EXPECT_EQ(object->TABLES_GetINVTabFieldNames(6, none, {}, 0), QString());
    EXPECT_EQ(none.Count(), 0);

    // The 99 is a marker: the list has to be emptied even when the descriptor is unknown, so a
    // caller does not go on with old indexes.
    QList<int32_t> indexes{99};
    object->TABLES_SetGridFldIndexes(u"NOSUCH"_s, indexes);
    EXPECT_TRUE(indexes.isEmpty());
    object->TABLES_SetGridFldIndexes(u"BHSAMPLE"_s, indexes);
    EXPECT_FALSE(indexes.isEmpty());
    // The design profile shows its fields from index 3 on.
    object->DesignProfile = TW_Borlex::CreateRoot<TWClass_Table>();
    // Five fields get the indexes 0 to 4. Showing them from 3 on leaves D and E, which gives the
    // expected list 3, 4.
    for (const QString& name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        object->DesignProfile->TableStructure()->FieldDefs()->AddTextFieldDef(name, 10, QString());
    auto profile = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    // The structure passed in has no fields of its own here. Its descriptor is what leads the
    // method to the fields of DesignProfile.
    profile->Description()->SetTab_Desc(u"$dpstruc"_s);
    object->TABLES_SetGridFldIndexes(*profile, indexes);
    EXPECT_EQ(indexes, (QList<int32_t>{3, 4}));
}

// Cuts "A,'a text',S:B2,'open" at the commas: apostrophes make texts (without the closing one
// the rest), anything else is a code.
class TCommaCutter : public IObjectDictionaryServices
{
public:
    // Answers for the dictionary "PETRO" only. False means that the content could not be cut,
    // which is different from content that was cut and holds no match.
    bool CutContent(const QString& dictionaryDesc, bool, int32_t, const QString& content,
                    std::vector<TObjectCodePiece>& pieces) const override
    {
        // Cleared before the dictionary is checked, so a refused call does not hand back pieces
        // from an earlier one.
        pieces.clear();
        if (dictionaryDesc != u"PETRO"_s)
            return false;
        // Splits at each comma, including one inside apostrophes, so the quoted texts in the cases
        // must not contain any.
        const QStringList parts = content.split(u',');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            TObjectCodePiece piece;
            const QString& part = parts[i];
            // The size check keeps a lone apostrophe from counting as both opening and closing
            // mark; it goes to the next branch as an open text. For 'sandy' with its marks the
            // size is 7, and mid(1, 5) leaves sandy.
            if (part.startsWith(u'\'') && part.size() > 1 && part.endsWith(u'\'')) {
                piece.CutCode = 2;
                piece.Text = part.mid(1, part.size() - 2);
            } else if (part.startsWith(u'\'')) {
                // An open text loses just its leading apostrophe. The different CutCode is what
                // tells the caller not to add a closing one when the content is put together
                // again.
                piece.CutCode = 1;
                piece.Text = part.mid(1);
            } else {
                piece.CutCode = 3;
                piece.Text = part;
            }
            // The separator belongs to the piece in front of it, and the last piece has a null
            // character. "G,S,fS" gives G and S with a comma and fS without, so leaving out the
            // piece S also removes one comma and "G,fS" remains.
            piece.Separator = i + 1 < parts.size() ? QChar(u',') : QChar();
            pieces.push_back(piece);
        }
        return true;
    }
};

TEST(BorlexObjectFamilies, ReplacingCodesInCodedFields)
{
    auto object = TestBorehole();
    TWClass_TableStructure& layers = *object->TABLES_FindStructure(u"BHLAYER"_s);
    const qsizetype petro = layers.FieldDefs()->FindFieldIndex(u"PETRO"_s);
    const qsizetype plain = layers.FieldDefs()->FindFieldIndex(u"DEPTH"_s);
    // Only PETRO gets a dictionary. DEPTH stays without one and is treated as plain text, which
    // lets one test cover both ways of replacing.
    layers.FieldDefs()->FieldDef(petro)->SetField_Dic(u"PETRO"_s);
    struct TCase
    {
        qsizetype Field;
        QString Old;
        QString Searched;
        QString Replacement;
        bool Result;
        QString New;
    };
    // Result tells whether something was replaced. New is the text expected in the output argument
    // either way, so for false it repeats Old. Searching for an empty text or in an empty content
    // counts as no replacement.
    const TCase cases[] = {
        {petro, u"G,S:U2,'sandy',fS"_s, u"S:U2"_s, u"T"_s, true, u"G,T,'sandy',fS"_s},
        // A code taken out takes its separator along; "S" is no part of another code.
        {petro, u"G,S,fS"_s, u"S"_s, QString(), true, u"G,fS"_s},
        // Quoted texts match only a quoted search.
        {petro, u"G,'S',fS"_s, u"S"_s, u"X"_s, false, u"G,'S',fS"_s},
        {petro, u"G,'sandy',fS"_s, u"'sandy'"_s, u"'silty'"_s, true, u"G,'silty',fS"_s},
        {petro, u"G,'open"_s, u"G"_s, u"U"_s, true, u"U,'open"_s},
        {petro, u"G,fS"_s, u"X"_s, u"Y"_s, false, u"G,fS"_s},
        // Without dictionary every occurrence, case-sensitive.
        {plain, u"1.5 and 1.5"_s, u"1.5"_s, u"2"_s, true, u"2 and 2"_s},
        {plain, u"abc"_s, u"B"_s, u"x"_s, false, u"abc"_s},
        {petro, QString(), u"S"_s, u"T"_s, false, QString()},
        {petro, u"G,S"_s, QString(), u"T"_s, false, QString()},
    };
    // Replacing codes needs both parts: the dictionary has to be registered and a service has to
    // cut the content. The locals are destroyed in reverse order, so each scope ends before the
    // object it refers to.
    TW_FakeDictionaries dictionaries;
    dictionaries.AddDictionary(u"PETRO"_s);
    const TBorlexDictionaryRegistrationScope registration(dictionaries);
    TCommaCutter cutter;
    const TObjectDictionaryServicesScope cutting(cutter);
    for (const TCase& c : cases) {
        // Starts with a text that no case expects, so the comparison fails if the method returns
        // false without writing the output.
        QString result = u"untouched"_s;
        EXPECT_EQ(object->TABLES_ReplaceCodes(layers, c.Field, c.Old, c.Searched, c.Replacement, result),
                  c.Result)
            << c.Old.toStdString();
        EXPECT_EQ(result, c.New) << c.Old.toStdString();
    }
}

TEST(BorlexObjectFamilies, AMissingDictionaryNeverChangesACodedField)
{
    auto object = TestBorehole();
    TWClass_TableStructure& layers = *object->TABLES_FindStructure(u"BHLAYER"_s);
    const qsizetype petro = layers.FieldDefs()->FindFieldIndex(u"PETRO"_s);
    layers.FieldDefs()->FieldDef(petro)->SetField_Dic(u"PETRO"_s);
    // The content makes a fallback to plain text visible: taking out every "S" would turn "G,S,fS"
    // into "G,,f" and damage the code fS as well.
    const QString content = u"G,S,fS"_s;
    QString result;
    // Neither registered nor cut: the content stays whole, whatever is searched.
    EXPECT_FALSE(object->TABLES_ReplaceCodes(layers, petro, content, u"S"_s, QString(), result));
    EXPECT_EQ(result, content);
    TW_FakeDictionaries dictionaries;
    dictionaries.AddDictionary(u"PETRO"_s);
    // The dictionary is now known by name, but the content still cannot be cut. Registration alone
    // must not be enough to start replacing.
    const TBorlexDictionaryRegistrationScope registration(dictionaries);
    // Registered, but no cutter installed (the quiet default).
    EXPECT_FALSE(object->TABLES_ReplaceCodes(layers, petro, content, u"S"_s, QString(), result));
    EXPECT_EQ(result, content);
}

// "fir" and "mst" mark measuring points, "vr" does not; other codes are unknown to the dictionary
// "ELCODES" (as if it were not loaded).
class TPipeCodes : public IObjectDictionaryServices
{
public:
    // Gives two answers. A false result says "no measuring point" only if known is true; with
    // known false it says nothing about the code, and the caller has to leave the row alone.
    bool IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                bool& known) const override
    {
        // Set on each call, so the caller does not depend on the value it passed in. For "vr"
        // known is true and the result false; for "xyz" both are false.
        known = dictionaryDesc == u"ELCODES"_s && (code == u"fir"_s || code == u"mst"_s || code == u"vr"_s);
        return known && code != u"vr"_s;
    }
};

TEST(BorlexObjectFamilies, FiltersFollowThePipes)
{
    auto object = TestBorehole();
    TWClass_Table& pipes = *object->TABLES_TableNeeded(u"BHPIPES"_s);
    // Column 4 is ELCODE. Naming its dictionary is what allows the check to judge the codes; the
    // second object at the end of the test does not get this.
    pipes.TableStructure()->FieldDefs()->FieldDef(4)->SetField_Dic(u"ELCODES"_s);
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"BHFILTER"_s);
    // LOCID, RECID, INVID, TOURID, ELCODE, ELBEG, ELEND.
    AddTestRecord(pipes, {u""_s, u""_s, u""_s, u"1"_s, u"fir"_s, u"2"_s, u"6"_s});
    // This pipe reaches from 7 to 9, while the filter with the same INVID below ends at 8. The
    // filter is expected to take over the 9 and keep its name.
    AddTestRecord(pipes, {u""_s, u""_s, u"PRJ0010042ROH004"_s, u"1"_s, u"mst"_s, u"7"_s, u"9"_s});
    AddTestRecord(pipes, {u""_s, u""_s, u"PRJ0010042ROH007"_s, u"1"_s, u"vr"_s, u"0"_s, u"2"_s});
    AddTestRecord(pipes, {u""_s, u""_s, u"PRJ0010042ROH009"_s, u"1"_s, u"xyz"_s, u"9"_s, u"10"_s});
    // LOCID, RECID, INVID, INVZBEG, INVZEND, INVNAME.
    AddTestRecord(filters, {u""_s, u""_s, u"PRJ0010042ROH004"_s, u"7"_s, u"8"_s, u"kept name"_s});
    // Belongs to the pipe with the code "vr", so this filter has to go together with the INVID of
    // that pipe.
    AddTestRecord(filters, {u""_s, u""_s, u"PRJ0010042ROH007"_s, u"0"_s, u"2"_s});
    AddTestRecord(filters, {u""_s, u""_s, u"PRJ0010042ROH009"_s, u"9"_s, u"10"_s});
    // No pipe carries this INVID, so the row is removed. Its number does not count for new ones
    // either: the new pipe gets 010, the one after the highest pipe number 009, and not 012.
    AddTestRecord(filters, {u""_s, u""_s, u"PRJ0010042ROH011"_s, u"1"_s, u"1"_s});

    TPipeCodes codes;
    const TObjectDictionaryServicesScope scope(codes);
    // True reports that something was changed. The later calls on the adjusted tables return
    // false.
    EXPECT_TRUE(object->WELL_CheckINVIDs(u"BHPIPES"_s));
    QStringList pipeINVIDs;
    for (int32_t i = 0; i < pipes.RecordCount(); ++i)
        pipeINVIDs.append(pipes.GetRecord(i)->GetValue(2));
    // A new measuring point takes the next running number after 009; "vr" loses its INVID; the
    // unknown code keeps its own.
    EXPECT_EQ(pipeINVIDs,
              (QStringList{u"PRJ0010042ROH010"_s, u"PRJ0010042ROH004"_s, QString(), u"PRJ0010042ROH009"_s}));
    // Joins INVID, begin, end and name of each filter into one text, so the comparison covers
    // content, number and order of the rows. The filter created for the new measuring point comes
    // last and has an empty name.
    QStringList filterRows;
    for (int32_t i = 0; i < filters.RecordCount(); ++i) {
        const TWClass_Record& filter = *filters.GetRecord(i);
        filterRows.append(filter.GetValue(2) + u'|' + filter.GetValue(3) + u'|' + filter.GetValue(4) + u'|' +
                          filter.GetValue(5));
    }
    EXPECT_EQ(filterRows, (QStringList{u"PRJ0010042ROH004|7|9|kept name"_s, u"PRJ0010042ROH009|9|10|"_s,
                                       u"PRJ0010042ROH010|2|6|"_s}));
    // In line now: a second check changes nothing.
    EXPECT_FALSE(object->WELL_CheckINVIDs(u"BHPIPES"_s));
    EXPECT_FALSE(object->WELL_CheckINVIDs(u"BHFILTER"_s));

    // A code field without a readable dictionary: nothing is checked, nothing goes.
    auto unchecked = TestBorehole();
    // The code is the same "vr" that cost a filter its row above, and the service is still
    // installed. The row that survives here shows that nothing was judged without a dictionary at
    // the field.
    AddTestRecord(*unchecked->TABLES_TableNeeded(u"BHPIPES"_s),
                  {u""_s, u""_s, u"PRJ0010042ROH001"_s, u"1"_s, u"vr"_s, u"2"_s, u"6"_s});
    AddTestRecord(*unchecked->TABLES_TableNeeded(u"BHFILTER"_s), {u""_s, u""_s, u"PRJ0010042ROH001"_s});
    EXPECT_FALSE(unchecked->WELL_CheckINVIDs(u"BHPIPES"_s));
    EXPECT_EQ(unchecked->TABLES_GetRecordCount(u"BHFILTER"_s), 1);
}

TEST(BorlexObjectFamilies, NewVersionsWithTheirTitleRecords)
{
    auto object = TestBorehole();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    QStringList titleFields;
    for (int i = 0; i < 12; ++i)
        titleFields.append(u"T%1"_s.arg(i));
    titleFields.append(u"INTGRUPPE"_s);
    // Type 18 is the register with one title record per version; type 19 describes the layers of a
    // version. Both are needed before a layer version can be created.
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"S3SCHTIT"_s, 18, u"LOCSVZN"_s, QString(), titleFields);
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"SVLAYER"_s, 19, u"LOCDEPTV"_s, QString(), {u"PETRO"_s});
    definitions.CheckObjectTypeStructures();
    const qsizetype group =
        definitions.TableStructureByDescriptor(u"S3SCHTIT"_s)->FieldDefs()->FindFieldIndex(u"INTGRUPPE"_s);
    // The test reads columns 12, 13 and the one of INTGRUPPE. Being behind 13 guarantees that
    // these are three different columns and that the record is wide enough.
    ASSERT_GT(group, 13);

    struct TCase
    {
        int32_t Version;
        int32_t TitleRow;
        QString Field12;
        QString Field13;
        QString Group;
    };
    // Column 13 is a running number and not the version: version 0 gets 1 and version 3, created
    // second, gets 2. ERST is entered for version 0 only. The order counts, because the last case
    // has to meet the records made by the first two.
    const TCase cases[] = {
        {0, 0, u"0"_s, u"1"_s, u"ERST"_s},
        {3, 1, u"0"_s, u"2"_s, QString()},
        // An existing version keeps its title record.
        {0, 0, u"0"_s, u"1"_s, u"ERST"_s},
    };
    for (const TCase& c : cases) {
        // Starts at -1 so that row 0 has to be written by the call and cannot be a leftover.
        int32_t row = -1;
        QString detail;
        QString title;
        TWClass_Table* table = object->TTABS_CreateNewVersion(vttps_Layer, c.Version, row, detail, title);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(title, u"S3SCHTIT"_s);
        // The name of the detail table is made from the prefix and the version; version 3 gives
        // "SV_V0003", which is used directly further down.
        EXPECT_EQ(detail, TWClass_BorlexObject::TTABS_GetTempTabDesc(u"SV_V"_s, c.Version));
        EXPECT_EQ(table->Descriptor(), detail);
        EXPECT_EQ(object->TABLES_FindTable(detail), table);
        EXPECT_EQ(row, c.TitleRow);
        const TWClass_Record& record = *object->TABLES_FindTable(u"S3SCHTIT"_s)->GetRecord(row);
        EXPECT_EQ(record.GetValue(2), QString::number(c.Version));
        EXPECT_EQ(record.GetValue(12), c.Field12);
        EXPECT_EQ(record.GetValue(13), c.Field13);
        EXPECT_EQ(record.GetValue(group), c.Group);
    }
    // Three calls but two different versions, so the repeated one added neither a title record nor
    // a detail table.
    EXPECT_EQ(object->TABLES_GetRecordCount(u"S3SCHTIT"_s), 2);
    EXPECT_EQ(object->LayerVersionTables->Count(), 2);
    EXPECT_EQ(
        object->TTABS_GetRecordVersion(u"S3SCHTIT"_s, *object->TABLES_FindTable(u"S3SCHTIT"_s)->GetRecord(1)),
        3);

    // Register records and their detail tables.
    const TWClass_Table& titles = *object->TABLES_FindTable(u"S3SCHTIT"_s);
    // Asked before and after a layer is added: a new version starts with an empty detail table,
    // and a single row changes the answer. The title record itself stays the same in between.
    EXPECT_TRUE(object->TTABS_DetailTabEmpty(18, *titles.GetRecord(1)));
    AddTestRecord(*object->TABLES_FindTable(u"SV_V0003"_s), {u""_s, u""_s, u"3"_s, u"2.5"_s});
    EXPECT_FALSE(object->TTABS_DetailTabEmpty(18, *titles.GetRecord(1)));
    EXPECT_EQ(object->TTABS_GetDetailTabByRegisterRecord(18, *titles.GetRecord(1)),
              object->TABLES_FindTable(u"SV_V0003"_s));
    EXPECT_FALSE(object->TTABS_RegisterRecordEmpty(18, titles, *titles.GetRecord(1)));
    EXPECT_FALSE(object->TTABS_RegisterRecordEmpty(10, titles, *titles.GetRecord(1)));
    // Set to 0 this time, because the expected -1 has to come from the call that fails.
    int32_t row = 0;
    QString detail;
    QString title;
    // No table can be created for this kind of version here. The caller learns it from the null
    // pointer and from row -1, so both have to be checked before the row is used as an index.
    EXPECT_EQ(object->TTABS_CreateNewVersion(vttps_Pumping, 1, row, detail, title), nullptr);
    EXPECT_EQ(row, -1);
}

TEST(BorlexObjectFamilies, PlainWellStructuresDerivedFromTheVersions)
{
    auto object = TestBorehole();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    // The borehole has plain pipes (6) already; master data (3) come only as versions.
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"WVTITLE"_s, 26, u"ASBVTI"_s, QString());
    AddObjectTestTable(definitions, u"BOREHOLE"_s, u"WVPIPES"_s, 29, u"ASBVRT"_s, QString());
    definitions.CheckObjectTypeStructures();
    // The count is taken after the two version structures were added, so the difference consists
    // of derived structures alone.
    const qsizetype before = definitions.TableStructures()->Count();
    // Called twice on purpose of the count: the second run has to find the derived structure and
    // must not add it again.
    object->TTABS_PrepareTempASBVersionsStructures();
    object->TTABS_PrepareTempASBVersionsStructures();
    EXPECT_EQ(definitions.TableStructures()->Count(), before + 1);
    const TWClass_TableStructure* master = object->TABLES_FindStructure(u"$%ABST"_s);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->Description()->Tab_Type(), 3);
    const TWClass_TableStructure* versions = object->TABLES_FindStructure(u"WVTITLE"_s);
    // The plain structure is the versioned one with one field less. Its field 2 is field 3 of the
    // original, so the omitted field lies among the first three.
    EXPECT_EQ(master->FieldDefs()->Count(), versions->FieldDefs()->Count() - 1);
    EXPECT_EQ(master->FieldDefs()->GetFieldName(2), versions->FieldDefs()->GetFieldName(3));
    // The type already has plain pipes, so none are derived from WVPIPES.
    EXPECT_EQ(object->TABLES_FindStructure(u"$%ABRT"_s), nullptr);
}

// Records what the object asks of the mask registration; "BROKEN" does not load.
class TRecordedMasks : public IObjectMaskServices
{
public:
    QString LastGeneralDataMask() const override { return Last; }
    void SetLastGeneralDataMask(const QString& descriptor) override { Last = descriptor; }
    void LoadGeneralDataMask(const QString& descriptor) override
    {
        // Throws before Loaded is set. An empty Loaded therefore means that loading failed or was
        // not asked for, and Last and Primary tell the two apart.
        if (descriptor == u"BROKEN"_s)
            throw EBorlexError::CreateStr(u"no such mask"_s);
        Loaded = descriptor;
    }
    void PreparePrimaryMask(const QString& objectType) override { Primary = objectType; }

    // Last is preset by the test as the mask used before and then overwritten by the object; the
    // other two start empty and are written only by calls from the object.
    QString Last;
    QString Loaded;
    QString Primary;
};

TEST(BorlexObjectFamilies, GeneralDataMaskFromTheObjectTypeVariables)
{
    struct TCase
    {
        QString LongName;
        QString Previous;
        bool Changed;
        QString Last;
        QString Loaded;
        QString Primary;
    };
    // "maskb" and "MASKB" count as the same mask, so the result is false, yet the name is stored
    // and the mask loaded. If no variable matches, nothing is touched. For "Broken" the name is
    // stored although loading throws; the exception stays inside the method, the primary mask of
    // the object type is prepared instead, and the result is still true.
    const TCase cases[] = {
        {u"Clay pit"_s, u"MASKA"_s, true, u"MASKB"_s, u"MASKB"_s, QString()},
        {u"Clay pit"_s, u"maskb"_s, false, u"MASKB"_s, u"MASKB"_s, QString()},
        {u"Quarry"_s, u"MASKA"_s, false, u"MASKA"_s, QString(), QString()},
        {u"Broken"_s, u"MASKA"_s, true, u"BROKEN"_s, QString(), u"BOREHOLE"_s},
    };
    for (const TCase& c : cases) {
        // A new object for each case, because the loop adds variables to the object type and they
        // would pile up otherwise.
        auto object = TestBorehole();
        TWClass_ObjectTypeVars& vars =
            *object->ObjectTypeDefinitions()->ObjectTypes()->ObjectType(0)->ObjectTypeVars();
        // A variable of another kind with a matching value does not count.
        for (const auto& [type, descriptor, value] :
             {std::tuple{5, u"OTHER"_s, u"Quarry"_s}, std::tuple{17, u"MASKB"_s, u"Clay pit"_s},
              std::tuple{17, u"BROKEN"_s, u"Broken"_s}}) {
            auto* var = vars.AddClassToCollection<TWClass_ObjectTypeVar>();
            var->SetVarType(type);
            var->SetDescriptor(descriptor);
            // Names the master data field whose content is compared with the value of the
            // variable. Only variables of type 17 take part, so "Quarry" finds no mask although
            // the one of type 5 holds that value.
            var->SetDisplayNameCLDefault(u"LONGNAME"_s);
            var->SetVarValue(value);
        }
        object->GENDATA_SetFieldContent(u"LONGNAME"_s, c.LongName, true);
        TRecordedMasks masks;
        masks.Last = c.Previous;
        const TObjectMaskServicesScope scope(masks);
        EXPECT_EQ(object->GENDATA_SetMaskFromLocVars(), c.Changed) << c.LongName.toStdString();
        EXPECT_EQ(masks.Last, c.Last);
        EXPECT_EQ(masks.Loaded, c.Loaded);
        EXPECT_EQ(masks.Primary, c.Primary);
    }
}

// "WELL" has the symbol 412 with order 3 in the dictionary "SYMBOLS".
class TSymbolCodes : public IObjectDictionaryServices
{
public:
    // Writes all three outputs for unknown codes too, with 0, 0 and an empty text, so the caller
    // does not keep values from an earlier lookup.
    bool SitePlanSymbol(const QString& dictionaryDesc, const QString& code, int32_t& symbol,
                        QString& description, int32_t& order) const override
    {
        const bool found = dictionaryDesc == u"SYMBOLS"_s && code == u"WELL"_s;
        symbol = found ? 412 : 0;
        order = found ? 3 : 0;
        description = found ? u"Well"_s : QString();
        return found;
    }
};

TEST(BorlexObjectFamilies, SitePlanSymbolsFromTheMasterData)
{
    auto object = TestBorehole();
    TWClass_FieldDefs& fields = *object->TABLES_FindStructure(u"BHHEAD"_s)->FieldDefs();
    // SYMBOL has no dictionary, so its content is read as the symbol number itself. SYMCODE names
    // one, so its content is a code that has to be looked up.
    fields.AddTextFieldDef(u"SYMBOL"_s, 10, QString());
    fields.AddTextFieldDef(u"SYMCODE"_s, 10, QString())->SetField_Dic(u"SYMBOLS"_s);
    fields.SetFieldCnt();
    TSymbolCodes codes;
    const TObjectDictionaryServicesScope scope(codes);
    struct TCase
    {
        QString Field;
        QString Content;
        int32_t Symbol;
        QString Description;
        int32_t Order;
    };
    // Text that is not a number, an unknown code, an empty field and an unknown field all end in
    // symbol 0 with an empty description and order 0. A direct number such as 17 has neither a
    // description nor an order.
    const TCase cases[] = {
        {u"SYMBOL"_s, u"17"_s, 17, QString(), 0},     {u"SYMBOL"_s, u"x"_s, 0, QString(), 0},
        {u"SYMCODE"_s, u"WELL"_s, 412, u"Well"_s, 3}, {u"SYMCODE"_s, u"PIT"_s, 0, QString(), 0},
        {u"SYMCODE"_s, QString(), 0, QString(), 0},   {u"NOSUCH"_s, u"17"_s, 0, QString(), 0},
    };
    for (const TCase& c : cases) {
        // The last case writes to a field that does not exist, which has to pass without an
        // exception.
        object->GENDATA_SetFieldContent(c.Field, c.Content, true);
        // Both outputs start with values that no case expects, so a path that returns 0 without
        // resetting them is noticed.
        QString description = u"old"_s;
        int32_t order = -1;
        EXPECT_EQ(object->GENDATA_GetSitePlanSymbol(c.Field, description, order), c.Symbol)
            << c.Content.toStdString();
        EXPECT_EQ(description, c.Description);
        EXPECT_EQ(order, c.Order);
    }
}

} // namespace BorlexObjectFamiliesTest
