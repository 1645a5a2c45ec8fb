/*
 * Sets up the data that the import tests share and turns results into strings that a test can
 * compare. Open prepares a physical database, optionally stores an object and registers the data
 * types built by ImportDescription. StoredRecords and StoreRecords look their data type up in the
 * description of that physical database, so they need a database that Open has returned. NewJob
 * and SourceTable supply the two inputs of an import, while States and ValueOf read the import
 * data the job then holds.
 */
#include "MeasurementImportFixture.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TW_DatabaseTrace.h"

#include <algorithm>

namespace MeasurementImportTest {

namespace {

// Puts all parameters into one visible group, G1. The tuples hold name, type, decimals and length
// in that order, and the name also serves as the field's ninth argument.
TWClass_MeasurementDataType*
AddImportDataType(TWClass_MeasurementDescription& description, const QString& descriptor, uint32_t options,
                  const QList<std::tuple<QString, QString, int, int>>& parameters)
{
    auto* dataType = description.DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>();
    dataType->SetDescriptor(descriptor);
    dataType->SetDisplayNameCLDefault(u"Data type "_s + descriptor);
    dataType->SetOptions(options);
    auto* group =
        dataType->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"G1"_s);
    group->SetDisplayNameCLDefault(u"Group 1"_s);
    group->SetIsVisible(true);
    // IDs restart for each data type and are raised before use: WL, TEMP and REMARK get 1, 2 and
    // 3, and PH in LAB gets 1 again.
    uint32_t id = 0;
    for (const auto& [name, type, decimals, length] : parameters) {
        TWClass_FieldDefs* fields = group->ParamDefs();
        // Count() is read before the call adds the field, so the first parameter passes 1 here,
        // the second 2, in step with the ID set below.
        TWClass_FieldDef* field = fields->AddField(
            name, type, 0, QString(), QString(), QString(), u"G1"_s, QString(), name, 0,
            static_cast<uint16_t>(fields->Count() + 1), static_cast<uint8_t>(decimals), length);
        field->SetParam_ID(++id);
        field->SetMesParamNegativeAllowed(true);
    }
    return dataType;
}

// Links the type to its data types by descriptor text alone, which is why ImportDescription can
// add GWS and LAB after the types that refer to them.
TWClass_MeasurementInvType* AddImportInvType(TWClass_MeasurementDescription& description,
                                             const QString& descriptor, uint32_t registration,
                                             const QStringList& dataTypes)
{
    auto* invType = description.InvTypes()->AddClassToCollection<TWClass_MeasurementInvType>();
    invType->SetDescriptor(descriptor);
    invType->SetDisplayNameCLDefault(descriptor + u" points"_s);
    invType->SetOptions(registration);
    for (const QString& dataType : dataTypes)
        invType->DataTypes()->AddString(dataType);
    return invType;
}

} // namespace

std::unique_ptr<TWClass_MeasurementDescription> ImportDescription(uint32_t gwsOptions)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    // BOH gets an empty list, so no data type is attached to the borehole itself; GWS hangs on FIL
    // and LAB on PRB.
    AddImportInvType(*description, u"BOH"_s, 1, {});
    AddImportInvType(*description, u"FIL"_s, 2, {u"GWS"_s});
    AddImportInvType(*description, u"PRB"_s, 3, {u"LAB"_s});
    AddImportDataType(*description, u"GWS"_s, gwsOptions,
                      {{u"WL"_s, u"N"_s, 2, 10}, {u"TEMP"_s, u"N"_s, 0, 10}, {u"REMARK"_s, u"C"_s, 0, 10}});
    AddImportDataType(*description, u"LAB"_s, 0, {{u"PH"_s, u"N"_s, 1, 10}});
    return description;
}

std::unique_ptr<TWClass_Table> SourceTable(const QStringList& columns, const QList<QStringList>& rows)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& column : columns)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(column, 250, column);
    for (const QStringList& row : rows) {
        TWClass_Record* record = table->AppendRecord();
        // The position in the row is also the field index, so a row must not have more cells than
        // there are columns. A shorter row leaves its last fields as AppendRecord made them.
        for (qsizetype c = 0; c < row.size(); ++c)
            record->SetValue(c, row[c]);
    }
    return table;
}

// Returns null when the connection cannot be opened or a data type is refused;
// OPEN_IMPORT_DATABASE then ends the test with whyNot as the reason.
std::unique_ptr<TWClass_Database> MeasurementImport::Open(QString& whyNot, uint32_t gwsOptions,
                                                          bool withObject, const QString& tablePrefix)
{
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
    TPJO_Database& physical = *database->WDODatabase();
    if (!OpenTestConnection(physical, GetParam(), FDir.path(), whyNot))
        return nullptr;
    // The prefix has to be in place before Prepare, so that this step and all later ones work with
    // the same table set.
    if (!tablePrefix.isEmpty())
        physical.DatabaseDefs().FOneTableSetPrefix = tablePrefix;
    Prepare(physical);
    // The access object lives only in this block and is gone before the measurement data are
    // loaded.
    if (withObject) {
        TObjectDatabaseAccess access(physical);
        StoreNewObject(access);
    }
    physical.MEASUREMENTS_LoadSystemData();
    auto description = ImportDescription(gwsOptions);
    for (const QString& descriptor : {u"GWS"_s, u"LAB"_s}) {
        if (!physical.MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(descriptor), {},
                                                    nullptr, {})) {
            whyNot = u"the data type "_s + descriptor + u" was refused"_s;
            return nullptr;
        }
    }
    return database;
}

// A source row whose column "Point" holds "W1" is assigned to PRJ0010007FIL001. The source table
// therefore needs that column besides the ones named in parameterLinks.
std::unique_ptr<TWClass_GMesImport> MeasurementImport::NewJob(const QStringList& parameterLinks)
{
    auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
    job->ParameterLink()->SetDataTypeDesc(u"GWS"_s);
    job->ParameterLink()->ImportLinks(nullptr, parameterLinks);
    TWClass_GMesImportMesPointLink& points = *job->MesPointLink();
    // The entry joins the point's ID and its caption with a tab.
    points.SetupMesPoints({Well + u"\tFilter 1"_s});
    points.AddLink(Well, u"W1"_s);
    points.SetLinkField(u"Point"_s);
    return job;
}

QStringList MeasurementImport::StoredRecords(TWClass_Database& database, const QString& invid,
                                             const QString& descriptor)
{
    TPJO_Database& physical = *database.WDODatabase();
    const TWClass_MeasurementDataType* dataType =
        physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(descriptor);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    physical.MEASUREMENTS_LoadDataType(invid, *dataType, nullptr, 6573, {}, *table);
    QStringList rows;
    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        const TWClass_Record& record = *table->GetRecord(r);
        QStringList values{record.GetValue(3), record.GetValue(4), record.GetValue(5)};
        // The parameters start at index 8 and their number follows the data type: a GWS row has
        // six parts, a LAB row four. An empty value still keeps its place between the bars.
        for (qsizetype f = 8; f < table->TableStructure()->FieldDefs()->Count(); ++f)
            values.append(record.GetValue(f));
        rows.append(values.join(u'|'));
    }
    // Sorting makes the result independent of the order in which a backend returns the records.
    rows.sort();
    return rows;
}

// Returns void because ASSERT_TRUE needs that. A refused insert ends this method only; the calling
// test records the failure but runs on.
void MeasurementImport::StoreRecords(TWClass_Database& database, const QStringList& records,
                                     const QString& invid)
{
    TPJO_Database& physical = *database.WDODatabase();
    const TWClass_MeasurementDataType* dataType =
        physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The complete set of fields is needed because the fixed ones are filled by index below.
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                     dtfltp_CompleteTable);
    for (const QString& line : records) {
        const QStringList parts = line.split(u'|');
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, invid);
        // Characters 10 to 12 name the kind of point: PRJ0010007FIL001 gives FIL.
        record->SetValue(1, invid.mid(10, 3));
        // value() yields an empty string for a part that is missing, so "S1" alone stores a record
        // without date, time and WL.
        record->SetValue(3, parts.value(0));
        record->SetValue(4, parts.value(1));
        record->SetValue(5, parts.value(2));
        record->SetValue(u"WL"_s, parts.value(3));
    }
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, 6573));
}

QStringList MeasurementImport::States(const TWClass_GMesImport& job)
{
    QStringList states;
    const TWClass_Table& data = *job.ImportData();
    for (int32_t r = 0; r < data.RecordCount(); ++r) {
        const TWClass_Record& record = *data.GetRecord(r);
        // R stands for every state other than new and update.
        const QString state = record.RecordState() == trst_new      ? u"N"_s
                              : record.RecordState() == trst_update ? u"U"_s
                                                                    : u"R"_s;
        states.append(state + u'/' +
                      QString::number(int(TWClass_GMesImport::RecordInfo(record)->RecordState())));
    }
    return states;
}

// The record index counts from zero, and the field must exist in the import data.
QString MeasurementImport::ValueOf(const TWClass_GMesImport& job, int32_t record, const QString& field)
{
    const TWClass_Table& data = *job.ImportData();
    return data.GetRecord(record)->GetValue(data.TableStructure()->FieldDefs()->FindFieldIndex(field));
}

// Needs a running SQL trace; without trace lines the result is an empty list.
QStringList MeasurementImport::RegisterReads()
{
    QStringList reads;
    const QStringList* lines = DatabaseTraceLines();
    for (const QString& line : lines ? *lines : QStringList()) {
        // Levels out white space, case and both styles of identifier quotes, so that one pattern
        // fits all backends: ("invid" and (`invid` both become (INVID.
        const QString text = line.simplified().toUpper().remove(u'"').remove(u'`');
        if (text.startsWith(u"SELECT"_s) && text.contains(u"MES_MESREG"_s) && text.contains(u"(INVID"_s))
            reads.append(text);
    }
    return reads;
}

} // namespace MeasurementImportTest
