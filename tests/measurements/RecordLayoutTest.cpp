/*
 * Checks how a measurement data type lays out its record: reserved fields at indexes 0 to 7,
 * parameters from 8 on in group order, and which of them the field lists, tables and grids take
 * up. The cases form a table of a name, a descriptor, option bits and a check function. One
 * parameterised test builds a new data type with two groups of three parameters for the chosen
 * case and hands it to the check. A check may therefore change its data type freely, but must
 * leave the system structures as they are, since these are shared between cases.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace RecordLayoutTest {

// Valid for 0 to 31. The unsigned literal keeps bit 31 well defined; Bit(18), for example, is
// 262144.
constexpr uint32_t Bit(int n)
{
    return 1u << n;
}

// Keeps the order of the definitions, so comparing the result tests positions as well as names.
QStringList NamesOf(const TWClass_FieldDefs& fields)
{
    QStringList names;
    for (qsizetype i = 0; i < fields.Count(); ++i)
        names.append(fields.FieldDef(i)->Field_Name());
    return names;
}

QStringList FieldList(const TWClass_MeasurementDataType& dataType, TDataTypeFieldListType listType)
{
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // This entry is in the list before the call. It would turn up in front of the expected names
    // if the method appended instead of starting afresh.
    fields->AddTextFieldDef(u"LEFTOVER"_s, 10, QString());
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, listType);
    return NamesOf(*fields);
}

qsizetype TableFieldCount(const TWClass_MeasurementDataType& dataType, TDataTypeTableType tableType)
{
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(tableType, *fields);
    return fields->Count();
}

// In the grid checks below the ids are record indexes, so 4 means SMPDATE and 8 the first
// parameter.
std::vector<uint32_t> IdsOf(const TWClass_IDList& list)
{
    std::vector<uint32_t> ids;
    for (qsizetype i = 0; i < list.Count(); ++i)
        ids.push_back(list.GetID(i));
    return ids;
}

// The identification columns in front of a grid that shows the parameter 8.
std::vector<uint32_t> IdentColumns(const TWClass_MeasurementDataType& dataType, bool showINVID)
{
    auto ids = TW_Borlex::CreateRoot<TWClass_IDList>();
    // Index 8 is the first parameter (A1), so in the result whatever stands before the 8 was put
    // there by the call.
    ids->AddID(8);
    dataType.EDIT_CheckAddIdentFields(*ids, showINVID);
    return IdsOf(*ids);
}

// A data type with two groups of three parameters each: A1 A2 A3 (group A), B1 B2 B3 (group B).
struct TLayoutCase
{
    const char* Name;
    const char16_t* Descriptor;
    // Handed over when the data type is created, before its groups and parameters exist.
    uint32_t Options;
    // Receives the data type by a non-const reference after it has been filled, so a check can set
    // defaults, flags or further parameters on it.
    std::function<void(TWClass_MeasurementDataType&)> Check;
};

// Returns the shared definition itself. Comparing a lookup result with this pointer thus shows
// that no copy was handed out. The structure must exist, because it is used without a test.
const TWClass_FieldDef* SystemField(const QString& structure, const QString& name)
{
    return SystemStructures().GetSystemStructure(structure)->FieldDefs()->FindFieldDef(name);
}

// Built on the first call and kept, so the suite's size and its test read the same vector. Cases
// are addressed by position: inserting one in the middle renumbers those behind it.
const std::vector<TLayoutCase>& LayoutCases()
{
    static const std::vector<TLayoutCase> cases = {
        {"reserved names ignore case", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             // Reserved positions are those of the complete list: INVID 0, INVTYPE 1, SMPID 2,
             // SMPNAME 3, SMPDATE 4, SMPTIME 5, PARSMPID 6, BORLEXGUID 7.
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"smpdate"_s), 4);
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"INVID"_s), 0);
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"BorlexGuid"_s), 7);
             int32_t index = -1;
             const TWClass_FieldDef* field = d.FIELDDEFS_DATTYPE_FindFieldDef(u"PARSMPID"_s, index);
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"PARSMPID"_s), 6);
             EXPECT_EQ(index, 6);
             // Reserved fields come from more than one system structure: PARSMPID from MESREGEXT,
             // SMPNAME below from DATTABS.
             EXPECT_EQ(field, SystemField(u"MESREGEXT"_s, u"PARSMPID"_s));
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldDef(u"smpname"_s),
                       SystemField(u"DATTABS"_s, u"SMPNAME"_s));
             // The index still holds 6 from the lookup before. A failed lookup must set it back to
             // -1, or a caller would go on with the old position.
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldDef(u"NONE"_s, index), nullptr);
             EXPECT_EQ(index, -1);
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"NONE"_s), -1);
         }},
        {"parameters in group order from 8", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             // With three parameters in group A, B1 is at 8 + 3 = 11 and B3, the last, at 13. The
             // lookup by index covers parameters alone, so both 14 and the reserved 7 give null.
             EXPECT_EQ(d.MESPARAM_DATATYPE_ParameterStart(), 8);
             EXPECT_EQ(d.INFO_FieldCount(), 6);
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"a1"_s), 8);
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"B1"_s), 11);
             EXPECT_EQ(d.MESPARAM_DATTYPE_FindFieldDefByIndex(11)->Field_Name(), u"B1"_s);
             EXPECT_EQ(d.MESPARAM_DATTYPE_FindFieldDefByIndex(13)->Field_Name(), u"B3"_s);
             EXPECT_EQ(d.MESPARAM_DATTYPE_FindFieldDefByIndex(14), nullptr);
             EXPECT_EQ(d.MESPARAM_DATTYPE_FindFieldDefByIndex(7), nullptr);
             int32_t index = -1;
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldDef(u"B2"_s, index)->Field_Name(), u"B2"_s);
             EXPECT_EQ(index, 12);
         }},
        {"a parameter named like a reserved field is found as the reserved one", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             // By its place as a fourth parameter in the second group it would have index 14. The
             // result 3 shows that reserved names are matched first.
             AddParameter(*d.MeasurementParameterGroups()->Group(1), u"SMPNAME"_s, 0, u"C"_s);
             EXPECT_EQ(d.FIELDDEFS_DATTYPE_FindFieldIndex(u"SMPNAME"_s), 3);
         }},
        {"complete, database and parameter lists", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             const QStringList parameters{u"A1"_s, u"A2"_s, u"A3"_s, u"B1"_s, u"B2"_s, u"B3"_s};
             EXPECT_EQ(FieldList(d, dtfltp_CompleteTable),
                       (QStringList{u"INVID"_s, u"INVTYPE"_s, u"SMPID"_s, u"SMPNAME"_s, u"SMPDATE"_s,
                                    u"SMPTIME"_s, u"PARSMPID"_s, u"BORLEXGUID"_s} +
                        parameters));
             // Without PARSMPID and BORLEXGUID the parameters move up by two: A1 is at position 6
             // here, not at its record index 8. Positions in this list must not be used as record
             // indexes.
             EXPECT_EQ(FieldList(d, dtfltp_DatabaseTable),
                       (QStringList{u"INVID"_s, u"INVTYPE"_s, u"SMPID"_s, u"SMPNAME"_s, u"SMPDATE"_s,
                                    u"SMPTIME"_s} +
                        parameters));
             EXPECT_EQ(FieldList(d, dtfltp_ParametersOnly), parameters);
             auto tab01 = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
             d.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_tab01, *tab01);
             EXPECT_EQ(NamesOf(*tab01), FieldList(d, dtfltp_DatabaseTable));
         }},
        {"the user-parameter filter: with date and time, without name", u"CHE", Bit(6),
         [](TWClass_MeasurementDataType& d) {
             // Finding A1 in third place proves that no other field stands between the sample
             // fields and the parameters. Bit 6 takes out the name; the key fields are absent from
             // this list.
             EXPECT_EQ(FieldList(d, dtfltp_UserParameters).mid(0, 3),
                       (QStringList{u"SMPDATE"_s, u"SMPTIME"_s, u"A1"_s}));
         }},
        {"the user-parameter filter: with name and date, without time", u"CHE", Bit(10),
         [](TWClass_MeasurementDataType& d) {
             EXPECT_EQ(FieldList(d, dtfltp_UserParameters).mid(0, 3),
                       (QStringList{u"SMPNAME"_s, u"SMPDATE"_s, u"A1"_s}));
         }},
        {"the user-parameter filter: without date leaves out the time too", u"CHE", Bit(5),
         [](TWClass_MeasurementDataType& d) {
             // Bit 10, which takes out the time in the case above, is not set here. SMPTIME still
             // goes, because it is not listed without its date.
             EXPECT_EQ(FieldList(d, dtfltp_UserParameters).mid(0, 2), (QStringList{u"SMPNAME"_s, u"A1"_s}));
         }},
        {"a time stamp turns the copies of SMPDATE, never the definitions", u"CHE", Bit(18),
         [](TWClass_MeasurementDataType& d) {
             // The list of parameters alone is not among these, as it has no SMPDATE to look at.
             for (TDataTypeFieldListType type :
                  {dtfltp_CompleteTable, dtfltp_DatabaseTable, dtfltp_UserParameters}) {
                 auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
                 d.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, type);
                 EXPECT_TRUE(fields->FindFieldDef(u"SMPDATE"_s)->IsTimeStampField());
             }
             // The conversion has to happen on copies. The definition found here is shared, so
             // changing it would turn the date into a time stamp for other data types as well.
             EXPECT_TRUE(d.FIELDDEFS_DATTYPE_FindFieldDef(u"SMPDATE"_s)->IsDateField());
             EXPECT_TRUE(SystemField(u"DATTABS"_s, u"SMPDATE"_s)->IsDateField());
         }},
        {"34 value, 16 text and 5 date fields with bits 11, 14 and 16", u"CHE", Bit(11) | Bit(14) | Bit(16),
         [](TWClass_MeasurementDataType& d) {
             // Compared with the next case, which has no option bits, the three bits raise the
             // value table from 11 to 34 fields and the text table from 5 to 16.
             EXPECT_EQ(TableFieldCount(d, dttt_val), 34);
             EXPECT_EQ(TableFieldCount(d, dttt_txt), 16);
             EXPECT_EQ(TableFieldCount(d, dttt_dat), 5);
             auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
             d.FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(dttt_val, *fields);
             // Index 11 is the first one beyond the 11 fields, 0 to 10, that the value table has
             // without option bits.
             EXPECT_EQ(fields->GetFieldName(11), u"MESLABORAT"_s);
             EXPECT_EQ(fields->GetFieldName(23), u"MESCOND"_s);
             EXPECT_EQ(fields->GetFieldName(30), u"QUALI_FLAG"_s);
             EXPECT_TRUE(fields->FindFieldDef(u"MESCREADAT"_s)->IsTimeStampField());
             EXPECT_TRUE(fields->FindFieldDef(u"MESCONFIDE"_s)->IsDouble());
             EXPECT_EQ(fields->FindFieldDef(u"QUALI_TEXT"_s)->Field_Len(), 250);
         }},
        {"value and text tables without option bits", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             EXPECT_EQ(TableFieldCount(d, dttt_val), 11);
             EXPECT_EQ(TableFieldCount(d, dttt_txt), 5);
         }},
        {"identification fields first", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             // The flag decides on column 0 alone; name, date and time (3, 4, 5) come in both
             // calls. The 8 was in the list before and stays last.
             EXPECT_EQ(IdentColumns(d, true), (std::vector<uint32_t>{0, 3, 4, 5, 8}));
             EXPECT_EQ(IdentColumns(d, false), (std::vector<uint32_t>{3, 4, 5, 8}));
             // The value matches the record index of the last identification column and not their
             // number: 5 for SMPTIME here, 4 for SMPDATE in the next case.
             EXPECT_EQ(d.EDIT_GetFixedCol(), 5);
         }},
        {"a time stamp shows no time column", u"CHE", Bit(18),
         [](TWClass_MeasurementDataType& d) {
             // Bit 18 puts the time into SMPDATE, so column 5 is left out although bit 10 is not
             // set.
             EXPECT_EQ(IdentColumns(d, true), (std::vector<uint32_t>{0, 3, 4, 8}));
             EXPECT_EQ(d.EDIT_GetFixedCol(), 4);
         }},
        {"without date and name only INVID", u"CHE", Bit(5) | Bit(6),
         [](TWClass_MeasurementDataType& d) {
             // Bit 6 takes out the name, and bit 5 the date and with it the time, so three columns
             // go with two bits.
             EXPECT_EQ(IdentColumns(d, true), (std::vector<uint32_t>{0, 8}));
         }},
        {"no SMPNAME for geotechnical types", u"L07", 0,
         [](TWClass_MeasurementDataType& d) {
             // No option bit is set, so the missing column 3 comes from the descriptor alone.
             EXPECT_EQ(IdentColumns(d, true), (std::vector<uint32_t>{0, 4, 5, 8}));
             auto table = TW_Borlex::CreateRoot<TWClass_TableStructure>();
             d.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->FieldDefs(), dtfltp_CompleteTable);
             auto ids = TW_Borlex::CreateRoot<TWClass_IDList>();
             // The table must have its fields before this call, which is why the complete list is
             // filled in first.
             d.EDIT_PrepareSubDataTypeFields(*table, *ids);
             EXPECT_EQ(IdsOf(*ids), (std::vector<uint32_t>{4, 5, 8, 9, 10, 11, 12, 13}));
         }},
        {"a sub data type's grid leaves out the keys", u"CHE", Bit(10),
         [](TWClass_MeasurementDataType& d) {
             auto table = TW_Borlex::CreateRoot<TWClass_TableStructure>();
             d.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->FieldDefs(), dtfltp_CompleteTable);
             auto ids = TW_Borlex::CreateRoot<TWClass_IDList>();
             d.EDIT_PrepareSubDataTypeFields(*table, *ids);
             // The fields 0 to 2, 6 and 7 are left out, and bit 10 removes the time at 5. Name,
             // date and the six parameters remain.
             EXPECT_EQ(IdsOf(*ids), (std::vector<uint32_t>{3, 4, 8, 9, 10, 11, 12, 13}));
         }},
        {"grid fields of one group leave out the reserved fields", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             const TBorlexStringList names(QStringList{u"SMPDATE"_s, u"B2"_s, u"A1"_s, u"NONE"_s});
             auto all = TW_Borlex::CreateRoot<TWClass_IDList>();
             d.MESPARAM_DATTYPE_BuildGridFields(names, *all, QString());
             // The ids follow the order of the names asked for, not the record: SMPDATE 4, B2 12,
             // A1 8. The unknown name is skipped without leaving a gap.
             EXPECT_EQ(IdsOf(*all), (std::vector<uint32_t>{4, 12, 8}));
             auto group = TW_Borlex::CreateRoot<TWClass_IDList>();
             // The group name is matched without regard to case. SMPDATE belongs to no group and
             // drops out together with A1 from the other group.
             d.MESPARAM_DATTYPE_BuildGridFields(names, *group, u"b"_s);
             EXPECT_EQ(IdsOf(*group), (std::vector<uint32_t>{12}));
         }},
        {"record defaults leave parameters that take the last value", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             // A1 gets a plain default, A2 a default plus the last-value flag, and A3 none, so the
             // three parameters take three different paths.
             d.MESPARAM_DATTYPE_FindFieldDef(u"A1"_s)->SetField_Def(u"7"_s);
             TWClass_FieldDef* last = d.MESPARAM_DATTYPE_FindFieldDef(u"A2"_s);
             last->SetField_Def(u"5"_s);
             last->SetMesParamLastValueDefault(true);
             auto table = TW_Borlex::CreateRoot<TWClass_Table>();
             d.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                      dtfltp_CompleteTable);
             TWClass_Record* record = table->AppendRecord();
             record->SetValue(8, u"1"_s);
             record->SetValue(9, u"2"_s);
             record->SetValue(10, u"3"_s);
             record->SetValue(3, u"name"_s);
             // Values already in the record are overwritten: A1 goes from 1 to its default 7, and
             // A3, having no default, from 3 to empty. A2 keeps its 2 and does not take the 5.
             // SMPNAME is no parameter and is left alone. The call therefore belongs before the
             // input of values, not after it.
             d.EDIT_SetRecordDefaults(*record);
             EXPECT_EQ(record->GetValue(8), u"7"_s);
             EXPECT_EQ(record->GetValue(9), u"2"_s);
             EXPECT_EQ(record->GetValue(10), QString());
             EXPECT_EQ(record->GetValue(3), u"name"_s);
         }},
        {"parameter ids map to record indexes", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             // Ids are given out from 1, so B1 had 4. With id 0 it gets no entry, which leaves
             // five, sorted by id: the first is 1 at index 8, the last 6 at index 13.
             d.MESPARAM_DATTYPE_FindFieldDef(u"B1"_s)->SetParam_ID(0);
             TBorlexSortedIDIndexCollection map(false);
             d.FIELDDEFS_GetParamIDMap(map);
             ASSERT_EQ(map.Count(), 5);
             EXPECT_EQ(map.At(0)->ID, 1);
             EXPECT_EQ(map.At(0)->Index, 8);
             EXPECT_EQ(map.At(4)->ID, 6);
             EXPECT_EQ(map.At(4)->Index, 13);
         }},
        {"the offset field", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             EXPECT_FALSE(d.MESPARAM_DATTYPE_HasOffsetField());
             EXPECT_EQ(d.MESPARAM_DATTYPE_GetOffsetFieldIndex(), -1);
             d.MESPARAM_DATTYPE_FindFieldDef(u"B3"_s)->SetIsMesParamOffset(true);
             // Marked after B3 but found before it, since the search goes by parameter order and
             // not by the order of marking. A2 is at 8 + 1 = 9.
             d.MESPARAM_DATTYPE_FindFieldDef(u"A2"_s)->SetIsMesParamOffset(true);
             EXPECT_EQ(d.MESPARAM_DATTYPE_GetOffsetFieldName(), u"A2"_s);
             EXPECT_EQ(d.MESPARAM_DATTYPE_GetOffsetFieldIndex(), 9);
         }},
        {"a sample time stamp goes into SMPDATE alone only with bit 18", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             double stamp = 0;
             ASSERT_TRUE(Ext_EncodeDateTime(2024, 3, 5, 14, 30, 0, 0, stamp));
             auto table = TW_Borlex::CreateRoot<TWClass_Table>();
             d.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                      dtfltp_CompleteTable);
             TWClass_Record* record = table->AppendRecord();
             d.EDIT_SetRecordTimeStamp(*record, stamp);
             // Without the option the stamp is split: the time goes as text into field 5, and
             // field 4 does not hold the full stamp.
             EXPECT_EQ(record->GetValue(5), u"14:30"_s);
             EXPECT_NE(record->GetValue(4), Ext_DateTimeToStrMs(stamp));
             // The table was laid out before this change, so the next call goes by the data type's
             // option at that moment and not by the fields of the table.
             d.SetOption(TWClass_MeasurementDataType::dtopt_UseTimpStamp, true);
             record->SetValue(5, u"old"_s);
             d.EDIT_SetRecordTimeStamp(*record, stamp);
             EXPECT_EQ(record->GetValue(4), Ext_DateTimeToStrMs(stamp));
             // With the full stamp in SMPDATE the time field is not written, and not cleared
             // either, so its earlier content stays.
             EXPECT_EQ(record->GetValue(5), u"old"_s);
         }},
        {"named parameters in parameter order", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
             const TBorlexStringList names(QStringList{u"B2"_s, u"SMPDATE"_s, u"A1"_s, u"NONE"_s});
             // The result is the number of parameters found. The reserved SMPDATE and the unknown
             // name do not count, and the order is that of the data type, unlike in
             // MESPARAM_DATTYPE_BuildGridFields, which keeps the order asked for.
             EXPECT_EQ(d.MESPARAM_DATATYPE_FieldDefsByFieldList(*fields, names), 2);
             EXPECT_EQ(NamesOf(*fields), (QStringList{u"A1"_s, u"B2"_s}));
         }},
        {"INVID without a registered dictionary", u"CHE", Bit(10),
         [](TWClass_MeasurementDataType& d) {
             for (bool readOnly : {false, true}) {
                 SCOPED_TRACE(readOnly);
                 // Each round needs a new table, because the call changes its field definitions
                 // and marks from the first round would still be there in the second.
                 auto table = TW_Borlex::CreateRoot<TWClass_TableStructure>();
                 d.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->FieldDefs(), dtfltp_CompleteTable);
                 d.EDIT_PrepareINVIDField(*table, u"POINTS"_s, readOnly);
                 const TWClass_FieldDef* invid = table->FieldDefs()->FieldDef(0);
                 EXPECT_EQ(invid->Field_Dic(), u"POINTS"_s);
                 EXPECT_TRUE(invid->DictionaryDropDown());
                 EXPECT_TRUE(invid->IsRequired());
                 EXPECT_TRUE(invid->DictionaryCodeToDB());
                 EXPECT_EQ(invid->IsReadOnly(), readOnly);
                 // Without time the sample date is the last fixed column, unless INVID is read-only.
                 EXPECT_EQ(invid->IsLastFixedCol(), readOnly);
                 EXPECT_EQ(table->FieldDefs()->FieldDef(4)->IsLastFixedCol(), !readOnly);
             }
             // The system structures are not changed.
             EXPECT_TRUE(SystemField(u"DATTABS"_s, u"INVID"_s)->Field_Dic().isEmpty());
         }},
        {"field names with the sample header", u"CHE", 0,
         [](TWClass_MeasurementDataType& d) {
             TBorlexStringList list;
             d.FIELDDEFS_GetFieldNames(list, TLTO_BuildFieldListOption::lbtvo_AddMesswerteHeader |
                                                 TLTO_BuildFieldListOption::lbtvo_FieldNames);
             EXPECT_EQ(list.ToQStringList(), (QStringList{u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"A1"_s,
                                                          u"A2"_s, u"A3"_s, u"B1"_s, u"B2"_s, u"B3"_s}));
             // The header puts three sample fields in front, so A1 is at index 3. A parameter's
             // entry carries its definition as the object.
             EXPECT_EQ(list.Objects(3), d.MESPARAM_DATTYPE_FindFieldDef(u"A1"_s));
             // The list still has nine entries from the call before. A count of 6 shows that it is
             // emptied first and that without the option the sample fields are left out.
             d.FIELDDEFS_GetFieldNames(list, {});
             EXPECT_EQ(list.Count(), 6);
         }},
    };
    return cases;
}

// The parameter is a position in the case table, not the case itself.
class RecordLayout : public ::testing::TestWithParam<size_t>
{
};

TEST_P(RecordLayout, Case)
{
    const TLayoutCase& layoutCase = LayoutCases().at(GetParam());
    SCOPED_TRACE(layoutCase.Name);
    // This root holds the data type, so it has to live until the check has returned.
    auto list = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    TWClass_MeasurementDataType* dataType =
        AddDataType(*list, QString::fromUtf16(layoutCase.Descriptor), u"Layout"_s, layoutCase.Options);
    // Raised before use and carried on across both groups, so A1 gets id 1 and B3 id 6. The id
    // plus 7 is then the record index, which the id map case relies on.
    uint32_t id = 0;
    for (const QString& group : {u"A"_s, u"B"_s}) {
        TWClass_MeasurementParameterGroup* parameters = AddGroup(*dataType, group);
        for (int i = 1; i <= 3; ++i)
            AddParameter(*parameters, group + QString::number(i), ++id);
    }
    layoutCase.Check(*dataType);
}

// The end of the range is exclusive, so the last position is the size minus one.
INSTANTIATE_TEST_SUITE_P(Cases, RecordLayout, ::testing::Range<size_t>(0, LayoutCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // Test names may hold no spaces or punctuation, so the position is
                             // used here and the readable name is shown by the trace when a case
                             // fails.
                             return "Case" + std::to_string(info.param);
                         });

} // namespace RecordLayoutTest
