// The object types stored in a project database: reading them into DatabaseOTD, writing one in,
// registering object types on demand and the one data correction of a standard object type.

#include "database/schema/TPJO_Database.h"

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TPJODatabaseObjectTypesDetail {

// Positions of the read commands of a load.
enum : qsizetype
{
    // These values index the command set and the structures list of LOCTYPE_LoadSystemData alike,
    // because both are filled in one loop over its reads table. A read that is inserted or moved
    // there needs the same change here, or the checks would compare columns of the wrong tables.
    rcLocTypes = 0,
    rcLocTabTy = 1,
    rcLocTabs = 2,
    rcLocStrs = 3,
};

// The registered structure of the descriptor, else the built-in one.
const TWClass_TableStructure* StructureOf(const TWClass_TableStructures& registered,
                                          const QString& descriptor, bool& isRegistered)
{
    // The flag tells the caller which of the two sources answered. The load needs it, since a
    // registered structure allows a different column order in the table and the built-in one does
    // not.
    const TWClass_TableStructure* structure = registered.TableStructureByDescriptor(descriptor);
    isRegistered = structure != nullptr;
    return structure ? structure : SystemStructures().GetSystemStructure(descriptor);
}

int32_t FieldIndex(const TWClass_TableStructure& structure, const QString& name)
{
    // Positions are looked up by name in the very structure whose definitions built the command,
    // because a registered structure may order its fields differently from the built-in one.
    return static_cast<int32_t>(structure.FieldDefs()->FindFieldIndex(name));
}

// A stored option word: a number up to 32 bits, 0 otherwise.
uint32_t OptionWord(const QString& text)
{
    qint64 value = 0;
    // Parsing goes through 64 bits so that a word with the top bit set, such as 4294967295, is
    // read although it exceeds a signed 32-bit number. Blank or unreadable text gives 0, that is,
    // no option set.
    return Ext_TryStrToInt64(Ext_TrimBlanks(text), value) ? static_cast<uint32_t>(value) : 0u;
}

// Restores the source definitions after a write: the project id off, negative values allowed.
struct TWriteDefinitionsScope
{
    // Stored descriptions carry the project id field while loaded definitions normally do without
    // it, so it is put in for the time of the write. The destructor also runs when an exception
    // leaves the block, which gives the definitions back in their usual state after a failed write
    // too.
    explicit TWriteDefinitionsScope(TWClass_ObjectTypeDefinitions& definitions) : Definitions(definitions)
    {
        Definitions.AddFieldPrjID();
        Definitions.SetIsNegativeAllowedFlag(false);
    }
    ~TWriteDefinitionsScope()
    {
        Definitions.RemoveFieldPrjID();
        Definitions.SetIsNegativeAllowedFlag(true);
    }
    // A copy would run the destructor a second time and take the project id field off twice.
    TWriteDefinitionsScope(const TWriteDefinitionsScope&) = delete;
    TWriteDefinitionsScope& operator=(const TWriteDefinitionsScope&) = delete;

    // Held by reference: the definitions must outlive the scope.
    TWClass_ObjectTypeDefinitions& Definitions;
};

// An insert command of every field of the structure; its records are the rows.
TWDO_DF_ExecuteCommand* InsertCommand(TPJO_Database& database, TWDO_DF_ExecuteCommandSet& set,
                                      const QString& tableName, const TWClass_TableStructure& structure)
{
    // The command belongs to the set that is passed in. The returned pointer is for appending rows
    // and is valid only as long as the set keeps the command.
    const TWClass_FieldDefs& fields = *structure.FieldDefs();
    TWDO_DF_ExecuteCommand* command = database.IDCMD_RecordActionCommand(
        tecmd_insert, nullptr, set, tableName, fields.GetFieldName(0), fields, -1, false);
    // Records that came with the new command are dropped, so that the rows to insert are exactly
    // those the caller appends afterwards.
    command->DataRecords.FreeAll();
    return command;
}

} // namespace TPJODatabaseObjectTypesDetail

using namespace TPJODatabaseObjectTypesDetail;

// Builds DatabaseOTD from the four tables whose names are root plus descriptor. The work runs in
// stages: read everything, check keys and relations, add the object types, add the table
// structures, then finish the definitions as a whole. The load adds to what is already there, so a
// reload must empty the definitions first, as LOCTYPE_Register does with ResetProperties. A
// failure at any stage is raised again under text 1907.
void TPJO_Database::LOCTYPE_LoadSystemData(const QString& root, bool callFromCreator)
{
    TWClass_ObjectTypeDefinitions& definitions = *DatabaseOTD();
    try {
        struct TRead
        {
            const char16_t* Descriptor;
            const char16_t* OrderBy;
        };
        // The sequence must match the rcLoc positions. LOCSTRS is sorted by table and then by
        // FIELD_CNT, so the rows of one table arrive together and in field order; object types
        // come sorted by their name.
        constexpr TRead reads[] = {{u"LOCTYPES", u"GEN_NAME"},
                                   {u"LOCTABTY", u""},
                                   {u"LOCTABS", u""},
                                   {u"LOCSTRS", u"TAB_DESC,FIELD_CNT"}};
        TWDO_DF_ReadCommandSet set;
        std::vector<const TWClass_TableStructure*> structures;
        for (const TRead& read : reads) {
            const QString descriptor = QString::fromUtf16(read.Descriptor);
            bool isRegistered = false;
            const TWClass_TableStructure* structure =
                StructureOf(*DatabaseStructures(), descriptor, isRegistered);
            structures.push_back(structure);
            auto command = std::make_unique<TWDO_DF_ReadCommand>();
            command->SQLCmd.SQLCmd = WDO_CreateSimpleSelect(root + descriptor, false, u"*"_s, QString(),
                                                            QString::fromUtf16(read.OrderBy));
            // The result columns take their types from the structure, so the field positions found
            // by FieldIndex are also the positions in the rows read.
            structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
            command->RecIDField = -1;
            command->ReadColumns = static_cast<int32_t>(command->TabDef.Count());
            // The registered columns know where they stand in the table.
            if (isRegistered)
                command->CommandOptions = TReadTableContentOption::rtcoo_AllowAlternateOrder;
            set.Add(std::move(command));
        }
        // The four tables are read before anything is checked, and the checks come before anything
        // is added. Inconsistent tables are therefore reported while the definitions are still
        // untouched.
        WDO_ReadCommandSet(set);

        const TWClass_TableStructure& locTypes = *structures[rcLocTypes];
        const TWClass_TableStructure& locTabTy = *structures[rcLocTabTy];
        const TWClass_TableStructure& locTabs = *structures[rcLocTabs];
        const TWClass_TableStructure& locStrs = *structures[rcLocStrs];
        const int32_t typesGenDesc = FieldIndex(locTypes, u"GEN_DESC"_s);
        const int32_t tabTyTabDesc = FieldIndex(locTabTy, u"TAB_DESC"_s);
        const int32_t tabsGenDesc = FieldIndex(locTabs, u"GEN_DESC"_s);
        const int32_t tabsTabDesc = FieldIndex(locTabs, u"TAB_DESC"_s);
        const int32_t strsTabDesc = FieldIndex(locStrs, u"TAB_DESC"_s);

        // A row of LOCTYPES becomes one object type and a row of LOCTABTY one table structure,
        // with no search for an existing one. Two rows with the same descriptor would give two
        // entries of that name, so duplicates are refused first.
        set.CheckUniqueEntries(rcLocTypes, typesGenDesc, WDO_GetOwnerTabName(root + u"LOCTYPES"_s),
                               u"GEN_DESC"_s);
        set.CheckUniqueEntries(rcLocTabTy, tabTyTabDesc, WDO_GetOwnerTabName(root + u"LOCTABTY"_s),
                               u"TAB_DESC"_s);
        struct TRelation
        {
            qsizetype FirstCommand;
            int32_t FirstField;
            const char16_t* FirstName;
            qsizetype SecondCommand;
            int32_t SecondField;
            const char16_t* SecondName;
            uint16_t Text;
        };
        // The links between the tables: object types with their table lists, table descriptions
        // with those lists, and table descriptions with their field rows. Every entry names two
        // columns to compare and the error text to use when they do not agree.
        const TRelation relations[] = {
            {rcLocTabs, tabsGenDesc, u"LOCTABS", rcLocTypes, typesGenDesc, u"LOCTYPES", 1905},
            {rcLocTabTy, tabTyTabDesc, u"LOCTABTY", rcLocTabs, tabsTabDesc, u"LOCTABS", 1906},
            {rcLocTabTy, tabTyTabDesc, u"LOCTABTY", rcLocStrs, strsTabDesc, u"LOCSTRS", 1906},
        };
        for (const TRelation& relation : relations) {
            QString entry;
            const int result = set.TestRelation(relation.FirstCommand, relation.FirstField,
                                                relation.SecondCommand, relation.SecondField, entry);
            const QString first = QString::fromUtf16(relation.FirstName);
            const QString second = QString::fromUtf16(relation.SecondName);
            // The result tells which side the mismatch is on, and the table names are swapped to
            // suit. For the first relation, 1 raises text 1905 with LOCTABS, LOCTYPES, and 2
            // raises it with LOCTYPES, LOCTABS.
            if (result == 1)
                throw EBorlexError::CreateResFmt(relation.Text, {first, second});
            if (result == 2)
                throw EBorlexError::CreateResFmt(relation.Text, {second, first});
        }

        const TWDO_DF_ReadCommand& typeRows = *set.CommandSet.At(rcLocTypes);
        const TWDO_DF_ReadCommand& tableRows = *set.CommandSet.At(rcLocTabs);
        TWClass_ObjectTypes& objectTypes = *definitions.ObjectTypes();
        for (const TWDO_DF_DataRecord* row : typeRows.DataRecords) {
            auto* objectType = objectTypes.AddClassToCollection<TWClass_ObjectType>();
            const QString descriptor = row->GetStringValue(typesGenDesc);
            objectType->SetDescriptor(descriptor);
            objectType->SetDisplayNameCLDefault(row->GetStringValue(FieldIndex(locTypes, u"GEN_NAME"_s)));
            objectType->SetOptions(OptionWord(row->GetStringValue(FieldIndex(locTypes, u"GEN_OPT"_s))));
            // The member is itself the column position, used directly for the row; -1 means there
            // is no such column to read. LOCTYPE_AddToDatabase applies the same test when writing.
            if (FLOCTYPESField_GENVERS != -1)
                objectType->SetVersionStr(row->GetStringValue(FLOCTYPESField_GENVERS));
            // The tables of a type are found by scanning the LOCTABS rows for its descriptor. A
            // table that two types list is added to both, and the names keep the order in which
            // the rows were read.
            TWClass_StringList& tableNames = *objectType->TableNames();
            for (const TWDO_DF_DataRecord* tableRow : tableRows.DataRecords) {
                if (!Ext_SameTextAZ(tableRow->GetStringValue(tabsGenDesc), descriptor))
                    continue;
                const QString table = tableRow->GetStringValue(tabsTabDesc);
                // A link row without a table name cannot be resolved to a structure, so the load
                // stops and names the object type concerned.
                if (table.isEmpty())
                    throw EBorlexError::CreateResFmt(1886, {descriptor});
                tableNames.AddString(table);
            }
        }

        const TWDO_DF_ReadCommand& strsRows = *set.CommandSet.At(rcLocStrs);
        TWClass_TableStructures& tableStructures = *definitions.TableStructures();
        for (const TWDO_DF_DataRecord* row : set.CommandSet.At(rcLocTabTy)->DataRecords) {
            auto* structure = tableStructures.AddClassToCollection<TWClass_TableStructure>();
            TWClass_TableDescription& description = *structure->Description();
            const QString descriptor = row->GetStringValue(tabTyTabDesc);
            description.SetTab_Desc(descriptor);
            description.SetDisplayNameCLDefault(row->GetStringValue(FieldIndex(locTabTy, u"TAB_NAME"_s)));
            // Type and language are 16-bit values, so the stored word is cut to its lower half:
            // 65537 would arrive as 1. The options below keep the full 32 bits.
            description.SetTab_Type(
                static_cast<uint16_t>(OptionWord(row->GetStringValue(FieldIndex(locTabTy, u"TAB_TYPE"_s)))));
            description.SetTab_Opt(OptionWord(row->GetStringValue(FieldIndex(locTabTy, u"TAB_OPT"_s))));
            description.SetTab_Language(
                static_cast<uint16_t>(OptionWord(row->GetStringValue(FieldIndex(locTabTy, u"TAB_TRC"_s)))));
            description.SetTab_InvestigationType(row->GetStringValue(FieldIndex(locTabTy, u"INV_TYPE"_s)));
            // The rows of every table are in one result, so the descriptor is passed along to pick
            // the fields of this structure.
            structure->FieldDefs()->AssignFromReadCommand(strsRows, root + u"LOCSTRS"_s, descriptor);
        }

        // The stored field rows include the project id, because LOCTYPE_AddToDatabase writes them
        // with that field added. It is taken off here again, unless the caller asks to keep it
        // through callFromCreator. This has to wait until every structure has its fields.
        if (!callFromCreator)
            definitions.RemoveFieldPrjID();
        // Object types name their tables only by descriptor, so this check makes sense only once
        // both the types and the structures are complete.
        definitions.CheckObjectTypeStructures();
        // Negative values allowed is the resting state of loaded definitions, the same one that
        // TWriteDefinitionsScope returns to after a write.
        definitions.SetIsNegativeAllowedFlag(true);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 1907);
    }
}

void TPJO_Database::LOCTYPE_LoadSystemDataBorlexDB()
{
    // The prefix ends in SYS_, and the load appends the plain descriptors to it, for example
    // LOCTYPES to reach the table SYS_LOCTYPES.
    LOCTYPE_LoadSystemData(WDO_GetPrefixTabName(u"SYS_"_s), false);
    // Must follow the load, which creates the object types. LOCTYPE_Register likewise repeats this
    // call after adding a single type.
    DatabaseOTD()->AddSystemObjectTypeParameters();
}

// Asks the table itself and not DatabaseOTD, which shows only the state at the time of its last
// load. No list is passed for the values, since the number of rows found is enough.
bool TPJO_Database::LOCTYPE_IsInDatabase(const QString& objectType)
{
    return ReadFieldValues(WDO_GetPrefixTabName(u"SYS_LOCTYPES"_s), u"GEN_DESC"_s,
                           u"GEN_DESC = "_s + QuotedValue(objectType), false, nullptr, false, true) > 0;
}

// Writes one object type of the source definitions into the four system tables. DatabaseOTD is not
// changed here; the caller adds the type to it afterwards. A type the source does not know ends
// the call silently, with nothing written, so callers that need an error must test for it
// beforehand.
void TPJO_Database::LOCTYPE_AddToDatabase(const QString& objectType,
                                          TWClass_ObjectTypeDefinitions& sourceDefinitions)
{
    const TWClass_ObjectType* source = sourceDefinitions.FindObjectType(objectType);
    if (!source)
        return;
    // Stands before the try block, so missing rights are reported as they are and not under text
    // 1909.
    USERRIGHTS_CheckWrite(dbw_Definitions);
    try {
        // Has to be in force before the fields are walked below, so that the project id is among
        // the rows written to LOCSTRS. It ends with the try block, which means the source is
        // restored before the handler runs.
        const TWriteDefinitionsScope scope(sourceDefinitions);
        QStringList described;
        // Collects the tables the database already describes. Describing one again would put a
        // second row with the same TAB_DESC into LOCTABTY, which the uniqueness check of the next
        // load rejects.
        ReadFieldValues(WDO_GetPrefixTabName(u"SYS_LOCTABTY"_s), u"TAB_DESC"_s, QString(), false, &described,
                        false, true);
        ProgressAction_SetActionTxtInc(LocalizedString(1915));

        bool isRegistered = false;
        const TWClass_TableStructure& locTypes =
            *StructureOf(*DatabaseStructures(), u"LOCTYPES"_s, isRegistered);
        const TWClass_TableStructure& locTabs =
            *StructureOf(*DatabaseStructures(), u"LOCTABS"_s, isRegistered);
        const TWClass_TableStructure& locTabTy =
            *StructureOf(*DatabaseStructures(), u"LOCTABTY"_s, isRegistered);
        const TWClass_TableStructure& locStrs =
            *StructureOf(*DatabaseStructures(), u"LOCSTRS"_s, isRegistered);
        TWDO_DF_ExecuteCommandSet set;
        const QString sys = WDO_GetPrefixTabName(u"SYS_"_s);
        // One insert per system table, all in one set that is executed at the end. Until then only
        // rows in memory are collected, so an error while collecting them leaves the tables
        // unchanged.
        TWDO_DF_ExecuteCommand* typeCommand = InsertCommand(*this, set, sys + u"LOCTYPES"_s, locTypes);
        TWDO_DF_ExecuteCommand* tabsCommand = InsertCommand(*this, set, sys + u"LOCTABS"_s, locTabs);
        TWDO_DF_ExecuteCommand* tabTyCommand = InsertCommand(*this, set, sys + u"LOCTABTY"_s, locTabTy);
        TWDO_DF_ExecuteCommand* strsCommand = InsertCommand(*this, set, sys + u"LOCSTRS"_s, locStrs);

        TWDO_DF_DataRecord* typeRow = typeCommand->AppendRecord();
        typeRow->SetStringValue(FieldIndex(locTypes, u"GEN_DESC"_s), source->Descriptor());
        typeRow->SetStringValue(FieldIndex(locTypes, u"GEN_NAME"_s), source->DisplayNameCLDefault());
        typeRow->SetStringValue(FieldIndex(locTypes, u"GEN_OPT"_s), QString::number(source->Options()));
        if (FLOCTYPESField_GENVERS != -1)
            typeRow->SetStringValue(FLOCTYPESField_GENVERS, source->VersionStr());

        // Every table of the type gets a link row in LOCTABS, but only a table not yet described
        // gets rows in LOCTABTY and LOCSTRS. For a type with tables A and B, where A is already
        // described, this makes two link rows, one description and the field rows of B.
        const TWClass_StringList& tableNames = *source->TableNames();
        bool newTables = false;
        for (qsizetype i = 0; i < tableNames.Count(); ++i) {
            const QString table = tableNames.GetString(i);
            TWDO_DF_DataRecord* tabsRow = tabsCommand->AppendRecord();
            tabsRow->SetStringValue(FieldIndex(locTabs, u"GEN_DESC"_s), source->Descriptor());
            tabsRow->SetStringValue(FieldIndex(locTabs, u"TAB_DESC"_s), table);
            const TWClass_TableStructure* structure = sourceDefinitions.TableStructureByDescriptor(table);
            const bool known = std::any_of(described.cbegin(), described.cend(),
                                           [&](const QString& name) { return Ext_SameTextAZ(name, table); });
            if (known || !structure)
                continue;
            // A table two object types share is described once.
            described.append(table);
            newTables = true;
            const TWClass_TableDescription& description = *structure->Description();
            TWDO_DF_DataRecord* tabTyRow = tabTyCommand->AppendRecord();
            tabTyRow->SetStringValue(FieldIndex(locTabTy, u"TAB_DESC"_s), description.Tab_Desc());
            tabTyRow->SetStringValue(FieldIndex(locTabTy, u"TAB_NAME"_s), description.DisplayNameCLDefault());
            tabTyRow->SetStringValue(FieldIndex(locTabTy, u"TAB_TYPE"_s),
                                     QString::number(description.Tab_Type()));
            tabTyRow->SetStringValue(FieldIndex(locTabTy, u"TAB_OPT"_s),
                                     QString::number(description.Tab_Opt()));
            tabTyRow->SetStringValue(FieldIndex(locTabTy, u"TAB_TRC"_s),
                                     QString::number(description.Tab_Language()));
            tabTyRow->SetStringValue(FieldIndex(locTabTy, u"INV_TYPE"_s),
                                     description.Tab_InvestigationType());
            const TWClass_FieldDefs& fields = *structure->FieldDefs();
            for (qsizetype f = 0; f < fields.Count(); ++f) {
                const TWClass_FieldDef* field = fields.FieldDef(f);
                if (!field)
                    continue;
                TWDO_DF_DataRecord* strsRow = strsCommand->AppendRecord();
                // Finds the column by name for every value, so the row is filled correctly
                // whatever the order of the fields in the structure of LOCSTRS.
                const auto put = [&](const char16_t* column, const QString& value) {
                    strsRow->SetStringValue(FieldIndex(locStrs, QString::fromUtf16(column)), value);
                };
                put(u"TAB_DESC", description.Tab_Desc());
                put(u"FIELD_NAME", field->Field_Name());
                put(u"FIELD_TYPE", field->Field_Type());
                put(u"FIELD_LEN", QString::number(field->Field_Len()));
                put(u"FIELD_DEC", QString::number(field->Field_Dec()));
                // The load sorts by this number, so it decides the field order when the table is
                // read back; the order of the inserts does not.
                put(u"FIELD_CNT", QString::number(field->Field_Cnt()));
                put(u"FIELD_OPT", QString::number(field->Field_Opt()));
                put(u"FIELD_LONG", field->Field_Long());
                put(u"FIELD_DIC", field->Field_Dic());
                put(u"FIELD_GRP", field->Field_Grp());
                put(u"FIELD_UNIT", field->Field_Unit());
                put(u"FIELD_FMT", field->Field_Fmt());
                put(u"FIELD_DEF", field->Field_Def());
            }
        }
        // If every table was already described, these two inserts have no rows, and they are
        // removed so that they are not executed empty. Their pointers must not be used after this.
        if (!newTables) {
            set.CommandSet.FreeItem(strsCommand);
            set.CommandSet.FreeItem(tabTyCommand);
        }
        WDO_ExecuteCommandSet(set);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1909, -1, {objectType});
    }
    // Reached only after a successful write, since the handler above raises the error again.
    // Adding this one object type also moves the stored database version to 6.
    if (Ext_SameTextAZ(objectType, u"W1BORLOG"_s))
        SYSINFO_WriteDBVersion(6);
}

// Makes sure the object type is in DatabaseOTD and returns 1 if it had to be added there, 0 if it
// was present. A missing type is looked for in the database first, and is otherwise taken from the
// given definitions or, without any, from the system ones. The dictionaries are loaded in either
// case unless the options say no.
int32_t TPJO_Database::LOCTYPE_Register(const QString& objectType,
                                        const TWClass_ObjectTypeDefinitions* sourceDefinitions,
                                        const TTableTypeSet& tablesToSkip, const TTableTypeSet& tablesToLoad,
                                        TObjectTypeRegisterOptions options)
{
    TWClass_ObjectTypeDefinitions& definitions = *DatabaseOTD();
    definitions.CheckInstallObjectType(objectType);
    int32_t result = 0;
    if (!definitions.HasObjectType(objectType)) {
        result = 1;
        try {
            if (LOCTYPE_IsInDatabase(objectType)) {
                // Another program added it since the database was opened.
                definitions.ResetProperties();
                LOCTYPE_LoadSystemDataBorlexDB();
                definitions.SetUserRightTableOptions(UserRights(), QString(), false, QString());
            } else if (options.testFlag(TObjectTypeRegisterOption::otrop_MustExist)) {
                throw EBorlexError::CreateResFmt(1911, {objectType});
            } else {
                const TWClass_ObjectTypeDefinitions* from =
                    sourceDefinitions ? sourceDefinitions : SystemObjectTypeDefinitions();
                // Works on a copy, because writing changes the source for a time by adding the
                // project id field, while the definitions handed in are const. The pointer
                // released by CreateCopy is owned by this variable from here on.
                std::unique_ptr<TWClass_ObjectTypeDefinitions> copy;
                if (from)
                    copy.reset(static_cast<TWClass_ObjectTypeDefinitions*>(from->CreateCopy().release()));
                // Applies to definitions handed in by the caller; the system definitions are used
                // as they are.
                if (copy && sourceDefinitions)
                    copy->CheckStructureUpdate();
                // LOCTYPE_AddToDatabase returns without an error for an unknown type, so its
                // absence has to be caught here, before the type is treated as written.
                if (!copy || !copy->HasObjectType(objectType))
                    throw EBorlexError::CreateResFmt(1928, {objectType});
                // The database comes first and memory second. If the write fails, the exception
                // skips the next lines, and DatabaseOTD does not list a type that the database
                // lacks.
                LOCTYPE_AddToDatabase(objectType, *copy);
                definitions.AddObjectType(*copy, objectType, false, false);
                definitions.AddSystemObjectTypeParameters();
            }
        } catch (const std::exception& e) {
            // A failed write arrives here already wrapped in text 1909, so the chain names both
            // the step that failed and the registration it belonged to.
            RaiseChainedErrorRes(e, 2, 2010, -1, {objectType});
        }
    }
    // Runs for a type that was already present too, so a repeated call can load further
    // dictionaries. It lies outside the try block above, so its errors are not put under text
    // 2010.
    if (!options.testFlag(TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries)) {
        const uint32_t loadOptions = options.testFlag(TObjectTypeRegisterOption::otrop_LoadTabsDictionaries)
                                         ? TWClass_ObjectTypeDefinitions::dilopt_LoadTableDictionaries
                                         : 0u;
        definitions.LoadObjectTypeDictionaries(OwnerDatabase(), objectType, tablesToSkip, tablesToLoad,
                                               loadOptions);
    }
    return result;
}

// Lengthens old INVID values of ten characters plus 000 by inserting BRG before the 000, and sets
// the investigation type of OENSTAMM to match. ABCDEFGHIJ000 with 13 characters becomes
// ABCDEFGHIJBRG000 with 16. The new form no longer fits the pattern, so a second run finds nothing
// to change.
void TPJO_Database::LOCTYPE_CorrectOENRMLOC()
{
    if (BorlexDBType() != ADO_DataBase && BorlexDBType() != FDC_DataBase)
        return;
    if (!DatabaseOTD()->HasObjectType(u"OENRMLOC"_s))
        return;
    // A database the rights keep from changing object data is left as it is.
    if (LocDataReadOnly())
        return;
    const QString pattern = WDO_SingleJoker(10) + u"000"_s;
    const QString condition = u"INVID LIKE "_s + QuotedValue(pattern);
    const QString registry = WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
    // The registry table decides whether there is work at all: with no old value in it, the link
    // table is not examined and the investigation type stays as it is.
    if (ReadFieldValues(registry, u"INVID"_s, condition, false, nullptr, false, true) == 0)
        return;
    QStringList tables{registry};
    // The link table also holds INVID values, and those must change in the same way to keep
    // matching the registry. It is included only where the database has these tables.
    if (HasADCTabs)
        tables.append(WDO_GetPrefixTabName(u"ADC_ADCLINK"_s));
    for (const QString& table : tables) {
        QStringList invids;
        if (ReadFieldValues(table, u"INVID"_s, condition, false, &invids, false, true) == 0)
            continue;
        TWDO_DF_ExecuteCommandSet set;
        auto update = std::make_unique<TWDO_DF_ExecuteCommand>();
        update->SQLCmd.SQLCmd =
            u"UPDATE "_s + WDO_SQLTableName(table) + u" SET INVID = :P0 WHERE INVID = :P1"_s;
        // The definitions are in placeholder order: position 0 feeds :P0, the new value, and
        // position 1 feeds :P1, the old one. The rows below must keep to that order, or the update
        // would look for the new value. The length of 16 is just what the new form needs.
        update->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"NEWINVID"_s, brlxft_Text, 16, 0, 0, 0));
        update->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"INVID"_s, brlxft_Text, 16, 0, 0, 0));
        for (const QString& invid : invids) {
            TWDO_DF_DataRecord* row = update->AppendRecord();
            row->SetStringValue(0, invid.left(10) + u"BRG000"_s);
            row->SetStringValue(1, invid);
        }
        set.Add(std::move(update));
        // Goes in the same set as the identifiers it belongs to. When both tables have old values
        // it is executed twice, the second time setting the same value again.
        auto type = std::make_unique<TWDO_DF_ExecuteCommand>();
        type->SQLCmd.SQLCmd = u"UPDATE "_s + WDO_SQLTableName(WDO_GetPrefixTabName(u"SYS_LOCTABTY"_s)) +
                              u" SET INV_TYPE = "_s + QuotedValue(u"BRG"_s) + u" WHERE TAB_DESC = "_s +
                              QuotedValue(u"OENSTAMM"_s);
        set.Add(std::move(type));
        WDO_ExecuteCommandSet(set);
    }
    // The loaded structure is brought into line with the table, so the new type applies without a
    // reload.
    if (TWClass_TableStructure* structure = DatabaseOTD()->TableStructureByDescriptor(u"OENSTAMM"_s))
        structure->Description()->SetTab_InvestigationType(u"BRG"_s);
}

// Judged by the loaded definitions, without a query; one of the four types is enough.
bool TPJO_Database::LOCTYPE_HasTorvidObjects() const
{
    const TWClass_ObjectTypeDefinitions& definitions = *DatabaseOTD();
    for (const char16_t* objectType : {u"W1GRACTN", u"W1GRANLY", u"W1GRPANL", u"W1GRGRM"}) {
        if (definitions.HasObjectType(QString::fromUtf16(objectType)))
            return true;
    }
    return false;
}

// Gathers every dictionary name the definitions refer to, from the fields of the structures and
// from the lists of the object types, and hands them over in one call. Without a registration or
// definitions there is nothing to do.
void TPJO_Database::STRUCTURE_RefreshDatabaseDictionaries()
{
    TWClass_DictionaryRegistration* registration = DictionaryRegistration();
    const TWClass_ObjectTypeDefinitions* definitions = DatabaseOTD();
    if (!registration || !definitions)
        return;
    QStringList names;
    for (const TWClass_TableStructure* structure : definitions->AllStructures()) {
        const TWClass_FieldDefs& fields = *structure->FieldDefs();
        for (qsizetype i = 0; i < fields.Count(); ++i) {
            const QString dictionary = fields.FieldDef(i)->Field_Dic();
            if (!dictionary.isEmpty())
                names.append(dictionary);
        }
    }
    const TWClass_ObjectTypes* types = definitions->ObjectTypes();
    // The loop conditions also cover a missing collection, and an entry without an object type or
    // without a list of its own contributes no names.
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_StringList* own =
            types->ObjectType(i) ? types->ObjectType(i)->ObjectTypeDictionaries() : nullptr;
        for (qsizetype d = 0; own && d < own->Count(); ++d)
            names.append(own->GetString(d));
    }
    // Many fields can share one dictionary, so each name is passed on once. The comparison is
    // case-sensitive: names that differ only in case both remain.
    names.removeDuplicates();
    registration->CheckNewDBLocTypeDictionary(OwnerDatabase(), names);
}
