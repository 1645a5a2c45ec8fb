// The document archive of a registered database: its settings, its tables and its folder aliases.

#include "database/model/TW_Database.h"

#include "database/model/documents/TDatabaseDocumentState.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

using namespace Qt::StringLiterals;

void TDatabaseDocumentStateDeleter::operator()(TDatabaseDocumentState* state) const
{
    delete state;
}

TDatabaseDocumentState& TWClass_Database::DocumentState()
{
    if (!FDocumentState)
        FDocumentState.reset(new TDatabaseDocumentState);
    return *FDocumentState;
}

const TWClass_TableStructure* DocumentDescriptionStructure(const TWClass_ObjectTypeDefinitions& definitions,
                                                           const QString& descriptionType)
{
    const TWClass_ObjectType* type =
        descriptionType.isEmpty() ? nullptr : definitions.FindObjectType(descriptionType);
    const TWClass_StringList* tables = type ? type->TableNames() : nullptr;
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        const TWClass_TableStructure* structure =
            definitions.TableStructureByDescriptor(tables->GetString(i));
        if (structure && structure->Description()->Tab_Type() == 33)
            return structure;
    }
    return nullptr;
}

// ---- Settings ----------------------------------------------------------------------------------

TADCObjectTypeDefs& TWClass_Database::DOCUMENTS_GetObjectTypeDefs()
{
    TDatabaseDocumentState& state = DocumentState();
    const QString configFile = FWDODatabase ? FWDODatabase->DBConfigFile() : QString();
    if (!state.OwnSettingsRead) {
        state.OwnSettingsRead = true;
        if (!configFile.isEmpty()) {
            state.OwnSettings = std::make_unique<TADCObjectTypeDefs>();
            state.OwnSettings->ReadFromConfigFile(configFile);
        }
    }
    return state.OwnSettings ? *state.OwnSettings : ConfigADCObjectTypeDefs();
}

bool TWClass_Database::DOCUMENTS_CanUse()
{
    return DOCUMENTS_GetObjectTypeDefs().Enabled;
}

bool TWClass_Database::DOCUMENTS_AllowOnNode(TADCObjectNode node)
{
    const TADCObjectTypeDefs& settings = DOCUMENTS_GetObjectTypeDefs();
    return settings.Enabled && node <= 7 && (settings.ObjectNodes & ADCObjectNodeBit(node)) != 0;
}

namespace TWDatabaseDocumentTablesDetail {

bool HasDescriptionTypes(const TWClass_ObjectTypeDefinitions& definitions)
{
    const TWClass_ObjectTypes* types = definitions.ObjectTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_ObjectType* type = types->ObjectType(i);
        if (type && DocumentDescriptionStructure(definitions, type->Descriptor()))
            return true;
    }
    return false;
}

} // namespace TWDatabaseDocumentTablesDetail

bool TWClass_Database::DOCUMENTS_ShowDocumentsOnNode(TADCObjectNode node)
{
    return FWDODatabase && FWDODatabase->DetailsInObjectManager() && DOCUMENTS_AllowOnNode(node) &&
           TWDatabaseDocumentTablesDetail::HasDescriptionTypes(*FWDODatabase->DatabaseOTD());
}

bool TWClass_Database::DOCUMENTS_CheckDocumentRefresh()
{
    return FWDODatabase && DOCUMENTS_CanUse() &&
           TWDatabaseDocumentTablesDetail::HasDescriptionTypes(*FWDODatabase->DatabaseOTD()) &&
           FWDODatabase->DetailsInObjectManager();
}

QString TWClass_Database::DOCUMENTS_GetTypeIncludeFilter()
{
    return DOCUMENTS_GetObjectTypeDefs().GetDocumentTypeIncludeFilter();
}

const QStringList* TWClass_Database::DOCUMENTS_GetConfigTree(TADC_TreeEntryType linkType)
{
    return DOCUMENTS_GetObjectTypeDefs().GetDefTree(linkType);
}

void TWClass_Database::DOCUMENTS_GetTypeInfo(const QString& type, TADCAddObjectInfo& info)
{
    info = DOCUMENTS_GetObjectTypeDefs().GetTypeInfo(type);
}

int32_t TWClass_Database::DOCUMENTS_MaxDocumentSize(const QString& type)
{
    TADCAddObjectInfo info;
    DOCUMENTS_GetTypeInfo(type, info);
    return info.MaxDBSize;
}

// ---- Tables ------------------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction action)
{
    TPJO_Database& database = *WDODatabase();
    if (database.HasADCTabs)
        return;
    if (action == tddl_CheckOrCreate &&
        !database.TableInDBExists(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)))
        database.TABLES_CheckSystemTables(true);
    const QString root = u"ADC_"_s;
    database.TABLES_CheckSystemTable(root, u"ADCDATA"_s, QString(),
                                     TCheckTableOption::ctopt_AppendExtendedFields, action);
    for (const QString& descriptor : {u"ADCLINK"_s, u"ADCSTRUC"_s, u"ADCALIAS"_s})
        database.TABLES_CheckSystemTable(root, descriptor, QString(), {}, action);
    database.HasADCTabs = true;
    DOCUMENTS_GetAliasNames();
}

void TWClass_Database::DOCUMENTS_CheckTablesOnOpen(bool emptyDatabase)
{
    if (emptyDatabase)
        return;
    try {
        DOCUMENTS_CheckOrCreateDatabaseTables(tddl_Check);
    } catch (const std::exception&) {
        WDODatabase()->HasADCTabs = false;
    }
}

// ---- Aliases -----------------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_ReadAliasNames(TWClass_Table& table)
{
    TPJO_Database& database = *WDODatabase();
    database.ReadUnstructuredTableData(database.WDO_GetPrefixTabName(u"ADC_ADCALIAS"_s), u"*"_s, QString(),
                                       u"ALIAS_ID"_s, false, table,
                                       TReadTableContentOption::rtcoo_ExpandStructure);
}

void TWClass_Database::DOCUMENTS_GetAliasNames()
{
    TADCAliasNames& aliases = DocumentState().Aliases;
    aliases.FreeAll();
    TPJO_Database& database = *WDODatabase();
    if (database.DatabaseStructures()->TableStructureByDescriptor(u"ADCALIAS"_s)) {
        std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCALIAS"_s);
        DOCUMENTS_ReadAliasNames(*table);
        const TWClass_TableData& rows = *table->TableData();
        for (qsizetype i = 0; i < rows.RecordCount(); ++i) {
            const TWClass_Record& row = *rows.Record(i);
            const QString name = row.GetValue(1);
            const QString text = row.GetValue(2);
            if (name.isEmpty() || text.isEmpty())
                continue;
            TADCAliasName* alias = aliases.AddAlias(u'$' + name + u'$', text);
            alias->RemoveFolders = row.GetValue(3);
            alias->RemoveFoldersD = row.GetValue(4);
            alias->RemoveFoldersP = row.GetValue(5);
            alias->RemoveFoldersO = row.GetValue(6);
            alias->RemoveFoldersM = row.GetValue(7);
        }
    }
    const QString root = DBRootFolder();
    if (!root.isEmpty())
        aliases.AddAlias(u"$%DBROOT$"_s, root)->RemoveFolders = u"0"_s;
}

const TADCAliasNames& TWClass_Database::DOCUMENTS_AliasNames()
{
    return DocumentState().Aliases;
}

void TWClass_Database::DOCUMENTS_AddAliasNames(const TADCAliasNames& aliases)
{
    TPJO_Database& database = *WDODatabase();
    if (aliases.Count() == 0 || !database.DatabaseStructures()->TableStructureByDescriptor(u"ADCALIAS"_s))
        return;
    TADCAliasNames& own = DocumentState().Aliases;
    const QString tableName = database.WDO_GetPrefixTabName(u"ADC_ADCALIAS"_s);
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCALIAS"_s);
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    for (const TADCAliasName* alias : aliases) {
        // The folder of the database file is every database's own: it is never stored.
        if (own.HasAlias(alias->Alias) || alias->Alias.compare(u"$%DBROOT$"_s, Qt::CaseInsensitive) == 0 ||
            alias->Alias.size() < 3)
            continue;
        TWClass_Record* row = table->AppendRecord();
        row->SetValueInt(0, database.GetFreeID(tableName, u"ALIAS_ID"_s));
        row->SetValue(1, alias->Alias.mid(1, alias->Alias.size() - 2));
        row->SetValue(2, alias->Param);
        database.IDCMD_RecordActionExecute(tecmd_insert, row, tableName, u"ALIAS_ID"_s, fields, -1, false);
        TADCAliasName* added = own.AddAlias(alias->Alias, alias->Param);
        added->RemoveFolders = alias->RemoveFolders;
    }
}

QString TWClass_Database::DOCUMENTS_GetDocumentFileName(const QString& storedName)
{
    return DocumentState().Aliases.ResolveAliases(storedName);
}

QString TWClass_Database::DOCUMENTS_GetAliasFileName(const QString& fileName)
{
    return DocumentState().Aliases.ApplyAliases(fileName);
}
