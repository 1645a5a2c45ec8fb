/*
 * Runs one layer query operation over all objects of a query and stores the results under a newly
 * claimed execution number. Inside one unit of work it writes the execution row, the result
 * descriptions and the project definition, then loads each object, evaluates its layer tables and
 * inserts the resulting rows. Trouble with a single object or table is collected as a problem and
 * the run goes on, while a cancel or another error leaves the unit of work as an exception. The
 * caller's number, definition list and result group are changed only after the unit of work has
 * succeeded.
 */
#include "queries/commands/TW_QueryMethod_LayerQuery.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <QDateTime>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWQueryMethodLayerQueryDetail {

// "Layer queries".
constexpr uint16_t TextLayerQueries = 4084;
// "An error occured when adding the project definition '%s' of the type '%s' with the ID: %d ."
constexpr uint16_t TextDefinitionFailed = 2346;

// Remembers a problem by the object's position in the query, so nothing needs copying until the
// run has succeeded. One object can occur several times, once for each table that gave trouble.
struct TProblem
{
    qsizetype ObjectIndex;
    QString Prefix;
};


// The layer tables of the object the layer query evaluates: its layer-query table when that is
// a layer table (a ground description as the temporary table built from it, into holder), else
// every version of its versioned layer table that holds records. None without such a table.
std::vector<const TWClass_Table*> LayerSources(const TWClass_BorlexObject& object,
                                               std::unique_ptr<TWClass_Table>& holder)
{
    // The pointers are borrowed from the object or from holder, so both must outlive the returned
    // list.
    std::vector<const TWClass_Table*> sources;
    const TWClass_ObjectTypeDefinitions* types = object.ReadObjectTypeDefinitions();
    const TWClass_TableStructure* structure =
        types ? types->GetLayerQueryTableStructure(object.ObjectDescriptor()) : nullptr;
    const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
    if (description && description->Tab_Type() == 2) {
        if (description->IsObjectGroundDescription()) {
            // The temporary table has no owner inside the object. Passing it out through holder
            // keeps it alive after this function returns, and it is listed only when it has
            // records.
            holder = TW_Borlex::CreateRoot<TWClass_Table>();
            object.SVQ_GroundDescriptionPrepareTable(description->Tab_Desc(), *holder);
            if (holder->RecordCount() > 0)
                sources.push_back(holder.get());
        } else if (const TWClass_Table* table = object.TABLES_FindTable(description->Tab_Desc())) {
            // Listed without a look at its record count, so an empty table still reaches the
            // evaluation, unlike the ground description and the versions.
            sources.push_back(table);
        }
        // Returns even with an empty list: an object type whose layer query table is of this type
        // never falls back to the versioned tables.
        return sources;
    }
    if (!object.TABLES_ReadStructure(uint16_t(19)) || !object.LayerVersionTables)
        return sources;
    const TWClass_Tables& versions = *object.LayerVersionTables;
    for (qsizetype v = 0; v < versions.Count(); ++v) {
        const TWClass_Table* table = versions.Table(v);
        if (table && table->RecordCount() > 0)
            sources.push_back(table);
    }
    return sources;
}

} // namespace TWQueryMethodLayerQueryDetail

int32_t TWClass_QueryMethod_LayerQuery::Execute(TPJO_Database& database, TWClass_Database* registered,
                                                TWClass_WQQuery& query, uint16_t& wlqID, int32_t options,
                                                const QString& comment, TWClass_WQQuery* resultGroup,
                                                int32_t operationID, TSVQ_Operation operation,
                                                TWClass_SVQ_LayerQuery& layerQuery, TPJO_PrjDefs& prjDefs,
                                                bool& cancelled)
{
    using namespace TWQueryMethodLayerQueryDetail;
    // Set before anything can fail, so that a cancelled or failed run leaves the number at 0.
    wlqID = 0;
    cancelled = false;
    // The tables are made outside the unit of work: a server may end a transaction at DDL.
    database.LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
    const QString executeTable = database.WDO_GetPrefixTabName(u"WLQ_EXECUTE"_s);
    const QString descriptionTable = database.WDO_GetPrefixTabName(u"WLQ_RESDESC"_s);
    const QString layerTable = database.WDO_GetPrefixTabName(u"WLQ_LAYER"_s);
    TObjectDatabaseAccess access(database, registered);
    // An ID outside 0 to 65535 is passed to the layer query as 0 instead of being cut down to 16
    // bits. The execution row still stores the ID as given.
    const uint16_t opID = operationID >= 0 && operationID <= UINT16_MAX ? static_cast<uint16_t>(operationID) : 0;

    std::vector<TProblem> problems;
    std::unique_ptr<TPJO_PrjDefObj> definition;
    uint16_t newID = 0;
    try {
        // The body may run more than once, so everything it changes outside the database has to be
        // reset at its start. That is why wlqID, prjDefs and resultGroup are not touched in it.
        database.WDO_RunClaimingTable(executeTable, u"WLQ_ID"_s, [&] {
            // A run again after a conflict starts from nothing.
            problems.clear();
            definition.reset();
            // The number must be determined inside the claimed run, since each new attempt has to
            // look for a free one again. The rows below all carry this number.
            newID = static_cast<uint16_t>(database.GetFreeID(executeTable, u"WLQ_ID"_s));

            std::unique_ptr<TWClass_Table> execution = TPJO_Database::CreateTableFromSystemStr(u"WLQEXEC"_s);
            TWClass_Record& row = *execution->AppendRecord();
            const QDateTime now = QDateTime::currentDateTime();
            // Values are set by position, so this sequence must follow the field order of the
            // WLQEXEC structure. The operation is stored one higher than its enum value, so 0 is
            // written as 1.
            row.SetValue(0, QString::number(newID));
            row.SetValue(1, layerQuery.SourceFile);
            row.SetValue(2, QString::number(static_cast<int>(operation) + 1));
            row.SetValue(3, QString::number(operationID));
            row.SetValue(4, layerQuery.GetOperationName(operation, opID));
            row.SetValue(5, comment);
            row.SetValue(6, QString::number(options));
            row.SetValueDate(7, Ext_NowDateTime());
            row.SetValue(8, now.toString(u"HH:mm"_s));
            database.InsertTableData(executeTable, *execution, true);

            std::unique_ptr<TWClass_Table> descriptions = TPJO_Database::CreateTableFromSystemStr(u"WLQDESC"_s);
            layerQuery.GetResultDescriptions(operation, opID, newID, *descriptions);
            if (descriptions->RecordCount() > 0)
                database.InsertTableData(descriptionTable, *descriptions, true);

            definition = std::make_unique<TPJO_PrjDefObj>();
            definition->Obj_Desc = u"WLQEXEC"_s;
            definition->Obj_Name = QString::number(newID);
            definition->SetObjOwner(database);
            try {
                definition->Obj_Ident = database.PRJDEF_GetFirstFreeID();
                // A plain pointer for the call only; definition keeps the ownership until it is
                // handed to prjDefs.
                TPJO_PrjDefObj* raw = definition.get();
                database.PRJDEF_HandleData(1, u"DBDEF"_s, nullptr, raw);
            } catch (const std::exception& e) {
                // Wraps the failure with the definition's type and ID. The error then leaves the
                // body, so the execution isn't kept without its definition.
                RaiseChainedErrorRes(e, 2, TextDefinitionFailed, -1,
                                     {LocalizedString(TextLayerQueries), u"WLQEXEC"_s, definition->Obj_Ident});
            }

            const qsizetype count = query.ObjectCount();
            TProgressActionScope progress(TextLayerQueries, static_cast<int32_t>(count), true);
            for (qsizetype i = 0; i < count; ++i) {
                TWClass_WQResultObject& result = *query.ObjectAt(i);
                ProgressAction_SetActionTxtInc(result.VisName());
                // Cancelling by exception, not by leaving the loop, is what undoes the rows
                // written so far. A plain break would let a partial execution be kept.
                if (UserAbortRequested())
                    RaiseUserCancelled();
                auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
                std::unique_ptr<TWClass_Table> holder;
                access.OBJECT_LoadData(*object, result.PRJID(), result.LocationID(),
                                       MakeTableTypeSet({1, 2, 16, 18, 19}), {});
                // The query may mix object types. An object of another type, compared without
                // regard to case, is recorded and skipped before any of its tables is evaluated.
                if (object->ObjectDescriptor().compare(layerQuery.ObjectTypeDesc(), Qt::CaseInsensitive) != 0) {
                    problems.push_back({i, u"LOCTYPE: "_s});
                    continue;
                }
                for (const TWClass_Table* table : LayerSources(*object, holder)) {
                    std::unique_ptr<TWClass_Table> layers = TPJO_Database::CreateTableFromSystemStr(u"WLQLAYER"_s);
                    bool notUnique = false;
                    bool evaluated = false;
                    // Only the evaluation is guarded. An error in it costs this one table, and the
                    // object's other tables are still tried; errors from loading or inserting end
                    // the whole execution.
                    try {
                        evaluated = layerQuery.SVQ_CalcOperationLayer(*object, operation, *table, opID,
                                                                      result.PRJID(), newID, *layers, 0, notUnique);
                    } catch (const std::exception& e) {
                        // A cancel raised during the evaluation must pass through, or it would be
                        // recorded as a table problem and the run would go on.
                        if (IsUserCancelledError(e))
                            throw;
                        evaluated = false;
                    }
                    if (!evaluated) {
                        problems.push_back({i, u"PREPERR: "_s});
                        continue;
                    }
                    if (layers->RecordCount() > 0)
                        database.InsertTableData(layerTable, *layers, true);
                    // The layers have been stored at this point, so this problem is a notice and
                    // doesn't drop any result.
                    if (notUnique)
                        problems.push_back({i, u"DUPLIDS: "_s});
                }
            }
        });
    } catch (const std::exception& e) {
        // A cancel is reported by the flag and a normal return. Since 0 can also mean a complete
        // run without problems, callers have to look at cancelled or wlqID to tell them apart.
        if (IsUserCancelledError(e)) {
            cancelled = true;
            return 0;
        }
        throw;
    }
    wlqID = newID;
    // Handed over only now, so the list doesn't gain a definition whose row was rolled back.
    if (definition)
        prjDefs.Add(std::move(definition));
    if (resultGroup) {
        for (const TProblem& problem : problems) {
            // The copy shows the reason before its name, for example "PREPERR: B12" for an object
            // named B12. A null return means that no copy is there to rename; the problem still
            // counts in the total.
            if (TWClass_WQResultObject* copy =
                    query.AddResultObject(*query.ObjectAt(problem.ObjectIndex), *resultGroup->QueryResult()))
                copy->SetVisName(problem.Prefix + copy->VisName());
        }
    }
    return static_cast<int32_t>(problems.size());
}
