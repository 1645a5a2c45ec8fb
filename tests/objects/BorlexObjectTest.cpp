/*
 * Exercises TWClass_BorlexObject on small in-memory boreholes, and TWClass_Invid in the last test.
 * The tests share no objects: a test takes a fresh one from Borehole(), adds further structures
 * where it needs them, fetches tables through the object and fills them by field position. It then
 * calls the object and compares field values, record ids, record states and returned numbers.
 * Structures added with AddTable have to be marked as checked, through CheckObjectTypeStructures
 * or by hand, before the lookups see their tables.
 */
#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "objects/TW_Invid.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BorlexObjectTest {

// The shared test objects under their short names here.
TWClass_TableStructure* AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor,
                                 uint16_t tableType, const QString& systemName, const QString& invType,
                                 const QStringList& extraFields = {})
{
    // The object type is fixed to BOREHOLE, so callers give just the table's own data. The new
    // structure still has to pass the structure check before its table can be found.
    return AddObjectTestTable(definitions, u"BOREHOLE"_s, descriptor, tableType, systemName, invType,
                              extraFields);
}

std::unique_ptr<TWClass_BorlexObject> Borehole(bool withMaster = true)
{
    // Without the master the object cannot tell its own type code; ChangeINVIDKeepsRunningNumbers
    // uses that case.
    return TestBorehole(withMaster);
}

TWClass_Record* AddRecord(TWClass_Table& table, const QStringList& values)
{
    // Values go in by position, starting with field 0. An empty string holds a place so that the
    // values behind it reach the intended field.
    return AddTestRecord(table, values);
}

TEST(BorlexObject, StreamRoundTripsAndRefusesOtherVersions)
{
    auto object = Borehole();
    TWClass_Table* samples = object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    AddRecord(*samples, {u"42"_s, u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2.5"_s, u"P1"_s});
    object->Params()->SetObjectTypeUnits(twotu_imperial);
    const QByteArray stored = object->SaveToBytes();

    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    loaded->LoadFromBytes(stored);
    // Saving the loaded object again and comparing bytes also covers stored content that the
    // getters below do not ask for.
    EXPECT_EQ(loaded->SaveToBytes(), stored);
    EXPECT_EQ(loaded->Params()->ObjectTypeUnits(), twotu_imperial);
    EXPECT_EQ(loaded->ObjectDescriptor(), u"BOREHOLE"_s);
    // The structure check ran on loading, so the tables are found.
    ASSERT_NE(loaded->TABLES_FindTable(u"bhsample"_s), nullptr);
    EXPECT_EQ(loaded->TABLES_GetRecordCount(u"BHSAMPLE"_s), 1);

    // Bytes 19 and 20 hold the stored version behind the 15-character identifier.
    for (const auto& [hi, lo, error] :
         std::vector<std::tuple<char, char, uint16_t>>{{1, 2, 1627}, {2, 0, 1627}, {0, 9, 0}}) {
        // A fresh copy is patched in each round, so the version bytes of one case cannot leak into
        // the next.
        QByteArray changed = stored;
        changed[19] = hi;
        changed[20] = lo;
        auto target = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        // Error 0 in the case list does not mean success. It selects the check by message text,
        // because this failure is recognised by an entry in the error list instead of a single
        // number.
        if (error == 0) {
            // Major 0 is read as the older generation's format, which these bytes are not.
            try {
                target->LoadFromBytes(changed);
                // Without this line a load that throws nothing would pass the case unnoticed.
                ADD_FAILURE() << "loaded";
            } catch (const EBorlexError& e) {
                EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-LOCOBJ"_s, 0, 9})))
                    << e.what();
            }
        } else {
            EXPECT_EQ(ErrorNumberOf([&] { target->LoadFromBytes(changed); }), error)
                << int(hi) << "." << int(lo);
        }
        // The string format is read outside of any object, so a failed load that left it switched
        // would affect whatever is streamed next.
        EXPECT_EQ(StringFormat(), sfUnicode);
        // A refused stream must not leave samples behind in the target.
        EXPECT_EQ(target->TABLES_GetRecordCount(u"BHSAMPLE"_s), 0);
    }
    QByteArray otherType = stored;
    // The identifier fills bytes 4 to 18, directly in front of the version bytes, so index 10 lies
    // inside it. The version stays valid here, which is why another error number than 1627 is
    // expected.
    otherType[10] = 'X';
    auto target = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    EXPECT_EQ(ErrorNumberOf([&] { target->LoadFromBytes(otherType); }), 1633);

    // A new parameter record starts metric.
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_BorlexObjectParams>()->ObjectTypeUnits(), twotu_metric);
}

TEST(BorlexObject, AccessorsAndSharedDefinitions)
{
    auto object = Borehole();
    EXPECT_FALSE(object->IsSEP3());
    // Renaming the object type is enough to change the answer, so it follows the current
    // descriptor and is not fixed when the object is created.
    object->ObjectTypeDefinitions()->ObjectTypes()->ObjectType(0)->SetDescriptor(u"abdbSep3"_s);
    EXPECT_TRUE(object->IsSEP3());
    EXPECT_FALSE(object->ObjectReadOnly());
    // Converted units alone make the object read-only.
    object->UnitsConverted = true;
    EXPECT_TRUE(object->ObjectReadOnly());
    EXPECT_EQ(object->ParentDatabase(), nullptr);
    EXPECT_EQ(object->DatabaseUserName(), QString());

    auto shared = Borehole();
    // The object hands out the very definitions of the other object, not a copy, so the other
    // object has to stay alive as long as they are used.
    object->UseExternalObjectTypeDefinitions(shared->ObjectTypeDefinitions());
    EXPECT_EQ(object->ObjectTypeDefinitions(), shared->ObjectTypeDefinitions());
    object->ExtObjectTypeDefinitions = nullptr;
    // Once switched to external definitions, the object does not fall back to its own set when the
    // pointer is null; it throws.
    EXPECT_THROW(object->ObjectTypeDefinitions(), EBorlexError);

    // An object without any object type answers these questions with empty values or false and
    // does not throw.
    auto empty = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    EXPECT_EQ(empty->ObjectDescriptor(), QString());
    EXPECT_EQ(empty->ObjectTypeNameUILocalized(), QString());
    EXPECT_FALSE(empty->IsSEP3());
}

TEST(BorlexObject, TableLookups)
{
    auto object = Borehole();
    // A temporary layer-version table is found by its set id, in any case.
    object->LayerVersionTables = TW_Borlex::CreateRoot<TWClass_Tables>();
    // The table is put into the set directly, without building a version set first; the descriptor
    // in its structure is all the lookup has to go by.
    auto* version = object->LayerVersionTables->AddClassToCollection<TWClass_Table>();
    version->TableStructure()->Description()->SetTab_Desc(u"SV_V0002"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"SV_V0002"_s), version);
    EXPECT_EQ(object->TABLES_FindTable(u"sv_v0002"_s), version);
    EXPECT_EQ(object->TABLES_FindTable(u"SV_V0003"_s), nullptr);

    // "X:Y" falls back to the structure X.
    TWClass_Table* layers = object->TABLES_TableNeeded(u"BHLAYER"_s);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(object->TABLES_FindStructure(u"BHLAYER:PETRO"_s)->Description()->Tab_Desc(), u"BHLAYER"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"BHLAYER:PETRO"_s), layers);
    // With nothing in front of the colon there is no structure to fall back to.
    EXPECT_EQ(object->TABLES_FindStructure(u":PETRO"_s), nullptr);

    // A structure that did not pass the check is invisible.
    object->TABLES_FindStructure(u"BHLAYER"_s)->ObjectTypeStructureChecked = false;
    // The BHLAYER table was created further up and still exists. The lookups by name and by type
    // miss it because they respect the flag of its structure, and creating it anew is refused for
    // the same reason.
    EXPECT_EQ(object->TABLES_FindTable(u"BHLAYER"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindTableByType(2), nullptr);
    EXPECT_EQ(object->TABLES_CreateObjectTable(u"BHLAYER"_s), nullptr);
}

TEST(BorlexObject, RemoveEmptyTablesKeepsClassData)
{
    auto object = Borehole();
    TWClass_TableStructure* classStructure =
        AddTable(*object->ObjectTypeDefinitions(), u"W1GRGRM"_s, 50, QString(), QString(), {u"A"_s, u"B"_s});
    // The structure is marked as class data before the table is created, and the new table then
    // arrives with its class data attached. Setting the check flag by hand replaces the call of
    // CheckObjectTypeStructures.
    classStructure->Description()->SetIsClassData(true);
    classStructure->ObjectTypeStructureChecked = true;
    TWClass_Table* classTable = object->TABLES_CreateObjectTable(u"W1GRGRM"_s);
    ASSERT_NE(classTable, nullptr);
    EXPECT_TRUE(classTable->TableClassData()->IsClassType(804));
    // This table gets no records and is the one to be removed.
    object->TABLES_TableNeeded(u"BHLAYER"_s);
    object->TABLES_RemoveEmptyTables();
    // The class table has no records either, yet it stays. Comparing the pointers below shows that
    // its class data is still the same instance.
    EXPECT_EQ(object->DataTables()->Count(), 1);
    EXPECT_EQ(object->TABLES_FindTableClassData(804), classTable->TableClassData());
}

TEST(BorlexObject, MaxDepthNewInvIDAndMacroTables)
{
    auto object = Borehole();
    TWClass_Table* samples = object->TABLES_TableNeeded(uint16_t(9));
    // An empty table starts at number 001. The part in front is the project id, the four-digit
    // location and the type code of the samples.
    EXPECT_EQ(object->TABLES_GetNewInvID(samples, 2), u"PRJ0010042PRB001"_s);
    // The largest depth sits in the middle record, so neither the first nor the last record gives
    // the expected 7.
    for (const QString& depth : {u"2.5"_s, u"7"_s, u"4"_s})
        AddRecord(*samples, {u"42"_s, QString(), QString(), u"1"_s, depth});
    EXPECT_DOUBLE_EQ(object->TABLES_GetMaxTableDepth(uint16_t(9)), 7.0);
    // One record now carries number 007 while the others have none. The next number is the highest
    // one found plus one, 008, not the record count plus one.
    samples->GetRecord(1)->SetValue(2, u"PRJ0010042PRB007"_s);
    EXPECT_EQ(object->TABLES_GetNewInvID(samples, 2), u"PRJ0010042PRB008"_s);

    TWClass_Table* filters = object->TABLES_TableNeeded(uint16_t(8));
    for (int i = 0; i < 3; ++i)
        AddRecord(*filters, {u"42"_s, QString(), u"PRJ0010042FIL00"_s + QString::number(i + 1)});
    QString name, delimiter;
    int32_t record = 0;
    // The macro name FILREG differs from the table's descriptor, which comes back in name. Record
    // numbers in macros count from 1 and the result counts from 0, so (2) gives index 1.
    ASSERT_NE(object->TABLES_FindMacroTable(u"FILREG(2)"_s, QString(), name, record, delimiter), nullptr);
    EXPECT_EQ(name, u"BHFILTER"_s);
    EXPECT_EQ(record, 1);
    // The star does not select a single record: it gives the marker -3, and the text behind it
    // becomes the delimiter.
    object->TABLES_FindMacroTable(u"FILREG(*|)"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, -3);
    EXPECT_EQ(delimiter, u"|"_s);
    // The tilde picks the last record, which is index 2 of three.
    object->TABLES_FindMacroTable(u"FILREG(~)"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, 2);
    // Here the record is found by the id passed as second argument; FIL002 was added second and
    // has index 1.
    object->TABLES_FindMacroTable(u"FILREG(%INVID)"_s, u"PRJ0010042FIL002"_s, name, record, delimiter);
    EXPECT_EQ(record, 1);
    // A search on a field the table does not have gives -2, the same result as a macro without
    // brackets.
    object->TABLES_FindMacroTable(u"FILREG(%Find:NOFIELD=1)"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, -2);
    object->TABLES_FindMacroTable(u"FILREG"_s, QString(), name, record, delimiter);
    EXPECT_EQ(record, -2);
    // Without a delimiter in the macro the line break is used.
    EXPECT_EQ(delimiter, u"\r\n"_s);
}

TEST(BorlexObject, AssignDataByFieldName)
{
    auto source = Borehole();
    auto target = Borehole();
    TWClass_Table* samples = source->TABLES_TableNeeded(u"BHSAMPLE"_s);
    // The seven values follow the field order of the samples. P1 and X are picked up by their
    // field names, INVNAME and SAMPLETYPE, and so reach other tables whatever position those
    // fields have there.
    TWClass_Record* first = AddRecord(*samples, {u"42"_s, u"5"_s, u"INV"_s, u"1"_s, u"2"_s, u"P1"_s, u"X"_s});
    // The id is set by hand so that the copy can be checked for having taken it over.
    first->RecordID = 5;
    samples->AppendRecord(); // holds no value: skipped
    // Samples into the filter table: SAMPLETYPE renamed to KIND by the change list.
    const QStringList changes{u"SAMPLETYPE|KIND"_s};
    target->TABLES_AssignDataByFieldName(*source, u"BHSAMPLE"_s, u"BHFILTER"_s, &changes);
    const TWClass_Table* filters = target->TABLES_FindTable(u"BHFILTER"_s);
    ASSERT_EQ(filters->RecordCount(), 1);
    const TWClass_Record* copy = filters->GetRecord(0);
    EXPECT_EQ(copy->RecordID, 5);
    // The copy counts as an update and not as a new record, in line with the id it keeps.
    EXPECT_EQ(copy->RecordState(), trst_update);
    // The source holds 42 and 5 in these two fields, so the empty strings show that they were left
    // out on purpose.
    EXPECT_EQ(copy->GetValue(0), QString()); // the keys are never copied
    EXPECT_EQ(copy->GetValue(1), QString());
    EXPECT_EQ(copy->GetValue(u"INVID"_s), u"INV"_s);
    EXPECT_EQ(copy->GetValue(u"INVNAME"_s), u"P1"_s);
    EXPECT_EQ(copy->GetValue(u"KIND"_s), u"X"_s);
    EXPECT_TRUE(filters->TableData()->WasUpdateC);
}

TEST(BorlexObject, UpdateFlags)
{
    auto object = Borehole();
    TWClass_Table* layers = object->TABLES_TableNeeded(u"BHLAYER"_s);
    AddRecord(*layers, {u"42"_s, u"1"_s, u"3"_s});
    // Resetting gives a known start, so that the change below is the only thing that can turn the
    // result to true.
    object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(object->TABLES_CalculateUpdated());
    layers->TableData()->DuplRecIDsLoaded = true;
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
    // The calculation is more than a query: it leaves the flag of the table set as well.
    EXPECT_TRUE(layers->TableData()->WasUpdateC);
    layers->TableData()->DuplRecIDsLoaded = false;
    object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(object->LocRegUpdate);
    object->TABLES_SetAllUpdStatus();
    // The object has a flag of its own beside those of its tables, and setting all states raises
    // both.
    EXPECT_TRUE(object->LocRegUpdate);
    EXPECT_TRUE(object->TABLES_CalculateUpdated());
}

TEST(BorlexObject, ChangeINVIDKeepsRunningNumbers)
{
    auto object = Borehole();
    TWClass_Table* samples = object->TABLES_TableNeeded(uint16_t(9));
    // The new id is put together as NEWPRJ + 0042 + PRB + 007: project replaced, location and
    // running number kept.
    AddRecord(*samples, {u"42"_s, u"1"_s, u"PRJ0010042PRB007"_s});
    // This record has no id. It must stay without one and not receive a generated number.
    AddRecord(*samples, {u"42"_s, u"2"_s, QString(), u"1"_s});
    TWClass_Table* filters = object->TABLES_TableNeeded(uint16_t(8));
    // The type code XXX does not fit the table. It is replaced by FIL, so the code comes from the
    // table and not from the old id.
    AddRecord(*filters, {u"42"_s, u"1"_s, u"PRJ0010042XXX003"_s});
    object->TABLES_ResetUpdateFlags();
    // With -1 the location number stays 42.
    object->INVID_ChangeINVID(u"NEWPRJ"_s, -1);
    EXPECT_EQ(object->ObjectID(), 42);
    EXPECT_EQ(object->Params()->INVID(), u"NEWPRJ0042BOH000"_s);
    EXPECT_EQ(samples->GetRecord(0)->GetValue(2), u"NEWPRJ0042PRB007"_s);
    EXPECT_EQ(samples->GetRecord(0)->RecordState(), trst_update);
    EXPECT_EQ(samples->GetRecord(1)->GetValue(2), QString());
    EXPECT_EQ(filters->GetRecord(0)->GetValue(2), u"NEWPRJ0042FIL003"_s);
    QString invid;
    // The lookup goes by table type and record id and has to return the new id, not a remembered
    // old one.
    EXPECT_TRUE(object->TABLES_GetInvIdByRecId(9, samples->GetRecord(0)->RecordID, invid));
    EXPECT_EQ(invid, u"NEWPRJ0042PRB007"_s);

    auto noMaster = Borehole(false);
    // Without the master the type code cannot be determined and question marks fill its three
    // places, so the id keeps its length.
    EXPECT_EQ(noMaster->INVID_GetLocationINVID(), u"PRJ0010042???000"_s);
}

TEST(BorlexObject, GeneralDataOverSeveralTables)
{
    auto object = Borehole();
    // A second table of type 1 beside BHHEAD, so that the general data is spread over two tables
    // sharing the field LONGNAME.
    AddTable(*object->ObjectTypeDefinitions(), u"BHHEAD2"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
             {u"LONGNAME"_s, u"XCOORD"_s, u"TK25"_s});
    object->ObjectTypeDefinitions()->CheckObjectTypeStructures();

    // One call writes the name into both tables, since both have the field.
    object->GENDATA_SetLongName(u"B 1"_s);
    for (const QString& descriptor : {u"BHHEAD"_s, u"BHHEAD2"_s}) {
        const TWClass_Record* record = object->TABLES_FindTable(descriptor)->GetRecord(0);
        EXPECT_EQ(record->GetValue(u"LONGNAME"_s), u"B 1"_s);
        EXPECT_EQ(record->RecordID, 1);
        EXPECT_EQ(record->RecordState(), trst_update);
    }
    // Reading returns the first value that is not empty, in definition order.
    object->TABLES_FindTable(u"BHHEAD"_s)->GetRecord(0)->SetValue(u"LONGNAME"_s, QString());
    // BHHEAD was just emptied, so the value comes from BHHEAD2.
    EXPECT_EQ(object->GENDATA_GetLongName(), u"B 1"_s);
    EXPECT_TRUE(object->GENDATA_WasChanged());

    // Without override only an empty field is filled.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"B 2"_s, false);
    // BHHEAD is empty and takes B 2, while the filled BHHEAD2 keeps B 1. The two tables may
    // therefore differ after such a call.
    EXPECT_EQ(object->TABLES_FindTable(u"BHHEAD"_s)->GetRecord(0)->GetValue(u"LONGNAME"_s), u"B 2"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"BHHEAD2"_s)->GetRecord(0)->GetValue(u"LONGNAME"_s), u"B 1"_s);

    EXPECT_FALSE(object->GENDATA_HasCoordinates());
    // The value is stored as text with a decimal comma and still reads as 12.5.
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"12,5"_s, true);
    EXPECT_DOUBLE_EQ(object->GENDATA_GetX(), 12.5);
    EXPECT_TRUE(object->GENDATA_HasCoordinates());
    // A number written through the real setter is stored with a decimal point. The lower-case name
    // below finds the same field.
    object->GENDATA_SetFieldContentReal(u"XCOORD"_s, 3.25, true);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"xcoord"_s), u"3.25"_s);
    // An unknown field reads like an empty one; GENDATA_HasField tells the two apart.
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"NOFIELD"_s), QString());
    EXPECT_FALSE(object->GENDATA_HasField(u"NOFIELD"_s));

    // TK25 from the project id.
    struct Case
    {
        const char16_t* ProjectID;
        int32_t TK25;
    };
    // The four digits may stand behind the letters or in front of them. 0123 becomes 123, and an
    // id without digits gives 0.
    for (const Case& c : {Case{u"AB0123", 123}, Case{u"ABCDEF", 0}, Case{u"4711XY", 4711}})
        EXPECT_EQ(TWClass_BorlexObject::GENDATA_CHECK_GETTK25PRJID(QString::fromUtf16(c.ProjectID)), c.TK25);
    // A project id without a number offers nothing to compare with, so the check passes.
    EXPECT_TRUE(object->GENDATA_CHECK_TK25PRJID(u"ABCDEF"_s));
    // The field has to hold the number without its leading zero: 0123 is refused for AB0123, while
    // 123 is accepted.
    object->GENDATA_SetFieldContent(u"TK25"_s, u"0123"_s, true);
    EXPECT_FALSE(object->GENDATA_CHECK_TK25PRJID(u"AB0123"_s));
    object->GENDATA_SetFieldContent(u"TK25"_s, u"123"_s, true);
    EXPECT_TRUE(object->GENDATA_CHECK_TK25PRJID(u"AB0123"_s));
    EXPECT_FALSE(object->GENDATA_ReadOnly());
}

TEST(BorlexObject, TemporaryTableSets)
{
    auto object = Borehole();
    AddTable(*object->ObjectTypeDefinitions(), u"SREG"_s, 10, u"SNDREG"_s, QString());
    AddTable(*object->ObjectTypeDefinitions(), u"SDATA"_s, 11, u"SNDDATA"_s, QString());
    object->ObjectTypeDefinitions()->CheckObjectTypeStructures();
    TWClass_Table* registry = object->TABLES_TableNeeded(uint16_t(10));
    // Sounding 3 is registered before sounding 1, so that the order of the resulting tables shows
    // that they are sorted by number.
    AddRecord(*registry, {u"42"_s, u"1"_s, u"3"_s, u"CPT 3"_s});
    AddRecord(*registry, {u"42"_s, u"2"_s, u"1"_s, u"CPT 1"_s});
    TWClass_Table* data = object->TABLES_TableNeeded(uint16_t(11));
    AddRecord(*data, {u"42"_s, QString(), u"3"_s, u"0.5"_s, u"A"_s});
    AddRecord(*data, {u"42"_s, QString(), u"1"_s, u"0.2"_s, u"B"_s});
    // Sounding 7 is not in the register and gets no temporary table.
    AddRecord(*data, {u"42"_s, QString(), u"7"_s, u"0.1"_s, u"orphan"_s});
    // The id is noted before the split, because the write-back has to report the same id for the
    // edited record.
    const int32_t editedID = data->GetRecord(0)->RecordID;

    object->TTABS_CreateTempTableSet(10, 11, object->SoundingTables, 2);
    ASSERT_EQ(object->SoundingTables->Count(), 2);
    // The descriptor is SOND followed by the sounding number in four digits, not by the position
    // in the set.
    EXPECT_EQ(object->SoundingTables->Table(0)->Descriptor(), u"SOND0001"_s);
    EXPECT_EQ(object->SoundingTables->Table(1)->Descriptor(), u"SOND0003"_s);
    EXPECT_EQ(object->TTABS_GetDetailTab(10, 3)->RecordCount(), 1);

    // One record edited, one added in sounding 3.
    TWClass_Table* three = object->TTABS_GetDetailTab(10, 3);
    three->GetRecord(0)->SetValue(4, u"A2"_s);
    // The sounding number in field 2 is left empty; the write-back has to fill in 3.
    TWClass_Record* added = three->AppendRecord();
    added->SetValue(3, u"0.9"_s);
    added->SetValue(4, u"C"_s);
    int32_t editedRecordID = -1;
    object->TTABS_UpdateTempTables(11, object->SoundingTables, 3, 1, editedRecordID);
    EXPECT_EQ(editedRecordID, editedID);
    // Three original records plus the added one: the edited record is replaced and not doubled.
    ASSERT_EQ(data->RecordCount(), 4);
    int32_t highest = 0;
    const TWClass_Record* newRecord = nullptr;
    // The records are searched by content, since their order after the write-back is not part of
    // what is tested.
    for (int32_t i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* record = data->GetRecord(i);
        if (record->GetValue(4) == u"C")
            newRecord = record;
        else
            highest = std::max<int32_t>(highest, record->RecordID);
        if (record->RecordID == editedID) {
            EXPECT_EQ(record->GetValue(4), u"A2"_s);
        }
    }
    ASSERT_NE(newRecord, nullptr);
    // The new record gets the next free id above those in the whole data table, not just above
    // those of sounding 3.
    EXPECT_EQ(newRecord->RecordID, highest + 1);
    EXPECT_EQ(newRecord->GetValue(2), u"3"_s);
    // The record of sounding 7 has no register record; writing back keeps it.
    EXPECT_EQ(data->TableData()->FindRecordIndexByFieldValue(4, u"orphan"_s) >= 0, true);
    EXPECT_EQ(object->SoundingTables->Count(), 2);

    // A pipe without category lands in category 1.
    TWClass_Table* pipes = object->TABLES_TableNeeded(uint16_t(6));
    AddRecord(*pipes, {u"42"_s, u"1"_s, QString(), QString(), u"VR"_s});
    object->TTABS_CreateTempTableSet(6, 6, object->CategorieTables, -1);
    // The categories form a fixed set: nine tables exist although there is a single pipe.
    EXPECT_EQ(object->CategorieTables->Count(), 9);
    EXPECT_EQ(object->TABLES_FindTable(u"ABRT0001"_s)->RecordCount(), 1);
}

TEST(BorlexObject, WellVersions)
{
    auto object = Borehole();
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    AddTable(definitions, u"WVTITLE"_s, 26, u"ASBVTI"_s, QString());
    AddTable(definitions, u"WVPIPES"_s, 29, u"ASBVRT"_s, QString());
    definitions.CheckObjectTypeStructures();
    ASSERT_TRUE(object->WELL_HasVersions());
    // The object has no title table for layer versions, which gives -1 and not a first number.
    EXPECT_EQ(object->TTABS_GetNewVersionNumber(vttps_Layer), -1);
    TWClass_Table* titles = object->TABLES_TableNeeded(uint16_t(26));
    EXPECT_EQ(object->TTABS_GetNewVersionNumber(vttps_WellDesign), 1);
    AddRecord(*titles, {u"42"_s, u"1"_s, u"1"_s, u"first"_s});
    AddRecord(*titles, {u"42"_s, u"2"_s, u"4"_s, u"fourth"_s});
    // Versions 1 and 4 exist, and the next is 5: the gap at 2 and 3 is not filled.
    EXPECT_EQ(object->TTABS_GetNewVersionNumber(vttps_WellDesign), 5);
    EXPECT_EQ(object->TTABS_GetFirstVersion(vttps_WellDesign), 1);
    QStringList names;
    object->WELL_AddVersionNames(names);
    EXPECT_EQ(names, (QStringList{u"first [1]"_s, u"fourth [4]"_s}));
    // The search takes the bare name without the number in brackets. An unknown name gives 1 and
    // no error.
    EXPECT_EQ(object->WELL_GetVersionByName(u"fourth"_s), 4);
    EXPECT_EQ(object->WELL_GetVersionByName(u"unknown"_s), 1);

    // The version table has the version number in field 2, which the plain pipe table lacks. From
    // there on the indexes differ by one: the id is field 3 here and field 2 there, the name field
    // 5 here and field 4 there.
    TWClass_Table* versionPipes = object->TABLES_TableNeeded(uint16_t(29));
    AddRecord(*versionPipes, {u"42"_s, u"1"_s, u"1"_s, u"PRJ0010042ROH001"_s, u"1"_s, u"V1"_s});
    AddRecord(*versionPipes, {u"42"_s, u"2"_s, u"4"_s, u"PRJ0010042ROH002"_s, u"2"_s, u"V4"_s});
    object->TTABS_PrepareWELLVersion(4);
    TWClass_Table* pipes = object->TABLES_FindTableByType(6);
    ASSERT_NE(pipes, nullptr);
    ASSERT_EQ(pipes->RecordCount(), 1);
    EXPECT_EQ(pipes->GetRecord(0)->GetValue(2), u"PRJ0010042ROH002"_s);
    EXPECT_EQ(pipes->GetRecord(0)->GetValue(4), u"V4"_s);
    EXPECT_EQ(pipes->GetRecord(0)->RecordID, 2);
    // The pipe of version 4 has category 2 and so lands in the second category table.
    EXPECT_EQ(object->TABLES_FindTable(u"ABRT0002"_s)->RecordCount(), 1);

    // The edit goes back into version 4 only.
    pipes->GetRecord(0)->SetValue(4, u"V4b"_s);
    pipes->GetRecord(0)->SetRecordState(trst_update);
    object->TTABS_UpdateDataFromTempVersion(4, 6);
    ASSERT_EQ(versionPipes->RecordCount(), 2);
    // The record is still at index 1 and the count is still two, so the existing record was
    // changed in place.
    const TWClass_Record* written = versionPipes->GetRecord(1);
    EXPECT_EQ(written->GetValue(2), u"4"_s);
    EXPECT_EQ(written->GetValue(5), u"V4b"_s);
    EXPECT_EQ(versionPipes->GetRecord(0)->GetValue(5), u"V1"_s);
    EXPECT_TRUE(versionPipes->TableData()->WasUpdateC);

    // Another version shown in between; the current one comes back.
    object->WELL_SaveCurentVersion();
    EXPECT_EQ(object->TABLES_FindTableByType(6), nullptr);
    object->TTABS_PrepareWELLVersion(1);
    EXPECT_EQ(object->TABLES_FindTableByType(6)->GetRecord(0)->GetValue(4), u"V1"_s);
    object->WELL_RestoreCurentVersion();
    // The same table instance is back, not one rebuilt from the version data, and the saved set
    // has been released.
    EXPECT_EQ(object->TABLES_FindTableByType(6), pipes);
    EXPECT_EQ(object->TABLES_FindTable(u"ABRT0002"_s)->RecordCount(), 1);
    EXPECT_EQ(object->SavedWellTables, nullptr);

    // Deleting a well version removes its title only.
    EXPECT_EQ(object->TTABS_DeleteVersion(vttps_WellDesign, 1), -1);
    EXPECT_EQ(titles->RecordCount(), 1);
    EXPECT_EQ(object->TTABS_GetFirstVersion(vttps_WellDesign), 4);
}

TEST(BorlexObject, DeletingALayerVersionRemovesItsLayers)
{
    auto object = Borehole();
    AddTable(*object->ObjectTypeDefinitions(), u"SVTITLE"_s, 18, u"LOCSVZN"_s, QString());
    AddTable(*object->ObjectTypeDefinitions(), u"SVLAYER"_s, 19, u"LOCDEPTV"_s, QString());
    object->ObjectTypeDefinitions()->CheckObjectTypeStructures();
    TWClass_Table* titles = object->TABLES_TableNeeded(uint16_t(18));
    AddRecord(*titles, {u"42"_s, u"1"_s, u"2"_s});
    AddRecord(*titles, {u"42"_s, u"2"_s, u"5"_s});
    TWClass_Table* layers = object->TABLES_TableNeeded(uint16_t(19));
    // Field 2 holds the version number, which ties a layer to its title.
    AddRecord(*layers, {u"42"_s, QString(), u"2"_s, u"1.0"_s});
    AddRecord(*layers, {u"42"_s, QString(), u"5"_s, u"2.0"_s});
    object->TTABS_CreateTempTableSet(18, 19, object->LayerVersionTables, 2);
    ASSERT_NE(object->TABLES_FindTable(u"SV_V0002"_s), nullptr);
    // The result 5 is the version left over. Title, layers and temporary table of version 2 go
    // together, while those of version 5 stay.
    EXPECT_EQ(object->TTABS_DeleteVersion(vttps_Layer, 2), 5);
    EXPECT_EQ(titles->RecordCount(), 1);
    ASSERT_EQ(layers->RecordCount(), 1);
    EXPECT_EQ(layers->GetRecord(0)->GetValue(2), u"5"_s);
    EXPECT_EQ(object->TABLES_FindTable(u"SV_V0002"_s), nullptr);
    EXPECT_EQ(object->TABLES_FindTable(u"SV_V0005"_s)->RecordCount(), 1);
}

TEST(Invid, PartsAndNumbers)
{
    auto invid = TW_Borlex::CreateRoot<TWClass_Invid>();
    // Without an id the text parts are empty and the location is -1, but there is no such neutral
    // value for the running number, so Nr throws.
    EXPECT_EQ(invid->PrjId(), QString());
    EXPECT_EQ(invid->InvTyp(), QString());
    EXPECT_EQ(invid->Locid(), -1);
    EXPECT_THROW(invid->Nr(), EBorlexError);

    // The sixteen characters split into project PRJ001, location 0042, type PRB and number 007.
    invid->SetInvid(u"PRJ0010042PRB007"_s);
    EXPECT_EQ(invid->PrjId(), u"PRJ001"_s);
    EXPECT_EQ(invid->Locid(), 42);
    EXPECT_EQ(invid->InvTyp(), u"PRB"_s);
    EXPECT_EQ(invid->Nr(), 7);
    // The number is padded to three digits, which keeps the id at its length.
    invid->SetNr(5);
    EXPECT_EQ(invid->Invid(), u"PRJ0010042PRB005"_s);
    // A negative number is ignored without an error.
    invid->SetNr(-1);
    EXPECT_EQ(invid->Invid(), u"PRJ0010042PRB005"_s);
    // 1000 would need a fourth digit. It is refused, and the id stays as it was.
    EXPECT_EQ(ErrorNumberOf([&] { invid->SetNr(1000); }), 9900);
    EXPECT_EQ(invid->Invid(), u"PRJ0010042PRB005"_s);
    EXPECT_TRUE(invid->HasSameInvTyp(u"PRB"_s));

    // One character short: the type code is not read from an incomplete id, although the letters
    // PRB are there.
    invid->SetInvid(u"PRJ0010042PRB00"_s);
    EXPECT_EQ(invid->InvTyp(), QString());
    EXPECT_TRUE(invid->HasSameInvTyp(QString()));

    // Right in length, but location and number are not numeric. The location turns into -1, the
    // number throws, and the quote in the project id is doubled so that it does not end the SQL
    // text.
    invid->SetInvid(u"O'B001ABCDPRBX1Z"_s);
    EXPECT_EQ(invid->Locid(), -1);
    EXPECT_EQ(invid->GetClauselPrjIDLocId(), u"PRJ_ID = 'O''B001' AND LOCID = -1"_s);
    EXPECT_THROW(invid->Nr(), EBorlexError);
}

} // namespace BorlexObjectTest
