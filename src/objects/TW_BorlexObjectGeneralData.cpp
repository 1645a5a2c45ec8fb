// The GENDATA_ family of the location object: the general-data record spread over the tables of
// type 1, read and written by field name.
#include "objects/TW_BorlexObject.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "objects/TObjectMaskServices.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"

using namespace Qt::StringLiterals;

// The order of the structures matters to the callers: reading a field by name takes the first
// table with a value, and GENDATA_FindField the first table with the field.
std::vector<const TWClass_TableStructure*> TWClass_BorlexObject::GeneralDataStructures() const
{
    std::vector<const TWClass_TableStructure*> structures;
    for (const TWClass_TableStructure* structure : ReadObjectTypeDefinitions()->AllStructures()) {
        if (structure->ObjectTypeStructureOK(1))
            structures.push_back(structure);
    }
    return structures;
}

// Sets the flag when the changed field also exists in LOCREG. It does not reset the flag, so one
// matching field among several changes is enough, and without a connection nothing happens.
void TWClass_BorlexObject::TABLES_CheckSetLocRegUpdate(const QString& fieldName)
{
    const TWClass_Database* database = ParentDatabase();
    const TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    const TWClass_TableStructures* structures = connection ? connection->DatabaseStructures() : nullptr;
    const TWClass_TableStructure* registry =
        structures ? structures->TableStructureByDescriptor(u"LOCREG"_s) : nullptr;
    if (registry && registry->FieldDefs()->FindFieldIndex(fieldName) >= 0)
        LocRegUpdate = true;
}

// Returns the first record of the table and creates it with its default values if the table is
// empty. Reading a field through this method can therefore add a record, which is why the reading
// methods are not const.
TWClass_Record* TWClass_BorlexObject::GENDATA_FindRecord(const QString& descriptor)
{
    TWClass_Table* table = TABLES_TableNeeded(descriptor);
    if (!table)
        return nullptr;
    if (table->RecordCount() == 0) {
        TWClass_Record* record = table->TableData()->AppendRecord(1, true);
        table->SetDefaultValues(record);
        return record;
    }
    return table->GetRecord(0);
}

// The first value that is not empty wins: if the field is in two tables and empty in the first,
// the second one answers. A missing field and an empty one both give an empty string.
QString TWClass_BorlexObject::GENDATA_GetFieldContent(const QString& fieldName)
{
    // BORLEXGUID is read from the main table alone, so a field of that name in another table is
    // not taken for the identifier of the object.
    const bool mainOnly = Ext_SameTextAZ(fieldName, u"BORLEXGUID"_s);
    for (const TWClass_TableStructure* structure : GeneralDataStructures()) {
        if (mainOnly && !structure->IsMainGeneralDataTable())
            continue;
        const qsizetype field = structure->FieldDefs()->FindFieldIndex(fieldName);
        if (field < 0)
            continue;
        const TWClass_Record* record = GENDATA_FindRecord(structure->Description()->Tab_Desc());
        const QString value = record ? record->GetValue(field) : QString();
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

int32_t TWClass_BorlexObject::GENDATA_GetFieldContentInteger(const QString& fieldName)
{
    // Zero also comes back for a missing or empty field, so a caller who has to tell these apart
    // must read the text.
    return Ext_StrToIntOrZero(GENDATA_GetFieldContent(fieldName));
}

double TWClass_BorlexObject::GENDATA_GetFieldContentReal(const QString& fieldName)
{
    return Ext_StrToFloatOrZero(GENDATA_GetFieldContent(fieldName));
}

bool TWClass_BorlexObject::GENDATA_HasFieldContent(const QString& fieldName, const QString& text)
{
    // The comparison is exact, whereas GENDATA_HasSameFieldContent ignores case. An empty text
    // matches a missing field as well as an empty one.
    return GENDATA_GetFieldContent(fieldName) == text;
}

bool TWClass_BorlexObject::GENDATA_HasSameFieldContent(const QString& fieldName, const QString& text)
{
    return GENDATA_GetFieldContent(fieldName).compare(text, Qt::CaseInsensitive) == 0;
}

void TWClass_BorlexObject::GENDATA_SetFieldContent(const QString& fieldName, const QString& text,
                                                   bool override, bool onlyChangedRecords)
{
    // The same text goes to each table, whatever its field definition says;
    // GENDATA_SetFieldContentDateTime uses the other form to let the definition decide.
    GENDATA_SetFieldContentBy(
        fieldName, [&text](const TWClass_FieldDef&) { return text; }, override, onlyChangedRecords);
}

// Writes to each general-data table that has the field, whereas reading stops at the first value,
// so that copies of a field stay alike. Without override only empty fields are filled: "A" stays
// "A", and an empty field gets the text.
void TWClass_BorlexObject::GENDATA_SetFieldContentBy(
    const QString& fieldName, const std::function<QString(const TWClass_FieldDef&)>& textOf, bool override,
    bool onlyChangedRecords)
{
    bool changed = false;
    for (const TWClass_TableStructure* structure : GeneralDataStructures()) {
        qsizetype field = -1;
        const TWClass_FieldDef* fieldDef = structure->FieldDefs()->FindFieldDef(fieldName, field);
        if (!fieldDef)
            continue;
        TWClass_Record* record = GENDATA_FindRecord(structure->Description()->Tab_Desc());
        // With onlyChangedRecords a record that is not already marked as updated is passed over,
        // so the call adds no further record to those to be saved.
        if (!record || (onlyChangedRecords && record->RecordState() != trst_update))
            continue;
        const QString text = textOf(*fieldDef);
        const QString old = record->GetValue(field);
        // An equal text leaves the record state alone, so setting a value again does not mark the
        // object as changed.
        if (old != text && (override || old.isEmpty())) {
            record->SetValue(field, text);
            record->SetRecordState(trst_update);
            changed = true;
        }
    }
    // The registry test runs once after the loop, since it depends on the field name and not on
    // the table.
    if (changed)
        TABLES_CheckSetLocRegUpdate(fieldName);
}

void TWClass_BorlexObject::GENDATA_SetFieldContentReal(const QString& fieldName, double value, bool override)
{
    // The number is written with a point, the form in which GENDATA_GetFieldContentReal reads it
    // back.
    GENDATA_SetFieldContent(fieldName, Ext_FloatToStrGeneralDot(value), override);
}

void TWClass_BorlexObject::GENDATA_SetFieldContentInteger(const QString& fieldName, int32_t value,
                                                          bool override)
{
    GENDATA_SetFieldContent(fieldName, QString::number(value), override);
}

// Sets structure to the table the field was found in, or to null together with the result, so a
// value left over from the caller does not survive.
const TWClass_FieldDef*
TWClass_BorlexObject::GENDATA_FindField(const QString& fieldName,
                                        const TWClass_TableStructure*& structure) const
{
    for (const TWClass_TableStructure* candidate : GeneralDataStructures()) {
        if (const TWClass_FieldDef* field = candidate->FieldDefs()->FindFieldDef(fieldName)) {
            structure = candidate;
            return field;
        }
    }
    structure = nullptr;
    return nullptr;
}

bool TWClass_BorlexObject::GENDATA_HasField(const QString& fieldName) const
{
    const TWClass_TableStructure* structure = nullptr;
    return GENDATA_FindField(fieldName, structure) != nullptr;
}

void TWClass_BorlexObject::GENDATA_SetLongName(const QString& name)
{
    GENDATA_SetFieldContent(u"LONGNAME"_s, name, true);
    // The class data hold the name a second time and have to follow the field. An object without a
    // class table, or with empty class data, needs only the field.
    if (TWClass_Table* classTable = GENDATA_GetBorlexClassTable()) {
        if (!classTable->EmptyTableClassData())
            classTable->TableClassData()->WObjectClassData_SetName(name);
    }
}

void TWClass_BorlexObject::GENDATA_PrepareAllHeadRecords()
{
    // The call is made for its side effect: an empty table gets its first record with default
    // values. The record itself is not needed here.
    for (const TWClass_TableStructure* structure : GeneralDataStructures())
        GENDATA_FindRecord(structure->Description()->Tab_Desc());
}

// Asks the definitions for the main table of type 1 first and falls back to the first structure of
// that type. The result is empty if neither exists.
QString TWClass_BorlexObject::GENDATA_MainTableDescriptor() const
{
    QString descriptor;
    ObjectTypeDefinitions()->SetTableMainStructureDesc(1, descriptor);
    if (descriptor.isEmpty()) {
        // The cast picks the overload that searches by type number and not by descriptor.
        if (const TWClass_TableStructure* first = TABLES_ReadStructure(uint16_t(1)))
            descriptor = first->Description()->Tab_Desc();
    }
    return descriptor;
}

// Gathers the fields spread over the general-data tables into one record of the given table, by
// field name. Names that no general-data table knows become empty.
void TWClass_BorlexObject::GENDATA_BuildRecord(const TWClass_Table& table, TWClass_Record& record)
{
    record.Clear();
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        record.SetValue(i, GENDATA_GetFieldContent(fields->GetFieldName(i)));
}

// The way back from GENDATA_BuildRecord, limited to the fields given by index. Indexes outside the
// table are skipped, and an empty value overwrites a filled one because override is set.
void TWClass_BorlexObject::GENDATA_UpdateRecord(const TWClass_Table& table,
                                                const QList<qsizetype>& fieldIndexes)
{
    const TWClass_Record* record = table.FindRecord(0);
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    if (!record)
        return;
    for (const qsizetype index : fieldIndexes) {
        if (index >= 0 && index < fields->Count())
            GENDATA_SetFieldContent(fields->GetFieldName(index), record->GetValue(index), true);
    }
}

bool TWClass_BorlexObject::GENDATA_WasChanged() const
{
    for (const TWClass_TableStructure* structure : GeneralDataStructures()) {
        // Looks for the table and its record without creating them. GENDATA_FindRecord would add a
        // record to an empty table just because someone asked for changes.
        const TWClass_Table* table =
            DataTables()->FindTableByDescriptor(structure->Description()->Tab_Desc());
        const TWClass_Record* record = table ? table->FindRecord(0) : nullptr;
        if (record && record->RecordState() == trst_update)
            return true;
    }
    return false;
}

// The descriptor is filled even if the answer is false; it is empty only if there is no
// general-data structure or its descriptor is itself empty.
bool TWClass_BorlexObject::GENDATA_IsBorlexClass(QString* descriptor) const
{
    const TWClass_TableStructure* structure = TABLES_ReadGenDataStructure();
    if (descriptor)
        *descriptor = structure ? structure->Description()->Tab_Desc() : QString();
    return structure && structure->Description()->IsClassData();
}

TWClass_Table* TWClass_BorlexObject::GENDATA_GetBorlexClassTable() const
{
    QString descriptor;
    return GENDATA_IsBorlexClass(&descriptor) ? TABLES_FindTable(descriptor) : nullptr;
}

void TWClass_BorlexObject::GENDATA_SetBorlexClassTableUpdated()
{
    if (TWClass_Table* table = GENDATA_GetBorlexClassTable())
        table->TableData()->WasUpdateC = true;
}

bool TWClass_BorlexObject::GENDATA_MainTableAllowInsertRecord() const
{
    const TWClass_TableStructure* structure = TABLES_ReadGenDataStructure();
    // Without a structure nothing forbids inserting, so the answer is true.
    return !structure || structure->Description()->AllowInsertRecord();
}

bool TWClass_BorlexObject::GENDATA_HasUnvisibleTable() const
{
    for (const TWClass_TableStructure* structure : GeneralDataStructures()) {
        if (structure->Description()->UnVisible())
            return true;
    }
    return false;
}

// A lock on the object is enough; the project is asked only if the object itself is free.
// GENDATA_ReadOnly adds the edit permission of the main table to this.
bool TWClass_BorlexObject::GENDATA_ObjectReadOnly() const
{
    if (ObjectReadOnly())
        return true;
    const TWClass_Database* database = ParentDatabase();
    return database && database->PROJECT_IsReadOnly(ProjectID());
}

bool TWClass_BorlexObject::GENDATA_ReadOnly() const
{
    if (GENDATA_ObjectReadOnly())
        return true;
    const TWClass_TableStructure* structure = TABLES_ReadGenDataStructure();
    return structure && !structure->Description()->AllowEdit();
}

// Moves a window of four characters over the first three positions and returns the first one that
// is a number other than zero. For "P2536" the piece "P253" fails and "2536" gives 2536. Pieces
// cut short by the end of the text do not count, and 0 means that nothing was found.
int32_t TWClass_BorlexObject::GENDATA_CHECK_GETTK25PRJID(const QString& projectID)
{
    for (qsizetype start = 0; start < 3; ++start) {
        qint64 number = 0;
        const QString piece = projectID.mid(start, 4);
        if (piece.size() == 4 && Ext_TryStrToInt64(piece, number) && number != 0)
            return static_cast<int32_t>(number);
    }
    return 0;
}

bool TWClass_BorlexObject::GENDATA_CHECK_TK25PRJID(const QString& projectID)
{
    const int32_t number = GENDATA_CHECK_GETTK25PRJID(projectID);
    // A project id without such a number cannot contradict the field and passes; "P2536" passes
    // only if TK25 holds "2536".
    return number == 0 || QString::number(number) == GENDATA_GetFieldContent(u"TK25"_s);
}

double TWClass_BorlexObject::GENDATA_GetFieldContentDateTime(const QString& fieldName)
{
    const QString text = GENDATA_GetFieldContent(fieldName);
    // An empty field gives 0.0 without being parsed as a date.
    return text.isEmpty() ? 0.0 : Ext_StrToDateTimeDMY(text);
}

void TWClass_BorlexObject::GENDATA_SetFieldContentDateTime(const QString& fieldName, double dateTime,
                                                           bool override, bool onlyChangedRecords)
{
    // Each field definition formats the date itself, so two tables with different date formats
    // both get a text that suits them.
    GENDATA_SetFieldContentBy(
        fieldName, [dateTime](const TWClass_FieldDef& field) { return field.GetDateTimeAsString(dateTime); },
        override, onlyChangedRecords);
}

void TWClass_BorlexObject::GENDATA_BuildTableStructure(TWClass_TableStructure& structure) const
{
    ObjectTypeDefinitions()->GeneralDataBuildTableStructure(ObjectDescriptor(), structure);
}

// Takes the defaults of another set of definitions over into the general-data tables this object
// has loaded. Tables missing on either side or not of type 1 are left out.
void TWClass_BorlexObject::GENDATA_SetDefaults(const TWClass_ObjectTypeDefinitions& sourceDefinitions)
{
    const TWClass_ObjectType* objectType = sourceDefinitions.FindObjectType(ObjectDescriptor());
    const TWClass_StringList* names = objectType ? objectType->TableNames() : nullptr;
    for (qsizetype i = 0; names && i < names->Count(); ++i) {
        const QString descriptor = names->GetString(i);
        TWClass_Table* table = TABLES_FindTable(descriptor);
        const TWClass_TableStructure* source = sourceDefinitions.TableStructureByDescriptor(descriptor);
        if (!table || !source || !table->TableStructure()->ObjectTypeStructureOK(1))
            continue;
        TWClass_Record* record = GENDATA_FindRecord(descriptor);
        if (!record)
            continue;
        // The defaults have to reach the table's own structure first, because SetDefaultValues on
        // the next line works from it and would otherwise apply the old ones.
        table->TableStructure()->FieldDefs()->AssignDefaultValues(*source->FieldDefs());
        if (table->SetDefaultValues(record))
            LocRegUpdate = true;
        record->SetRecordState(trst_update);
    }
}

bool TWClass_BorlexObject::GENDATA_CHECK_KWEPARNUM(const QString& tableName, bool excludeThisObject)
{
    TWClass_Database* database = ParentDatabase();
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    // Without a connection there is nothing to compare with, and the check passes.
    return !connection || GENDATA_CHECK_KWEPARNUM(*connection, tableName, excludeThisObject);
}

// Returns true if the archive number is not yet used in the given table within the project. An
// object without a number passes without a query.
bool TWClass_BorlexObject::GENDATA_CHECK_KWEPARNUM(TPJO_Database& database, const QString& tableName,
                                                   bool excludeThisObject)
{
    const QString archiveNumber = GENDATA_GetFieldContent(u"ARNUM"_s);
    if (archiveNumber.isEmpty())
        return true;
    // The archive number is the one parameter set of the query: it is bound, never spliced in.
    auto query = TW_Borlex::CreateRoot<TWClass_Table>();
    // One table serves both directions: its single record carries the number into the query as P0,
    // and after reading, its first record holds the count.
    query->TableStructure()->FieldDefs()->AddTextFieldDef(u"ARNUM"_s, 254, QString());
    query->TableData()->AppendRecord()->SetValue(0, archiveNumber);
    QString condition = database.GetSQLPrjID(ProjectID()) + u" AND (ARNUM = :P0)"_s;
    // An object already saved would find its own number and fail, so it can be excluded by its
    // LOCID.
    if (excludeThisObject)
        condition += u" AND (LOCID <> "_s + QString::number(ObjectID()) + u')';
    const QString sql = u"SELECT COUNT(DISTINCT ARNUM) FROM "_s +
                        database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_"_s + tableName)) +
                        u" WHERE "_s + condition;
    database.ReadTableContent(sql, *query, {});
    const TWClass_Record* row = query->FindRecord(0);
    return !row || Ext_StrToIntOrZero(row->GetValue(0)) == 0;
}

// Loads the mask of the first type 17 variable whose value equals the general-data field it names,
// and ignores later matches. Returns true if that mask differs from the previous one, and false if
// no variable matches.
bool TWClass_BorlexObject::GENDATA_SetMaskFromLocVars()
{
    const TWClass_ObjectType* type = FirstObjectType();
    const TWClass_ObjectTypeVars* vars = type ? type->ObjectTypeVars() : nullptr;
    for (qsizetype i = 0; vars && i < vars->Count(); ++i) {
        const TWClass_ObjectTypeVar* var = vars->Var(i);
        // A mask variable names its general-data field where other variables keep their name.
        if (!var || var->VarType() != 17 ||
            var->VarValue() != GENDATA_GetFieldContent(var->DisplayNameCLDefault()))
            continue;
        IObjectMaskServices& masks = IObjectMaskServices::Current();
        // The previous mask has to be read before the new one is set, otherwise the comparison at
        // the end would find them equal.
        const QString previous = masks.LastGeneralDataMask();
        masks.SetLastGeneralDataMask(var->Descriptor());
        try {
            masks.LoadGeneralDataMask(var->Descriptor());
        } catch (const std::exception&) {
            // A mask that cannot be loaded is replaced by the primary mask of the object type, so
            // the object is not left without one.
            masks.PreparePrimaryMask(ObjectDescriptor());
        }
        return !Ext_SameTextAZ(var->Descriptor(), previous);
    }
    return false;
}

int32_t TWClass_BorlexObject::GENDATA_GetSitePlanSymbol(const QString& fieldName, QString& symbolDescription,
                                                        int32_t& symbolOrder)
{
    // The outputs are reset first, because a missing or empty field returns early and must not
    // leave old values with the caller.
    symbolDescription.clear();
    symbolOrder = 0;
    const TWClass_TableStructure* structure = nullptr;
    const TWClass_FieldDef* field = GENDATA_FindField(fieldName, structure);
    const QString content = field ? GENDATA_GetFieldContent(fieldName) : QString();
    if (content.isEmpty())
        return 0;
    // Without a dictionary the content is itself the symbol number, and description and order stay
    // empty. With one, the content is a code that the dictionary translates.
    if (field->Field_Dic().isEmpty())
        return Ext_StrToIntOrZero(content);
    int32_t symbol = 0;
    IObjectDictionaryServices::Current().SitePlanSymbol(field->Field_Dic(), content, symbol,
                                                        symbolDescription, symbolOrder);
    return symbol;
}

double TWClass_BorlexObject::GENDATA_GetEndDepth()
{
    // ZCOORDE has priority, and INVZEND is used only if it exists and ZCOORDE does not. If both
    // are missing, reading ZCOORDE gives zero.
    const QString field =
        GENDATA_HasField(u"ZCOORDE"_s) || !GENDATA_HasField(u"INVZEND"_s) ? u"ZCOORDE"_s : u"INVZEND"_s;
    return GENDATA_GetFieldContentReal(field);
}
