// The table structures of the SQL builder: what the tables of a single query look like, the fields
// of its conditions and the columns of its results.

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include "database/schema/TPJO_Database.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "querymodel/TW_WQFieldParts.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_SQLText.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace TWWQQueryHelperStructuresDetail {

const TWClass_MeasurementDescription* DescriptionOf(const TPJO_Database* database)
{
    return database ? dynamic_cast<const TWClass_MeasurementDescription*>(database->DatabaseINV()) : nullptr;
}

TWClass_TableStructures& CacheOf(TWClass_WQSingleQuery& single)
{
    if (!single.ExternalTableStrucs)
        single.ExternalTableStrucs = TW_Borlex::CreateRoot<TWClass_TableStructures>();
    return *single.ExternalTableStrucs;
}

// A copy of the structure in the single query's cache under the key.
void Remember(TWClass_WQSingleQuery& single, const TWClass_TableStructure& structure, const QString& key)
{
    auto* cached = CacheOf(single).AddClassToCollection<TWClass_TableStructure>();
    cached->AssignClass(&structure);
    cached->Description()->SetDisplayNameCLDefault(key);
}

const TWClass_TableStructure* Cached(TWClass_WQSingleQuery& single, const QString& key)
{
    return CacheOf(single).TableStructureByName(key);
}

bool CopySystemStructure(const QString& name, TWClass_TableStructure& structure)
{
    const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(name);
    if (!system)
        return false;
    structure.AssignClass(system);
    return true;
}

// "FIELD_2" names the second column of the name FIELD (the database made it unique).
bool StripUniqueSuffix(const QString& name, QString& stripped)
{
    static const QRegularExpression pattern(u"^(.+)_[0-9]+$"_s);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    stripped = match.captured(1);
    return true;
}

} // namespace TWWQQueryHelperStructuresDetail

using namespace TWWQQueryHelperStructuresDetail;

const TWClass_TableStructure* TWClass_WQQueryHelper::CachedStructure(TWClass_WQSingleQuery& single,
                                                                     const QString& key)
{
    return Cached(single, key);
}

void TWClass_WQQueryHelper::RememberStructure(TWClass_WQSingleQuery& single,
                                              const TWClass_TableStructure& structure, const QString& key)
{
    Remember(single, structure, key);
}

bool TWClass_WQQueryHelper::ResolveTableStructure(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                                  TWClass_TableStructure& structure, QString& dataTypeCode,
                                                  QString& displayName, const QString& tableName) const
{
    dataTypeCode.clear();
    displayName.clear();
    const TWClass_MeasurementDescription* description = DescriptionOf(database);
    if (!database || !database->DatabaseOTD() || !description)
        return false;
    const TWClass_ObjectTypeDefinitions& definitions = *database->DatabaseOTD();
    const QString name = tableName.toUpper();
    if (single.QueryType() == wqsqt_DefaultJoin || single.QueryType() == wqsqt_UserJoin)
        return definitions.FindBorlexLOCTab(name, structure) || definitions.FindBorlexWLQTab(name, structure);
    const QString prefix = database->OneTableSetPrefix().toUpper();
    const auto restAfter = [&](const QString& pool, QString& rest) {
        const QString start = prefix + pool;
        if (!name.startsWith(start))
            return false;
        rest = name.mid(start.size());
        return true;
    };
    QString rest;
    if (restAfter(u"_LOC_"_s, rest) && definitions.FindBorlexLOCTab(rest, structure))
        return true;
    if (restAfter(u"_HIS_"_s, rest) && definitions.FindBorlexHISTab(rest, structure))
        return true;
    if (restAfter(u"_WLQ_"_s, rest) && definitions.FindBorlexWLQTab(rest, structure))
        return true;
    if (restAfter(u"_ADC_"_s, rest) && definitions.FindBorlexADCTab(rest, structure))
        return true;
    if (restAfter(u"_MES_"_s, rest)) {
        if (rest == u"MESREG"_s && CopySystemStructure(u"MESREG"_s, structure)) {
            if (const TWClass_TableStructure* extension =
                    SystemStructures().GetSystemStructure(u"MESREGEXT"_s))
                structure.FieldDefs()->AppendFields(*extension->FieldDefs(), {});
            return true;
        }
        if (rest.size() == 8) {
            dataTypeCode = rest.left(3);
            const TWClass_MeasurementDataType* dataType =
                description->DATATYPE_COMPLEX_FindDataType(dataTypeCode);
            const QString kind = rest.mid(3);
            if (dataType && kind == u"TAB01"_s) {
                if (const TWClass_TableStructure* cached = Cached(single, name)) {
                    structure.AssignClass(cached);
                } else {
                    structure.ResetProperties();
                    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*structure.FieldDefs(),
                                                                     dtfltp_DatabaseTable);
                    Remember(single, structure, name);
                }
                displayName = dataType->DisplayNameCLDefault();
                return true;
            }
            const QString ldm = kind == u"VAL01"_s   ? u"LDMVAL"_s
                                : kind == u"TXT01"_s ? u"LDMTXT"_s
                                : kind == u"DAT01"_s ? u"LDMDAT"_s
                                                     : QString();
            if (dataType && !ldm.isEmpty() && CopySystemStructure(ldm, structure))
                return true;
        }
    }
    if (restAfter(u"_SYS_"_s, rest) && database->DatabaseStructures()) {
        if (const TWClass_TableStructure* system =
                database->DatabaseStructures()->TableStructureByDescriptor(rest)) {
            structure.AssignClass(system);
            return true;
        }
    }
    // Any other table is read as the database has it, once per single query.
    if (const TWClass_TableStructure* cached = Cached(single, name)) {
        structure.AssignClass(cached);
    } else {
        database->CreateTabStructureFromTable(tableName, structure);
        Remember(single, structure, name);
    }
    displayName = tableName;
    return true;
}

bool TWClass_WQQueryHelper::TableStructureNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                                 TWClass_TableStructure& structure, QString& dataTypeCode,
                                                 const QString& tableName) const
{
    QString displayName;
    return ResolveTableStructure(database, single, structure, dataTypeCode, displayName, tableName);
}

const TWQStructureMemo::TEntry& TWClass_WQQueryHelper::MemoStructure(TPJO_Database* database,
                                                                     TWClass_WQSingleQuery& single,
                                                                     TWQStructureMemo& memo,
                                                                     const QString& table) const
{
    const QString key = table.toUpper();
    auto found = memo.Tables.find(key);
    if (found != memo.Tables.end())
        return found.value();
    TWQStructureMemo::TEntry entry;
    entry.Structure =
        std::shared_ptr<TWClass_TableStructure>(TW_Borlex::CreateRoot<TWClass_TableStructure>());
    entry.Found = TableStructureNeeded(database, single, *entry.Structure, entry.DataTypeCode, table);
    return memo.Tables.insert(key, entry).value();
}

bool TWClass_WQQueryHelper::FindQueryFieldDef(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                              TWClass_FieldDef* fieldDef, QString& dataTypeCode,
                                              QString& table, const QString& fieldName,
                                              TWQStructureMemo* memo) const
{
    TWQStructureMemo local;
    TWQStructureMemo& structures = memo ? *memo : local;
    for (const QString& name : single.Tables()->TableNames()) {
        table = name;
        QString field = fieldName;
        if (fieldName.contains(u'.')) {
            if (WQFieldTablePart(fieldName).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            field = WQFieldNamePart(fieldName);
        }
        const TWQStructureMemo::TEntry& entry = MemoStructure(database, single, structures, name);
        if (!entry.Found)
            continue;
        if (const TWClass_FieldDef* found = entry.Structure->FieldDefs()->FindFieldDef(field)) {
            if (fieldDef)
                fieldDef->AssignClass(found);
            dataTypeCode = entry.DataTypeCode;
            return true;
        }
    }
    return false;
}

bool TWClass_WQQueryHelper::FieldDefNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                           const QString& tabFieldName, TWClass_FieldDef& dataField,
                                           bool& fieldFunctionDetected) const
{
    const QString field = single.CheckFieldFunction(tabFieldName, fieldFunctionDetected);
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    QString code;
    if (!TableStructureNeeded(database, single, *structure, code, WQFieldTablePart(field)))
        return false;
    const TWClass_FieldDef* found = structure->FieldDefs()->FindFieldDef(WQFieldNamePart(field));
    if (!found)
        return false;
    dataField.AssignClass(found);
    return true;
}

bool TWClass_WQQueryHelper::FieldDefNeeded(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                           const QString& tabFieldName, TWClass_FieldDef& dataField) const
{
    bool functionDetected = false;
    return FieldDefNeeded(database, single, tabFieldName, dataField, functionDetected);
}

TBorlexFieldType TWClass_WQQueryHelper::GetQueryFieldType(TPJO_Database* database,
                                                          TWClass_WQSingleQuery& single,
                                                          const QString& fieldName) const
{
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    bool functionDetected = false;
    if (!FieldDefNeeded(database, single, fieldName, *field, functionDetected) || functionDetected)
        return brlxft_Text;
    return field->FieldTypeType();
}

bool TWClass_WQQueryHelper::GetUserSQLStructure(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                                TWClass_TableStructure& structure) const
{
    QString sql = single.CheckAlternateSQL();
    WQCheckUserStatement(sql, WQDialectOf(database));
    sql.replace(u"$INVID$"_s, QString(), Qt::CaseInsensitive);
    sql.replace(u"$PRJID$"_s, QString(), Qt::CaseInsensitive);
    sql.replace(u"$LOCID$"_s, u"0"_s, Qt::CaseInsensitive);
    TWDO_SQLStatement statement;
    statement.Text = ReplacePortalParamDummies(database, sql, statement);
    if (database)
        statement.Text = single.Tables()->AddDBOwnerNames(database->DBOwner(), statement.Text);
    if (const TWClass_TableStructure* cached = Cached(single, statement.Text)) {
        structure.AssignClass(cached);
        return true;
    }
    if (!database)
        return false;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    database->ReadTableContent(statement, *table,
                               TReadTableContentOption::rtcoo_ExpandStructure |
                                   TReadTableContentOption::rtcoo_CountRecordsOnly);
    table->TableStructure()->FieldDefs()->RenameDotFieldNames();
    Remember(single, *table->TableStructure(), statement.Text);
    structure.AssignClass(table->TableStructure());
    return true;
}

void TWClass_WQQueryHelper::PrepareResultStructure(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                                   const QString& separator, const QString& selectList,
                                                   uint8_t options, TWClass_Table& resultTable,
                                                   const TWDO_SQLStatement& statement) const
{
    const TWDO_SQLStatement empty(statement.Text + u" WHERE "_s + u"1=2"_s, statement.Values());
    database.ReadTableContent(empty, resultTable,
                              TReadTableContentOption::rtcoo_ExpandStructure |
                                  TReadTableContentOption::rtcoo_CountRecordsOnly);
    PrepareResultFields(&database, single, separator, selectList, options, resultTable);
}

void TWClass_WQQueryHelper::PrepareResultFields(TPJO_Database* database, TWClass_WQSingleQuery& single,
                                                const QString& separator, const QString& selectList,
                                                uint8_t options, TWClass_Table& resultTable) const
{
    QStringList selectNames;
    for (const QString& part : selectList.split(u',')) {
        if (!part.trimmed().isEmpty())
            selectNames.append(part.trimmed());
    }
    // Without a select list the columns are taken to be every field of every table, in order.
    TWQStructureMemo memo;
    QStringList allFields;
    if (selectNames.isEmpty()) {
        for (const QString& table : single.Tables()->TableNames()) {
            const TWQStructureMemo::TEntry& entry = MemoStructure(database, single, memo, table);
            if (!entry.Found) {
                allFields.clear();
                break;
            }
            for (qsizetype f = 0; f < entry.Structure->FieldDefs()->Count(); ++f)
                allFields.append(table + u'.' + entry.Structure->FieldDefs()->FieldDef(f)->Field_Name());
        }
    }
    const TWClass_MeasurementDescription* description = DescriptionOf(database);
    TWClass_FieldDefs& columns = *resultTable.TableStructure()->FieldDefs();
    bool timeStamps = false;
    auto definition = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    for (qsizetype i = 0; i < columns.Count(); ++i) {
        TWClass_FieldDef& column = *columns.FieldDef(i);
        if (i < selectNames.size())
            column.SetField_Name(selectNames.at(i));
        const QString name = column.Field_Name();
        QString code;
        QString table;
        bool found = FindQueryFieldDef(database, single, definition.get(), code, table, name, &memo);
        if (!found && !name.contains(u'.') && i < allFields.size()) {
            const QString qualified = WQFieldTablePart(allFields.at(i)) + u'.' + name;
            found = FindQueryFieldDef(database, single, definition.get(), code, table, qualified, &memo);
            QString stripped;
            if (!found && StripUniqueSuffix(qualified, stripped))
                found = FindQueryFieldDef(database, single, definition.get(), code, table, stripped, &memo);
        }
        if (!found)
            continue;
        if (!code.isEmpty() && description) {
            const TWClass_MeasurementDataType* dataType = description->DATATYPE_COMPLEX_FindDataType(code);
            timeStamps = timeStamps || (dataType && dataType->INFO_UseTimeStamp());
        }
        if ((options & prfo_RenameColumns) != 0)
            column.SetField_Name((code.isEmpty() ? table : code) + separator + definition->Field_Name());
        column.SetField_Type(definition->Field_Type());
        column.SetField_Opt(definition->Field_Opt());
        if (code.isEmpty())
            column.SetMesParamNegativeAllowed(definition->MesParamNegativeAllowed());
        column.SetField_Long(definition->Field_Long());
        column.SetField_Dic(definition->Field_Dic());
        if (!definition->Field_Dic().isEmpty()) {
            // A result column shows its codes whether or not the dictionary loads.
            try {
                if (TWClass_DictionaryRegistration* registration = DictionaryRegistration())
                    registration->TryLoadDictionary(definition->Field_Dic(),
                                                    database ? database->OwnerDatabase() : nullptr);
            } catch (const std::exception&) {
            }
        }
        column.SetField_Grp(definition->Field_Grp());
        column.SetField_Unit(definition->Field_Unit());
        column.SetField_Fmt(definition->Field_Fmt());
        column.SetField_Def(definition->Field_Def());
        if ((options & prfo_ParameterViews) != 0 && definition->Field_ParameterViews() &&
            column.Field_ParameterViews())
            column.Field_ParameterViews()->AssignClass(definition->Field_ParameterViews());
    }
    if (timeStamps && database) {
        const qsizetype index =
            columns.FindFieldIndex(database->OneTableSetPrefix() + u"_MES_MESREG"_s + u':' + u"SMPDATE"_s);
        if (index >= 0)
            columns.FieldDef(index)->MES_SMPDateToTimeStamp();
    }
}
