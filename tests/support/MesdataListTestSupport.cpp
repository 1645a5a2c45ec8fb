/*
 * Builds measurement descriptions, loaded measurement data and small tables for tests, and turns
 * table content into strings that are easy to compare. A test starts with NewDescription, adds
 * data types and sub data types to it, and then uses AddLoaded or MarkLoaded to fill a list as if
 * the data had been read. The order matters: a data type is listed only at the investigation types
 * present when it is added, and a sub data type needs a master that already belongs to a
 * description.
 */
#include "MesdataListTestSupport.h"

#include "foundation/model/TW_StringList.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace MesdataListTestSupport {

namespace {

// Parameter ids of all data types of the tests count up, as a description holds them unique.
uint32_t NextParameterId()
{
    // Counts from 1 for the whole run of the program and is not reset between tests, so a test
    // should not expect particular ids.
    static uint32_t id = 0;
    return ++id;
}

// An entry is a name with an optional kind after a colon. "WL" gives a number, "REMARK:C" a field
// of type C, and "REF:O" a number that is also marked as an offset. Without entries no group is
// made.
void AddParameters(TWClass_MeasurementDataType& dataType, const QStringList& parameters)
{
    if (parameters.isEmpty())
        return;
    auto* group =
        dataType.MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->SetDisplayNameCLDefault(u"Group 1"_s);
    group->SetIsVisible(true);
    for (const QString& parameter : parameters) {
        const QString name = parameter.section(u':', 0, 0);
        const QString kind = parameter.contains(u':') ? parameter.section(u':', 1, 1) : u"N"_s;
        const QString type = kind == u"O"_s ? u"N"_s : kind;
        TWClass_FieldDefs* fields = group->ParamDefs();
        // The position is the number of fields so far plus one, so the parameters are numbered
        // from 1 in the order given.
        TWClass_FieldDef* field = fields->AddField(
            name, type, 0, QString(), QString(), QString(), u"G1"_s, QString(), name, 0,
            static_cast<uint16_t>(fields->Count() + 1), type == u"N"_s ? 2 : 0, type == u"N"_s ? 20 : 40);
        field->SetParam_ID(NextParameterId());
        field->SetIsMesParamOffset(kind == u"O"_s);
    }
}

// Reaches only the investigation types that exist at the time of the call; one added later would
// not list the data type.
void ListEverywhere(TWClass_MeasurementDescription& description, const QString& descriptor)
{
    for (qsizetype i = 0; i < description.InvTypes()->Count(); ++i)
        description.InvTypes()->InvType(i)->DataTypes()->AddString(descriptor);
}

} // namespace

std::unique_ptr<TWClass_MeasurementDescription> NewDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    const struct
    {
        const char16_t* Descriptor;
        uint32_t Options;
    } invTypes[] = {{u"PRB", 2}, {u"FIL", 4}, {u"BOH", 1}};
    // The investigation types come first, because AddDataType and AddSubDataType enter their
    // descriptors into these.
    for (const auto& entry : invTypes) {
        auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
        invType->SetDescriptor(QString::fromUtf16(entry.Descriptor));
        invType->SetDisplayNameCLDefault(QString::fromUtf16(entry.Descriptor));
        invType->SetOptions(entry.Options);
    }
    return description;
}

TWClass_MeasurementDataType* AddDataType(TWClass_MeasurementDescription& description,
                                         const QString& descriptor, const QStringList& parameters,
                                         uint32_t options)
{
    auto* dataType = description.DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
    dataType->SetOptions(options);
    AddParameters(*dataType, parameters);
    ListEverywhere(description, descriptor);
    return dataType;
}

TWClass_MeasurementDataType* AddSubDataType(TWClass_MeasurementDataType& master, const QString& descriptor,
                                            const QStringList& parameters)
{
    TWClass_MeasurementDataTypeGroups* groups = master.MeasurementDataTypeGroups();
    // An existing first group is used again, so several sub data types of one master end up
    // together in a single group.
    TWClass_MeasurementDataTypeGroup* group =
        groups->Count() > 0 ? groups->Group(0)
                            : groups->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
    group->SetName(u"Details"_s);
    auto* dataType = group->MeasurementDataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
    // The options are taken over at this moment; a later change to the master does not reach the
    // sub data type.
    dataType->SetOptions(master.Options());
    AddParameters(*dataType, parameters);
    // The sub data type is entered at the investigation types like a main one. The master must
    // belong to a description, as the result is used without a test.
    ListEverywhere(*master.HoldingDescription(), descriptor);
    return dataType;
}

TWClass_Record* AddLoaded(TWClass_MesdataInvidList& list, const TWClass_MeasurementDataType& dataType,
                          const QString& invid, const QString& name, const QString& date,
                          const QList<std::pair<QString, QString>>& values)
{
    // Requests the entries for the point and the data type instead of adding them blindly, so
    // repeated calls for the same pair can collect their rows in one table.
    TWClass_MesdataDataType* loaded =
        list.NeedInvidMesdataData(invid).MesdataDataTypes()->NeedMesdataDataType(dataType, true);
    loaded->StateLoaded = true;
    TWClass_Record* record = loaded->LoadedDataTypeTable->AppendRecord();
    record->SetValue(0, invid);
    // Takes the three characters from position 10 of the id: "ABCDEFGHIJFIL0001" gives "FIL". An
    // id of ten characters or fewer gives an empty text. Column 2 is not set here.
    record->SetValue(1, invid.mid(10, 3));
    record->SetValue(3, name);
    record->SetValue(4, date);
    // These are set last and by field name, so a test can also replace one of the columns filled
    // above.
    for (const auto& [field, value] : values)
        record->SetValue(field, value);
    return record;
}

// Marks the data type as loaded without adding a row, which lets a test tell "loaded, but nothing
// there" from "not loaded yet".
void MarkLoaded(TWClass_MesdataInvidList& list, const TWClass_MeasurementDataType& dataType,
                const QString& invid)
{
    list.NeedInvidMesdataData(invid).MesdataDataTypes()->NeedMesdataDataType(dataType, true)->StateLoaded =
        true;
}

// Gives one string per record with the values in the order of the requested fields, such as
// "W1|1.5" for two fields. An empty table gives an empty list.
QStringList Rows(const TWClass_Table& table, const QStringList& fields)
{
    QStringList rows;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        QStringList values;
        for (const QString& field : fields)
            values.append(table.GetRecord(r)->GetValue(field));
        rows.append(values.join(u'|'));
    }
    return rows;
}

// Like Rows, but picks the values by column index, for tables whose field names are of no interest
// to the test.
QStringList Columns(const TWClass_Table& table, const QList<int>& columns)
{
    QStringList rows;
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        QStringList values;
        for (const int column : columns)
            values.append(table.GetRecord(r)->GetValue(column));
        rows.append(values.join(u'|'));
    }
    return rows;
}

// Makes the structure only, without records: a count of 3 gives the text fields F0, F1 and F2, and
// a count of 0 none.
std::unique_ptr<TWClass_Table> PointTable(int fieldCount)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (int i = 0; i < fieldCount; ++i)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(u"F"_s + QString::number(i), 254, QString());
    return table;
}

} // namespace MesdataListTestSupport
