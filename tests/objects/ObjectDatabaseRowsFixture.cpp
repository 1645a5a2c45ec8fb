/*
 * Writes a small, fixed set of boreholes into a project database and turns the stored rows into
 * text lines that can be compared. The object type is built in memory and registered in the
 * database first, because new objects take their definitions from there. Objects 7 and 8 are then
 * stored through one TObjectDatabaseAccess, and object 7 is loaded, changed and saved two more
 * times. The dump reads the tables through a separate plain Qt connection and takes just the table
 * names from the project database, so it does not depend on the object loading code.
 */
#include "ObjectDatabaseRowsFixture.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_StringList.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace ObjectDatabaseRowsFixtureDetail {

// Used both to register the type and to create the objects, so the two must agree. Project is also
// the first part of the sample and filter ids.
const QString ObjectType = u"ROWSBH"_s;
const QString Project = u"ROW001"_s;

// Adds one table structure and lists it under the object type. The field order is system fields,
// then text, number and date fields, and the numeric indices in NewObject count on it: in BHLAYER,
// 2 is the last system field, 3 and 4 are PETRO and COLOUR, 5 is WATER.
void AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor, uint16_t tableType,
              const QString& systemName, const QString& invType, const QStringList& textFields,
              const QStringList& numberFields)
{
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription* description = structure->Description();
    description->SetTab_Desc(descriptor);
    description->SetDisplayNameCLDefault(descriptor + u" name"_s);
    description->SetTab_Type(tableType);
    description->SetTab_InvestigationType(invType);
    description->SetIsMainTab(tableType == 1);
    TWClass_FieldDefs* fields = structure->FieldDefs();
    fields->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(), {});
    // A length of 12 is shorter than some of the texts written: the long name of object 7 has 34
    // characters.
    for (const QString& name : textFields)
        fields->AddTextFieldDef(name, 12, QString());
    for (const QString& name : numberFields)
        fields->AddDoubleFieldDef(name, QString());
    // BHHEAD gets DRILLDATE and the other tables SMPDATE. For layers and filters that is index 6,
    // which NewObject leaves unset, so those rows also cover an empty date.
    fields->AddDateFieldDef(descriptor == u"BHHEAD"_s ? u"DRILLDATE"_s : u"SMPDATE"_s, QString());
    fields->SetFieldCnt();
    // The result of the lookup is used unchecked, so the type must already be in the definitions
    // with its descriptor set.
    definitions.FindObjectType(ObjectType)->TableNames()->AddString(descriptor);
}

// Builds the source definitions that are later registered in the database. The type is created
// before the first AddTable call, which looks it up by name.
std::unique_ptr<TWClass_ObjectTypeDefinitions> SourceDefinitions()
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(ObjectType);
    type->SetDisplayNameCLDefault(u"Rows borehole"_s);
    AddTable(*definitions, u"BHHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
             {u"SHORTNAME"_s, u"LONGNAME"_s, u"REMARK"_s}, {u"XCOORD"_s, u"YCOORD"_s});
    AddTable(*definitions, u"BHLAYER"_s, 2, u"LOCDEPTH"_s, QString(), {u"PETRO"_s, u"COLOUR"_s},
             {u"WATER"_s});
    // PRB here and FIL below are the same letters that NewObject puts into the ids of its samples
    // and filters.
    AddTable(*definitions, u"BHSAMPLE"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"SMPTYPE"_s}, {u"WEIGHT"_s});
    AddTable(*definitions, u"BHFILTER"_s, 8, u"ASBFILTR"_s, u"FIL"_s, {u"KIND"_s}, {});
    return definitions;
}

// Sets values by field index. Fields that are not listed keep what the appended record had, which
// is how rows with gaps are made.
void SetValues(TWClass_Record& record, const QList<std::pair<qsizetype, QString>>& values)
{
    for (const auto& [field, value] : values)
        record.SetValue(field, value);
}

// Builds an unsaved object from the definitions held by the database, so the type must have been
// prepared there before the call. Apart from the object number in names and ids, the content is
// constant.
std::unique_ptr<TWClass_BorlexObject> NewObject(TPJO_Database& database, int32_t objectID)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_InitialisationNewInProject(u"Rows"_s, Project, objectID, *database.DatabaseOTD(),
                                               ObjectType);
    // A fixed date instead of the current day keeps the stored rows the same from run to run.
    object->CreateDate = u"20240117"_s;
    const QString n = QString::number(objectID);
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B"_s + n, true);
    // Double quotes, an umlaut and a comma here, an apostrophe and a Greek letter in the remark:
    // characters that suffer first when a statement is quoted or encoded wrongly.
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Bohrung \"Süd\" Nr. "_s + n + u", längerer Name"_s,
                                    true);
    object->GENDATA_SetFieldContent(u"REMARK"_s, u"it's Ω"_s, true);
    // The fractions .25 and .125 have an exact binary form, so the coordinates come back from a
    // double column without rounding.
    object->GENDATA_SetFieldContent(u"XCOORD"_s, u"3512345.25"_s, true);
    object->GENDATA_SetFieldContent(u"YCOORD"_s, u"-5612345.125"_s, true);
    object->GENDATA_SetFieldContent(u"DRILLDATE"_s, u"17.01.2024"_s, true);
    TWClass_Table& layers = *object->TABLES_TableNeeded(u"BHLAYER"_s);
    SetValues(*layers.AppendObjectRecord(false),
              {{2, u"1.5"_s}, {3, u"mS, fs"_s}, {4, u"grau"_s}, {5, u"0"_s}});
    // Leaves out index 4, the colour; the next layer leaves out index 5, the water value.
    SetValues(*layers.AppendObjectRecord(false), {{2, u"4.25"_s}, {3, u"U, t'"_s}, {5, u"1"_s}});
    SetValues(*layers.AppendObjectRecord(false), {{2, u"9"_s}, {3, u"Fels"_s}, {4, u"braun-grün"_s}});
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    // The id is the project, the object number padded to four digits and a running part: ROW001,
    // 0007 and PRB001 give ROW0010007PRB001.
    SetValues(*samples.AppendObjectRecord(false), {{2, Project + n.rightJustified(4, u'0') + u"PRB001"_s},
                                                   {3, u"1"_s},
                                                   {4, u"1.5"_s},
                                                   {6, u"Kern"_s},
                                                   {7, u"12.75"_s},
                                                   {8, u"02.02.2024"_s}});
    SetValues(*samples.AppendObjectRecord(false), {{2, Project + n.rightJustified(4, u'0') + u"PRB002"_s},
                                                   {3, u"3"_s},
                                                   {4, u"3.5"_s},
                                                   {6, u"gestört"_s}});
    TWClass_Table& filters = *object->TABLES_TableNeeded(u"BHFILTER"_s);
    SetValues(*filters.AppendObjectRecord(false), {{2, Project + n.rightJustified(4, u'0') + u"FIL001"_s},
                                                   {3, u"2"_s},
                                                   {4, u"6"_s},
                                                   {5, u"Schlitz"_s}});
    // Marks the filled tables as changed, so that the first save writes them.
    object->TABLES_SetAllUpdStatus();
    return object;
}

} // namespace ObjectDatabaseRowsFixtureDetail

void WriteObjectDatabaseFixture(TPJO_Database& database)
{
    using namespace ObjectDatabaseRowsFixtureDetail;
    QStringList names;
    // The names are collected completely before the first table is dropped, so the listing is not
    // disturbed by the drops.
    database.GetTableNames(names, false);
    for (const QString& name : names)
        if (name.startsWith(u"BORLEX_"_s, Qt::CaseInsensitive))
            database.DropTableInDB(name);
    // Has to follow the drops: it sets up again the tables the program needs.
    database.TABLES_UniquePrepareDatabase();
    const std::unique_ptr<TWClass_ObjectTypeDefinitions> source = SourceDefinitions();
    TObjectDatabaseAccess access(database);
    access.OBJECT_PrepareObjectType(ObjectType, source.get(), Project,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    // Object 8 is not touched after this loop, so its rows in the dump show whether later saves of
    // object 7 reach beyond that object.
    for (const int32_t objectID : {7, 8}) {
        std::unique_ptr<TWClass_BorlexObject> object = NewObject(database, objectID);
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    }
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    TWClass_Table& layers = *object->TABLES_FindTable(u"BHLAYER"_s);
    // The second layer, at 4.25. Its new text holds a comma and double quotes, and the record is
    // marked for update by hand once its values are set.
    layers.GetRecord(1)->SetValue(3, u"Silt, \"fest\""_s);
    layers.GetRecord(1)->SetValue(4, QString());
    layers.GetRecord(1)->SetRecordState(trst_update);
    // Removes the last layer, the one at 9, so the index of the changed layer does not move.
    layers.DeleteRecord(2);
    object->TABLES_FindTable(u"BHSAMPLE"_s)->DeleteRecord(0);
    object->GENDATA_SetFieldContent(u"REMARK"_s, QString(), true, false);
    object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Umbenannt"_s, true, false);
    object->GENDATA_FindRecord(u"BHHEAD"_s)->SetRecordState(trst_update);
    // Asks the save to bring the registry row up to date as well, since the long name is also kept
    // there.
    object->LocRegUpdate = true;
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
    // New rows in a save of their own: their ids follow the highest one stored.
    object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, Project, 7);
    // A new reference is needed: replacing the object has destroyed the tables that the earlier
    // one pointed into.
    TWClass_Table& reloaded = *object->TABLES_FindTable(u"BHLAYER"_s);
    SetValues(*reloaded.AppendObjectRecord(false), {{2, u"12"_s}, {3, u"Mergel"_s}, {5, u"2"_s}});
    SetValues(*reloaded.AppendObjectRecord(false), {{2, u"14.125"_s}, {3, u"Kalk"_s}});
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
}

QStringList DumpObjectDatabaseRows(const TPJO_Database& database, const QSqlDatabase& plain)
{
    QStringList lines;
    for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s, u"LOC_BHLAYER"_s, u"LOC_BHSAMPLE"_s,
                                 u"LOC_BHFILTER"_s, u"LOC_FILREG"_s, u"LOC_PRBREG"_s}) {
        QSqlQuery query(plain);
        // Must be set before exec to take effect. The rows are read once from first to last, so no
        // result cache is needed.
        query.setForwardOnly(true);
        if (!query.exec(u"SELECT * FROM "_s + database.WDO_GetPrefixTabName(table) +
                        u" ORDER BY 1, 2, 3"_s)) {
            // A table that cannot be read leaves a line of its own and the dump goes on. An empty
            // table, in contrast, leaves no line.
            lines.append(table + u": not read"_s);
            continue;
        }
        const QSqlRecord columns = query.record();
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < columns.count(); ++c) {
                const QVariant value = query.value(c);
                // Column names are put in upper case because drivers differ in the case they
                // report. A null value keeps its type, so a change of column type shows even in
                // empty fields.
                values.append(columns.fieldName(c).toUpper() + u'=' +
                              (value.isNull() ? u"NULL"_s : value.toString()) + u':' +
                              QString::fromLatin1(value.metaType().name()));
            }
            lines.append(table + u": "_s + values.join(u" | "_s));
        }
    }
    return lines;
}

QString ObjectDatabaseRowsFixtureFile(const QString& backend)
{
    // BORLEX_FIXTURES_DIR has to be defined by the build as a string literal. The path is only put
    // together; whether the file exists is not checked.
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/object_streams/rows_"_s + backend + u".txt"_s;
}
