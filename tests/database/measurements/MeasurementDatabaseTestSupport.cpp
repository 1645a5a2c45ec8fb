/*
 * Builds measurement descriptions, data types and samples in memory, puts them into a test
 * database and turns stored contents into plain texts for comparison. A test usually starts with
 * PrepareDatabase, makes a data type from a NewDescription, adds it, and works from then on with
 * the object that DatabaseDataType finds in the database's own description. Samples go through a
 * table from NewSampleTable, whose field order AddSample and SampleTexts rely on. Investigation
 * type 0, created by NewDescription, is where new data types get listed.
 */
#include "MeasurementDatabaseTestSupport.h"

#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TW_DatabaseTrace.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace MeasurementDatabaseTestSupport {

namespace {

void AddParameters(TWClass_MeasurementDataType& dataType, const QStringList& parameters)
{
    // Without parameters no group is made, so the data type does not end up with an empty one.
    if (parameters.isEmpty())
        return;
    auto* group =
        dataType.MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->SetDisplayNameCLDefault(u"Group 1"_s);
    group->SetIsVisible(true);
    uint32_t id = 0;
    for (const QString& parameter : parameters) {
        // "T1:C" gives the name T1 and the type C; "P1" has no colon and becomes a number, type N.
        const QString name = parameter.section(u':', 0, 0);
        const QString type = parameter.contains(u':') ? parameter.section(u':', 1, 1) : u"N"_s;
        TWClass_FieldDefs* fields = group->ParamDefs();
        // The position is the field count before the call plus one, so the first field gets 1. The
        // closing arguments depend on the type: 2 and 20 for numbers, 0 and 10 for dates, 0 and 40
        // for the others.
        TWClass_FieldDef* field =
            fields->AddField(name, type, 0, QString(), QString(), QString(), u"G1"_s, QString(), name, 0,
                             static_cast<uint16_t>(fields->Count() + 1), type == u"N"_s ? 2 : 0,
                             type == u"N"_s ? 20 : (type == u"D"_s ? 10 : 40));
        // The ids run from 1 within one call. A second call for the same data type would hand out
        // the same ids again.
        field->SetParam_ID(++id);
    }
}

} // namespace

std::unique_ptr<TWClass_MeasurementDescription> NewDescription()
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    // Has to be the first investigation type, since AddDataType and AddSubDataType address it by
    // index 0.
    auto* invType = description->InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(u"GWM"_s);
    invType->SetDisplayNameCLDefault(u"Measuring points"_s);
    invType->SetOptions(1);
    return description;
}

TWClass_MeasurementDataType* AddDataType(TWClass_MeasurementDescription& description,
                                         const QString& descriptor, uint32_t options,
                                         const QStringList& parameters)
{
    auto* dataType = description.DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
    dataType->SetOptions(options);
    AddParameters(*dataType, parameters);
    // Enters the descriptor with the investigation type as well; the description must therefore
    // come from NewDescription or have an investigation type of its own.
    description.InvTypes()->InvType(0)->DataTypes()->AddString(descriptor);
    return dataType;
}

TWClass_MeasurementDataType* AddSubDataType(TWClass_MeasurementDataType& master, const QString& descriptor,
                                            const QStringList& parameters)
{
    TWClass_MeasurementDataTypeGroups* groups = master.MeasurementDataTypeGroups();
    // The first sub data type creates the group, later ones join it. Two calls for the same master
    // thus give one group with two data types.
    TWClass_MeasurementDataTypeGroup* group =
        groups->Count() > 0 ? groups->Group(0)
                            : groups->AddClassToCollection<TWClass_MeasurementDataTypeGroup>();
    group->SetName(u"Details"_s);
    auto* dataType = group->MeasurementDataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
    // Takes over the OptLDM bit alone, so that master and sub data type use the same table model.
    // A master with OptLDM and OptTimeStamp gives a sub data type with just OptLDM.
    dataType->SetOptions(master.Options() & OptLDM);
    AddParameters(*dataType, parameters);
    // The master must already belong to a description, because the listing is made there.
    TWClass_MeasurementDescription* description = master.HoldingDescription();
    description->InvTypes()->InvType(0)->DataTypes()->AddString(descriptor);
    return dataType;
}

void PrepareDatabase(TPJO_Database& database)
{
    // The system tables come first, because loading the system data reads from them.
    database.TABLES_UniquePrepareDatabase();
    database.MEASUREMENTS_LoadSystemData();
}

TWClass_MeasurementDataType* DatabaseDataType(TPJO_Database& database, const QString& descriptor)
{
    TWClass_MeasurementDescription* description = database.MEASUREMENTS_Description();
    // Searches sub data types as well as roots. The pointer is null both when the database has no
    // description and when the descriptor is unknown.
    return description ? description->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr;
}

TWClass_MeasurementDataType* AddDatabaseDataType(TPJO_Database& database, const QString& descriptor,
                                                 uint32_t options, const QStringList& parameters)
{
    // This description ends with the function. The result is therefore looked up in the database
    // and not taken from AddDataType, whose pointer would be dangling after the return.
    auto description = NewDescription();
    AddDataType(*description, descriptor, options, parameters);
    if (!database.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(descriptor), {},
                                                nullptr, {}))
        return nullptr;
    return DatabaseDataType(database, descriptor);
}

std::unique_ptr<TWClass_Table> NewSampleTable(const TWClass_MeasurementDataType& dataType)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // Fills the empty structure with the complete field layout. AddSample writes by field number
    // and needs this order: 0 INVID, 2 sample number, 3 name, 4 date.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    return table;
}

TWClass_Record* AddSample(TWClass_Table& table, const QString& invid, const QString& name,
                          const QString& date, const QList<std::pair<QString, QString>>& values)
{
    TWClass_Record* record = table.AppendRecord();
    record->SetValue(0, invid);
    // Characters 11 to 13 of the INVID are the investigation type: "ABC1230001GWM001" gives "GWM".
    // Field 2, the sample number, is left empty here.
    record->SetValue(1, invid.mid(10, 3));
    record->SetValue(3, name);
    record->SetValue(4, date);
    // Parameters that are not listed stay empty, which is how tests get missing values.
    for (const auto& [field, value] : values)
        record->SetValue(field, value);
    // Handed back so that a caller can fill further fields, for example the time in field 5 or a
    // comment on a value.
    return record;
}

QStringList SampleTexts(const TWClass_Table& table, const QStringList& parameters)
{
    QStringList texts;
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        const TWClass_Record* record = table.GetRecord(i);
        // Skips field 1, whose text is already contained in the INVID.
        QStringList parts{record->GetValue(0), record->GetValue(2), record->GetValue(3)};
        for (const QString& parameter : parameters)
            parts.append(record->GetValue(parameter));
        texts.append(parts.join(u'|'));
    }
    return texts;
}

QStringList QueryRows(TPJO_Database& database, const QString& sql, int columns)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The new table has no fields yet; the option lets the structure grow to fit the query's
    // result.
    database.ReadUnstructuredTableData(sql, *table, TReadTableContentOption::rtcoo_ExpandStructure);
    QStringList rows;
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        QStringList parts;
        // The number of columns has to match the select list. Rows keep the order of the query, so
        // a comparison with a fixed list needs an ORDER BY.
        for (int c = 0; c < columns; ++c)
            parts.append(table->GetRecord(i)->GetValue(c));
        rows.append(parts.join(u'|'));
    }
    return rows;
}

QStringList TraceStatements(const QStringList& firstWords)
{
    QStringList statements;
    const QStringList* lines = DatabaseTraceLines();
    // Without a collected trace the result is empty, the same as for a trace with no matching
    // statement.
    if (!lines)
        return statements;
    static const QRegularExpression blanks(u"\\s+"_s);
    for (const QString& line : *lines) {
        QString text = line.trimmed();
        // Identifier quotes differ between the backends, double quotes here and backticks in
        // MariaDB, so both are removed to let one expected text serve them all.
        text.remove(u'"').remove(u'`');
        // Upper case also applies to literals inside the statement, so expected texts have to be
        // written in upper case throughout.
        text = text.toUpper().replace(blanks, u" "_s);
        for (const QString& word : firstWords) {
            // A plain prefix comparison: "INSERT INTO" works as well as "INSERT". The break keeps
            // a line that fits several words from being listed twice.
            if (text.startsWith(word.toUpper())) {
                statements.append(text);
                break;
            }
        }
    }
    return statements;
}

} // namespace MeasurementDatabaseTestSupport
