// The stored definitions of a project database (SYS_PRJDEFS): object and measurement queries and
// groups, per project or for the whole database ("DBDEF"), with the query object as blob.

#include "database/schema/TPJO_Database.h"

#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_RowSource.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

namespace TPJODatabasePrjDefsDetail {

// The name without the database's prefix; the users of it pass it through WDO_GetPrefixTabName
// before it goes into SQL.
const QString& DefinitionTable()
{
    static const QString name = u"SYS_PRJDEFS"_s;
    return name;
}

const QString& ObjectQueryStream()
{
    // The one content type that PRJDEF_LoadData unpacks. With another type it reads the blob but
    // leaves the definition's content as it was.
    static const QString name = u"Borlex30-LOCMESQUERY"_s;
    return name;
}

// The structure PRJDEFS as registered, else the built-in one.
const TWClass_TableStructure* DefinitionStructure(const TPJO_Database& database)
{
    const TWClass_TableStructure* structure =
        database.DatabaseStructures()->TableStructureByDescriptor(u"PRJDEFS"_s);
    return structure ? structure : SystemStructures().GetSystemStructure(u"PRJDEFS"_s);
}

} // namespace TPJODatabasePrjDefsDetail

using namespace TPJODatabasePrjDefsDetail;

int32_t TPJO_Database::PRJDEF_GetFirstFreeID()
{
    // The empty condition makes the search cover the ids of every project, not those of one.
    // LastPrjDefObjID, the highest id seen by PRJDEF_LoadInfo, is passed along. The result is
    // reliable only while the table is claimed, which is why PRJDEF_AddNew calls this inside the
    // claim.
    return GetFreeID(WDO_GetPrefixTabName(DefinitionTable()), u"OBJ_ID"_s, QString(), LastPrjDefObjID);
}

bool TPJO_Database::PRJDEF_CanModify(const TPJO_PrjDefObj* definition) const
{
    // A definition that does not belong to the system owner may be changed, and so may a null one.
    // A system definition is open only to a connection whose own object owner is the system owner,
    // compared without regard to case.
    if (!definition || !definition->Obj_System)
        return true;
    return WDO_GetObjOwner().compare(SysQueryOwner(), Qt::CaseInsensitive) == 0;
}

// The setting is asked for with every load of definitions, so the last answer is kept. It holds as
// long as neither the registry change count nor the database name has changed.
bool TPJO_Database::PRJDEF_ShowSystemDefinitions()
{
    // Taken before the value is read. If the registry changes in between, the answer is stored
    // with the older count, and the next call reads it again.
    const uint64_t changes = ExtReg_ChangeCount();
    const QString name = DatabaseName();
    if (FShowSystemDefinitions && FShowSystemDefinitions->RegistryChanges == changes &&
        FShowSystemDefinitions->DatabaseName == name)
        return FShowSystemDefinitions->Show;
    bool show = true;
    try {
        show = ExtReg_ReadBool(u"Database\\"_s, name, u"QShowDBConfig"_s, true);
    } catch (const std::exception&) {
        // A registry that does not read is read again next time.
        return true;
    }
    FShowSystemDefinitions = TShowSystemDefinitions{show, changes, name};
    return show;
}

// Adds the definitions of one project to the destination, sorted by name, without their content;
// PRJDEF_LoadData fetches that for a single definition when needed. Rows already in the
// destination stay.
void TPJO_Database::PRJDEF_LoadInfo(const QString& projectID, const QString& extraCondition, bool ignoreOwner,
                                    TPJO_PrjDefs& destination)
{
    // Without a further condition the project and the owners are bound: every project of an open
    // reads through the same kept statement instead of a text made and parsed anew, and the text is
    // all the program's own, so it needs no read-only scope (on SQLite that scope's pragma expires
    // every kept statement of the connection). A further condition is SQL of the caller's and runs
    // as it stands.
    TWDO_SQLStatement statement;
    const bool bound = extraCondition.isEmpty();
    // When binding, each call adds one value to the statement and returns its placeholder. The
    // calls must therefore come in the order in which the values appear in the text: project,
    // owner, system owner.
    const auto value = [&](const QString& text) {
        return bound ? statement.Add(TWDO_SQLValue::FromText(text)) : QuotedValue(text);
    };
    QString condition = u"(PRJ_ID = "_s + value(projectID) + u')';
    // The brackets keep an OR inside the further condition from escaping the project condition.
    // PRJDEF_DeleteObjectsInGroups passes just such an OR.
    if (!extraCondition.isEmpty())
        condition += u" AND ("_s + extraCondition + u')';
    const QString owner = WDO_GetObjOwner();
    // The user sees their own definitions and, if the setting allows, those of the system owner:
    // (PRJ_ID = p) AND (OBJ_OWNER = u OR OBJ_OWNER = s). If the user is the system owner, the
    // second comparison is left out as a repetition. With ignoreOwner or an empty owner, the rows
    // of all owners are read.
    if (!ignoreOwner && !owner.isEmpty()) {
        condition += u" AND (OBJ_OWNER = "_s + value(owner);
        if (PRJDEF_ShowSystemDefinitions() && SysQueryOwner().compare(owner, Qt::CaseInsensitive) != 0)
            condition += u" OR OBJ_OWNER = "_s + value(SysQueryOwner()) + u')';
        else
            condition += u')';
    }
    // The rows go straight into the definitions, without a table between: the columns take the
    // types of the definition table's fields (a text where the structure lacks one).
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    const TWClass_FieldDefs& source = *DefinitionStructure(*this)->FieldDefs();
    // The sequence must equal that of the select list below and the column numbers 0 to 4 used in
    // the value reader.
    for (const QString& name : {u"OBJ_ID"_s, u"OBJ_DESC"_s, u"OBJ_NAME"_s, u"OBJ_OPT"_s, u"OBJ_OWNER"_s}) {
        const TWClass_FieldDef* field = source.FindFieldDef(name);
        command.TabDef.Insert(field ? std::make_unique<TWDO_DF_FldEntry>(
                                          field->Field_Name(), field->FieldTypeType(), field->Field_Len(),
                                          field->Field_Opt(), field->PhysicalDataType, field->PhysicalIndex)
                                    : std::make_unique<TWDO_DF_FldEntry>(name, brlxft_Text, uint8_t(0), 0u,
                                                                         WDO_PhysDataTypeUnknown, 0));
    }
    command.SQLCmd.SQLCmd =
        WDO_CreateSimpleSelect(WDO_GetPrefixTabName(DefinitionTable()), false,
                               u"OBJ_ID,OBJ_DESC,OBJ_NAME,OBJ_OPT,OBJ_OWNER"_s, condition, u"OBJ_NAME"_s);
    if (bound)
        command.BoundValues = statement.Values();
    command.RecIDField = -1;
    command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
    // Called per row while WDO_ReadCommandSet runs at the end of the method, so the local
    // variables it captures by reference are still alive. A column beyond the count delivered
    // reads as empty text.
    command.ValueReader = [&](int32_t, const TWDO_ReadValue* values, int32_t count) {
        const auto text = [&](int32_t column) {
            return column < count ? values[column].ToString() : QString();
        };
        auto definition = std::make_unique<TPJO_PrjDefObj>();
        qint64 number = 0;
        // An identifier that is not a number becomes 0 and the row is still loaded; the options
        // below are treated the same way.
        definition->Obj_Ident =
            Ext_TryStrToInt64(Ext_TrimBlanks(text(0)), number) ? static_cast<int32_t>(number) : 0;
        definition->Obj_Desc = Ext_TrimBlanks(text(1));
        definition->Obj_Name = text(2);
        definition->Obj_Opt =
            Ext_TryStrToInt64(Ext_TrimBlanks(text(3)), number) ? static_cast<uint32_t>(number) : 0;
        const QString rowOwner = Ext_TrimRightBlanks(text(4));
        // A row without an owner leaves the owner and the system mark at their initial values, so
        // such a definition is not taken for a system one by its row.
        if (!rowOwner.isEmpty()) {
            definition->Obj_Owner = rowOwner;
            definition->Obj_System = rowOwner.compare(SysQueryOwner(), Qt::CaseInsensitive) == 0;
        }
        // Keeps the highest identifier of all loads of this database object, for the search in
        // PRJDEF_GetFirstFreeID.
        LastPrjDefObjID = std::max(LastPrjDefObjID, definition->Obj_Ident);
        destination.Add(std::move(definition));
    };
    WDO_ReadCommandSet(set);
}

void TPJO_Database::PRJDEF_LoadDatabaseDEFs()
{
    try {
        // DBDEF stands in the place of a project id. The owner filter applies here as it does for
        // a project.
        PRJDEF_LoadInfo(u"DBDEF"_s, QString(), false, DatabaseDEF());
    } catch (const std::exception&) {
        // The database opens without its database-level definitions.
    }
}

// Reading the blob, updating, deleting and storing the content all use this condition, which keeps
// them on the same row. The identifier is a number and goes into the text directly.
QString TPJO_Database::PRJDEF_RowCondition(const QString& projectID, const TPJO_PrjDefObj& definition) const
{
    return GetSQLPrjID(projectID) + u" AND (OBJ_ID = "_s + QString::number(definition.Obj_Ident) + u')';
}

// Replaces the content of a definition loaded by PRJDEF_LoadInfo with what the database holds. The
// blob is fetched before the old content is dropped, so a failed read leaves the definition as it
// was.
void TPJO_Database::PRJDEF_LoadData(const QString& projectID, TPJO_PrjDefObj& definition,
                                    const QString& streamType)
{
    try {
        TWDO_DF_SQLCmd command;
        command.SQLCmd = WDO_CreateSimpleSelect(WDO_GetPrefixTabName(DefinitionTable()), false, u"OBJ_DATA"_s,
                                                PRJDEF_RowCondition(projectID, definition), QString());
        TBorlexStream stream;
        WDO_GetBlobData(command, stream);
        if (streamType == ObjectQueryStream()) {
            // A blob that does not read stays with the definition as a query marked not loaded,
            // which keeps its bytes and is never written back; only deleting it is possible.
            definition.Obj_TWData = TW_Borlex::CreateRoot<TWClass_WQQuery>();
            static_cast<TWClass_WQQuery*>(definition.Obj_TWData.get())->LoadBorlexClassFromStream(stream);
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 2343, -1,
                             {definition.Obj_Name, definition.Obj_Desc, definition.Obj_Ident});
    }
}

// Action 1 inserts, 2 updates, and every other value deletes, so a wrong number removes the row.
// The pointer is passed by reference because deleting with a list frees the definition and sets
// the caller's pointer to null. A null definition is ignored.
void TPJO_Database::PRJDEF_HandleData(int32_t action, const QString& projectID, TPJO_PrjDefs* list,
                                      TPJO_PrjDefObj*& definition)
{
    if (!definition)
        return;
    const uint16_t failureText = action == 1 ? 2344 : action == 2 ? 2345 : 2349;
    try {
        // Writing a query that did not load would replace the stored bytes with incomplete
        // content. Deletion is left possible, as it needs no content.
        if ((action == 1 || action == 2) && definition->Query() && !definition->Query()->IsLoaded())
            throw EBorlexError::CreateRes(1631);
        USERRIGHTS_CheckWrite(dbw_Definitions);
        const QString table = WDO_SQLTableName(WDO_GetPrefixTabName(DefinitionTable()));
        const QString rowCondition = PRJDEF_RowCondition(projectID, *definition);
        const TWClass_FieldDefs& fields = *DefinitionStructure(*this)->FieldDefs();
        auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
        fields.AssignToDFTabDef(command->TabDef);
        QStringList lines;
        if (action == 1) {
            // Every value bound: the project id too.
            QStringList names;
            QStringList values;
            // The last field of the structure is left out: with seven fields the placeholders run
            // from :P0 to :P5, the six positions filled in the record below. OBJ_DATA is written
            // separately, after the row.
            for (qsizetype i = 0; i + 1 < fields.Count(); ++i) {
                names.append(WDO_QuoteName(fields.GetFieldName(i)));
                values.append(u":P"_s + QString::number(i));
            }
            lines = {u"INSERT INTO "_s + table + u" ("_s + names.join(u',') + u')',
                     u" VALUES ("_s + values.join(u',') + u')'};
        } else if (action == 2) {
            QStringList sets;
            // Changes the fields at positions 1 to 4, which are the identifier, description, name
            // and options. Project and owner stay as stored, so an update does not hand a
            // definition to another owner. The placeholder numbers equal the record positions, so
            // insert and update can share one record.
            for (qsizetype i = 1; i <= 4 && i < fields.Count(); ++i)
                sets.append(WDO_QuoteName(fields.GetFieldName(i)) + u" = :P"_s + QString::number(i));
            lines = {u"UPDATE "_s + table + u" "_s + u" SET "_s + sets.join(u','),
                     u" WHERE "_s + rowCondition};
        } else {
            lines = {u"DELETE FROM "_s + table + u" "_s + u" WHERE "_s + rowCondition};
        }
        command->SQLCmd.SQLCmd = lines.join(u"\r\n"_s);
        if (action == 1 || action == 2) {
            // The positions follow the field order of PRJDEFS and must be changed together with
            // that structure. A deletion gets no record, because its condition is complete in the
            // text.
            TWDO_DF_DataRecord* record = command->AppendRecord();
            record->SetStringValue(0, projectID);
            record->SetIntValue(1, definition->Obj_Ident);
            record->SetStringValue(2, definition->Obj_Desc);
            record->SetStringValue(3, definition->Obj_Name);
            record->SetStringValue(4, QString::number(definition->Obj_Opt));
            record->SetStringValue(5, definition->Obj_Owner);
        }
        TWDO_DF_ExecuteCommandSet set;
        set.Add(std::move(command));
        // The row and its content go in together or not at all.
        WDO_RunInTransaction([&] {
            // The row has to be there before the content, which is put in place through the row
            // condition. A definition without content writes the row alone, and on an update the
            // stored blob then stays unchanged.
            WDO_ExecuteCommandSet(set);
            if ((action == 1 || action == 2) && definition->Obj_TWData) {
                TBorlexStream stream;
                definition->Obj_TWData->SaveBorlexClassToStream(stream);
                const TWClass_FieldDef* blob = fields.FindFieldDef(u"OBJ_DATA"_s);
                WDO_PutBlobData(WDO_GetPrefixTabName(DefinitionTable()), u"OBJ_DATA"_s, rowCondition,
                                blob ? blob->FieldTypeType() : brlxft_Blob, stream);
            }
        });
        // A deleted definition of the caller's own (no list) stays with the caller.
        if (action != 1 && action != 2 && list) {
            list->Free(definition);
            definition = nullptr;
        }
    } catch (const std::exception& e) {
        // The message is built from the definition's fields; if there is no definition left, the
        // error goes on as it is.
        if (!definition)
            throw;
        RaiseChainedErrorRes(e, 2, failureText, -1,
                             {definition->Obj_Name, definition->Obj_Desc, definition->Obj_Ident});
    }
}

TPJO_PrjDefObj* TPJO_Database::PRJDEF_AddQuery(uint8_t executeType, uint8_t resultType,
                                               TPJO_PrjDefs& destination, const QString& projectID,
                                               const QString& name)
{
    return PRJDEF_AddNew(executeType, resultType, destination, projectID, name, nullptr);
}

// Type, result and name are read from the query given, which serves as a template: its content is
// copied, and the query itself stays with the caller.
TPJO_PrjDefObj* TPJO_Database::PRJDEF_AddQuery(const TWClass_WQQuery& query, const QString& projectID,
                                               TPJO_PrjDefs& destination)
{
    return PRJDEF_AddNew(WQOrdinal(query.QueryExecuteType()), WQOrdinal(query.QueryResultType()), destination,
                         projectID, query.QueryName(), &query);
}

// Creates a definition with its query, stores both and only then adds it to the destination, which
// owns it from that point. If storing fails, the new object is discarded and the destination is
// unchanged.
TPJO_PrjDefObj* TPJO_Database::PRJDEF_AddNew(uint8_t executeType, uint8_t resultType,
                                             TPJO_PrjDefs& destination, const QString& projectID,
                                             const QString& name, const TWClass_WQQuery* content)
{
    const bool group = executeType == WQOrdinal(wqqet_group);
    auto definition = std::make_unique<TPJO_PrjDefObj>();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    // The copy comes first, so that the type, result and name passed in take precedence over those
    // of the content.
    if (content)
        query->AssignClass(content);
    query->SetQueryExecuteType(static_cast<TWQ_QueryExecuteType>(executeType));
    query->SetQueryResultType(static_cast<TWQ_QueryResultType>(resultType));
    query->SetQueryName(name.isEmpty() ? LocalizedString(group ? 2350 : 2341) : name);
    // Only the measurement result type leads to the MES descriptors; other result types count as
    // object queries. A group with that result becomes MESGROUP, a plain object query LOCQUERY.
    if (resultType == WQOrdinal(wqqrt_mes))
        definition->Obj_Desc = group ? u"MESGROUP"_s : u"MESQUERY"_s;
    else
        definition->Obj_Desc = group ? u"LOCGROUP"_s : u"LOCQUERY"_s;
    definition->Obj_Name = query->QueryName();
    definition->SetObjOwner(*this);
    definition->Obj_TWData = std::move(query);
    // The first free id and the row that takes it are one unit of work on the claimed table: a
    // second user adding a definition at the same time gets the next id.
    bool idFound = false;
    try {
        WDO_RunClaimingTable(WDO_GetPrefixTabName(DefinitionTable()), u"OBJ_ID"_s, [&] {
            // Set back at the start so that the flag describes this run of the block. It later
            // separates a failure to find an identifier, text 2347, from a failure to store the
            // row, text 2346.
            idFound = false;
            definition->Obj_Ident = PRJDEF_GetFirstFreeID();
            idFound = true;
            if (definition->Obj_Ident != 0) {
                // PRJDEF_HandleData wants a changeable pointer. With an insert and no list it
                // neither frees nor clears it, so the definition remains the owner.
                TPJO_PrjDefObj* raw = definition.get();
                PRJDEF_HandleData(1, projectID, nullptr, raw);
            }
        });
    } catch (const std::exception& e) {
        if (!idFound)
            RaiseChainedErrorRes(e, 1, 2347);
        RaiseChainedErrorRes(e, 2, 2346, -1,
                             {definition->Obj_Name, definition->Obj_Desc, definition->Obj_Ident});
    }
    return destination.Add(std::move(definition));
}

TPJO_PrjDefObj* TPJO_Database::PRJDEF_AddDatabaseQuery(uint8_t executeType, uint8_t resultType,
                                                       const QString& name)
{
    return PRJDEF_AddQuery(executeType, resultType, DatabaseDEF(), u"DBDEF"_s, name);
}

// Copies object and measurement queries and groups and passes over other definitions. The content
// is loaded into the source definitions on the way, so these hold their queries afterwards.
void TPJO_Database::PRJDEF_CopyDEFs(const TPJO_PrjDefs& definitions, TPJO_Database& destination,
                                    const QString& destinationProjectID, const QString& sourceProjectID)
{
    // The copies go into the destination in one transaction: a failure leaves none of them.
    destination.WDO_RunInTransaction([&] {
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            // A stop by the user keeps what was copied so far.
            if (UserAbortRequested())
                return;
            TPJO_PrjDefObj* source = definitions.At(i);
            if (!source->IsDBLocQueryOrGroup() && !source->IsDBMesQueryOrGroup())
                continue;
            PRJDEF_LoadData(sourceProjectID, *source, ObjectQueryStream());
            auto copy = std::make_unique<TPJO_PrjDefObj>();
            // The identifier is kept instead of a new one being sought, so the insert relies on it
            // being unused in the destination.
            copy->Obj_Ident = source->Obj_Ident;
            copy->Obj_Desc = source->Obj_Desc;
            copy->Obj_Name = source->Obj_Name;
            copy->Obj_Opt = source->Obj_Opt;
            copy->Obj_Owner = source->Obj_Owner;
            // An owner given in the source is kept; only a definition without one gets the owner
            // of the destination.
            if (copy->Obj_Owner.isEmpty())
                copy->SetObjOwner(destination);
            if (source->Obj_TWData) {
                // The content is created with the class of the original and then assigned, so the
                // changes below do not touch the source.
                copy->Obj_TWData = TW_Borlex::CreateRoot(source->Obj_TWData->ClassType());
                copy->Obj_TWData->AssignClass(source->Obj_TWData.get());
            }
            // The content itself refers to a project, and these references must be moved before
            // the query is written as a blob. Groups and single queries hold them differently,
            // hence the two calls. Between equal ids, as with DBDEF to DBDEF, nothing is changed.
            if (TWClass_WQQuery* query = copy->Query(); query && sourceProjectID != destinationProjectID) {
                if (query->QueryExecuteType() == wqqet_group)
                    query->ChangeGroupProjectParams(destination.DatabaseName(), destinationProjectID);
                else
                    query->ChangeQueryPrjID(sourceProjectID, destinationProjectID);
            }
            TPJO_PrjDefObj* raw = copy.get();
            destination.PRJDEF_HandleData(1, destinationProjectID, nullptr, raw);
        }
    });
}

void TPJO_Database::PRJDEF_CopyDatabaseDEFs(TPJO_Database& destination)
{
    TProgressActionScope progress(2373, 100, true);
    // A list of its own keeps the copying, which loads content into the definitions, away from
    // those held in DatabaseDEF.
    TPJO_PrjDefs definitions;
    PRJDEF_LoadInfo(u"DBDEF"_s, QString(), false, definitions);
    PRJDEF_CopyDEFs(definitions, destination, u"DBDEF"_s, u"DBDEF"_s);
}

// Takes an object out of the groups that contain it. The groups of the project and those at
// database level are searched; with objectID -1 the project's own groups are left out and only
// DBDEF is searched.
void TPJO_Database::PRJDEF_DeleteObjectsInGroups(const QString& projectID, int32_t objectID)
{
    const QString groups = u"(OBJ_DESC="_s + QuotedValue(u"LOCGROUP"_s) + u") OR (OBJ_DESC="_s +
                           QuotedValue(u"MESGROUP"_s) + u')';
    QStringList pools;
    if (objectID != -1)
        pools.append(projectID);
    pools.append(u"DBDEF"_s);
    for (const QString& pool : pools) {
        TPJO_PrjDefs definitions;
        // The owner is ignored here, because groups of other users can contain the object as well.
        PRJDEF_LoadInfo(pool, groups, true, definitions);
        for (qsizetype i = 0; i < definitions.Count(); ++i) {
            TPJO_PrjDefObj* definition = definitions.At(i);
            // The block encloses a single group, so one that cannot be read, or may not be
            // written, does not stop the rest.
            try {
                PRJDEF_LoadData(pool, *definition, ObjectQueryStream());
                TWClass_WQQuery* group = definition->Query();
                // A group is written back only if something was removed from it, which spares the
                // others a needless update.
                if (group && group->DeleteResultObj(projectID, objectID))
                    PRJDEF_HandleData(2, pool, &definitions, definition);
            } catch (const std::exception&) {
                // The next group follows.
            }
        }
    }
}

// Chooses the name to display: a fixed text for a query over all objects, the localized name of
// the type for a query over one object type, and the stored name otherwise. A null definition
// gives an empty text.
QString TPJO_Database::PRJDEF_GetWOMName(const TPJO_PrjDefObj* definition) const
{
    if (!definition)
        return QString();
    const TWClass_WQQuery* query = definition->Query();
    // The kind of query is known only from the content. Before PRJDEF_LoadData has run, the stored
    // name is used.
    if (!query)
        return definition->Obj_Name;
    switch (query->QueryType()) {
    case wqwqt_AllObjects:
    case wqwqt_AllObjectsReplace:
        return LocalizedString(2316);
    case wqwqt_LocTypes:
        // The query may name an object type that this database does not have; the stored name then
        // takes its place.
        if (DatabaseOTD()->FindObjectType(query->ObjectDescriptor))
            return DatabaseOTD()->ObjectTypeDisplayNameUILocalized(query->ObjectDescriptor);
        return definition->Obj_Name;
    default:
        return definition->Obj_Name;
    }
}
