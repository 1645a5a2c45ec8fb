/*
 * Checks whether one measuring point may replace another, then carries out the replacement in the
 * database. Check reads the schema and fills a refusal; Execute repeats none of these checks, so
 * it counts on a caller that has had Check accept the same two points. Within one transaction
 * Execute clears the target's values, then its rows, re-keys the source's rows and finally the
 * source's values. MovedTables gives the row steps their table list, whose order they rely on, and
 * the casing section read while the target's rows are deleted is handed on to the re-keying.
 */
#include "agency/measuringpoints/TMeasuringPointMove.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_SQLStatement.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace TMeasuringPointMoveDetail {

// Table types for TableStructureDescByType: Check compares the names it returns for the two object
// types, and MovedTables puts such names behind "LOC_" to reach the tables themselves.
constexpr uint16_t FilterTable = 8;
constexpr uint16_t CasingTable = 6;
constexpr uint16_t SampleTable = 9;

// The parts of an investigation id: project (6), object number (4), investigation type (3).
QString ProjectOf(const QString& invid) { return invid.left(6); }
// The four digits become a number, so "0007" gives 7; text that is no number gives 0.
int32_t ObjectOf(const QString& invid) { return invid.mid(6, 4).toInt(); }
// An id of ten characters or fewer gives an empty type.
QString InvTypeOf(const QString& invid) { return invid.mid(10, 3); }

// The pairs hold a placeholder of the SQL text and its value. The command is only queued here; it
// runs when the caller passes the set to WDO_ExecuteCommandSet.
void AddCommand(TWDO_DF_ExecuteCommandSet& set, const QString& sql, const QList<std::pair<QString, QString>>& params)
{
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = sql;
    command->FixedParams = params;
    set.Add(std::move(command));
}

} // namespace TMeasuringPointMoveDetail

TMeasuringPointMove::TMeasuringPointMove(TPJO_Database& database) : FDatabase(database) {}

// The first check that fails decides the refusal, so the later ones can build on the earlier: the
// tables are compared only for two points of the same known type.
TMoveRefusal TMeasuringPointMove::Check(const TMovePoint& source, const TMovePoint& target) const
{
    using namespace TMeasuringPointMoveDetail;
    TMoveRefusal refusal;
    const TWClass_MeasurementDescription* description = FDatabase.MEASUREMENTS_Description();
    // Without a description both types stay mprt_Unknown, and the check ends in the silent refusal
    // instead of reading through a null pointer.
    const TWClass_MeasurementInvTypes* invTypes = description ? description->InvTypes() : nullptr;
    const TMesPointRegType sourceType = invTypes ? invTypes->GetRegType(InvTypeOf(source.INVID)) : mprt_Unknown;
    const TMesPointRegType targetType = invTypes ? invTypes->GetRegType(InvTypeOf(target.INVID)) : mprt_Unknown;
    if (sourceType == mprt_Unknown || targetType == mprt_Unknown) {
        refusal.Unknown = true;
        return refusal;
    }
    if (sourceType == mprt_LocReg || targetType == mprt_LocReg) {
        refusal.Text = 7638;
        return refusal;
    }
    if (sourceType != targetType) {
        refusal.Text = 7639;
        return refusal;
    }
    const TWClass_ObjectTypeDefinitions& types = *FDatabase.DatabaseOTD();
    // Returns true when the two names differ, and only then fills the refusal, with the source's
    // name first. Case is ignored, so names that differ only in case count as the same table.
    const auto compare = [&](uint16_t tableType, uint16_t text) {
        const QString from = types.TableStructureDescByType(tableType, false, -1, source.ObjectType);
        const QString to = types.TableStructureDescByType(tableType, false, -1, target.ObjectType);
        if (from.compare(to, Qt::CaseInsensitive) == 0)
            return false;
        refusal.Text = text;
        refusal.Arguments = {from, to};
        return true;
    };
    // The casing tables are compared only when the filter tables agree; otherwise a second
    // difference would overwrite text 7636 and its arguments with 7637.
    if (sourceType == mprt_FilReg) {
        if (!compare(FilterTable, 7636))
            compare(CasingTable, 7637);
    } else {
        compare(SampleTable, 7640);
    }
    return refusal;
}

// The order is part of the result: for a filter, DeleteTargetRows and MoveRows both take index 1
// as the casing table. A new table must not shift that position.
QStringList TMeasuringPointMove::MovedTables(const QString& objectType, int regType) const
{
    using namespace TMeasuringPointMoveDetail;
    const TWClass_ObjectTypeDefinitions& types = *FDatabase.DatabaseOTD();
    const auto table = [&](uint16_t tableType) {
        return FDatabase.WDO_GetPrefixTabName(u"LOC_"_s +
                                              types.TableStructureDescByType(tableType, false, -1, objectType));
    };
    if (regType == mprt_FilReg)
        return {table(FilterTable), table(CasingTable), FDatabase.WDO_GetPrefixTabName(u"LOC_FILREG"_s)};
    return {table(SampleTable), FDatabase.WDO_GetPrefixTabName(u"LOC_PRBREG"_s)};
}

void TMeasuringPointMove::Execute(const TMovePoint& source, const TMovePoint& target,
                                  const std::function<void(uint16_t stepText)>& onStep)
{
    using namespace TMeasuringPointMoveDetail;
    const TWClass_MeasurementDescription* description = FDatabase.MEASUREMENTS_Description();
    // The source's type stands for both points, because Check accepts only equal types.
    const int regType = description ? description->InvTypes()->GetRegType(InvTypeOf(source.INVID)) : mprt_Unknown;
    // AfterStep runs inside the transaction, after the work, so an exception thrown there counts
    // as a failure of the whole move. Both callbacks may be empty.
    const auto step = [&](int number, uint16_t text, const std::function<void()>& work) {
        if (onStep)
            onStep(text);
        work();
        if (AfterStep)
            AfterStep(number);
    };
    // One unit: a failure in a later step leaves the target with its rows and values.
    FDatabase.WDO_RunInTransaction([&] {
        // Both deletions select by the target's id, which the source's data take over in steps 3
        // and 4. Run later, they would delete the data just moved.
        step(1, 7643, [&] { DeleteTargetValues(target); });
        int32_t tourID = -1;
        step(2, 7644, [&] { tourID = DeleteTargetRows(target, regType); });
        step(3, 7645, [&] { MoveRows(source, target, regType, tourID); });
        step(4, 7646, [&] { FDatabase.MEASUREMENTS_ChangeINVID(source.ObjectType, source.INVID, target.INVID); });
    });
}

void TMeasuringPointMove::DeleteTargetValues(const TMovePoint& target)
{
    using namespace TMeasuringPointMoveDetail;
    const QString registry = FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"MES_MESREG"_s));
    // Any value of the target object's points of this investigation type.
    const QString pattern = target.INVID.left(13) + u"___"_s;
    // The pattern is the first 13 characters plus three single-character wildcards, so it finds
    // the sibling points too. It only decides whether the value tables are visited at all; the
    // deletions below match the target's full id.
    if (FDatabase.WDO_ReadBoundRows(u"SELECT DISTINCT INVID FROM "_s + registry + u" WHERE INVID LIKE ?"_s, {pattern})
            .isEmpty())
        return;
    const TWClass_MeasurementDescription* description = FDatabase.MEASUREMENTS_Description();
    TBorlexStringList roots;
    description->DATATYPE_ROOT_ObjectTypesDataTypes(*FDatabase.DatabaseOTD(), {target.ObjectType}, roots);
    // The value tables of every data type of each root's complex, then the register; the id bound.
    TWDO_DF_ExecuteCommandSet set;
    const auto deleteFrom = [&](const QString& table) {
        AddCommand(set, u"DELETE FROM "_s + FDatabase.WDO_SQLTableName(table) + u" WHERE INVID = :TINVID"_s,
                   {{u":TINVID"_s, target.INVID}});
    };
    for (int i = 0; i < roots.Count(); ++i) {
        const TWClass_MeasurementDataType* root = description->DATATYPE_ROOT_FindDataType(roots[i]);
        if (!root)
            continue;
        TBorlexStringList complex;
        root->INFO_COMPLEX_GetDescriptors(complex);
        for (int c = complex.Count() - 1; c >= 0; --c)
            if (const TWClass_MeasurementDataType* dataType = description->DATATYPE_COMPLEX_FindDataType(complex[c]))
                for (const TMESValueTableDef& table : MESValueTables(*dataType))
                    deleteFrom(FDatabase.MES_TableName(MESTableDescriptor(*dataType, table.Suffix)));
    }
    deleteFrom(FDatabase.WDO_GetPrefixTabName(u"MES_MESREG"_s));
    FDatabase.WDO_ExecuteCommandSet(set);
}

// Returns the TOURID of the target's first casing row by RECID, or -1 for a sample, no casing row
// or an empty field. With RECID 3 holding 12 and RECID 5 holding 14, the result is 12. It has to
// be read before the deletion, which removes these rows.
int32_t TMeasuringPointMove::DeleteTargetRows(const TMovePoint& target, int regType)
{
    using namespace TMeasuringPointMoveDetail;
    const QStringList tables = MovedTables(target.ObjectType, regType);
    int32_t tourID = -1;
    if (regType == mprt_FilReg) {
        const QList<QStringList> rows = FDatabase.WDO_ReadBoundRows(
            u"SELECT TOURID FROM "_s + FDatabase.WDO_SQLTableName(tables[1]) + u" WHERE INVID = ? ORDER BY RECID"_s,
            {target.INVID});
        if (!rows.isEmpty() && !rows.first().value(0).isEmpty())
            tourID = rows.first().value(0).toInt();
    }
    TWDO_DF_ExecuteCommandSet set;
    for (const QString& table : tables)
        AddCommand(set, u"DELETE FROM "_s + FDatabase.WDO_SQLTableName(table) + u" WHERE INVID = :TINVID"_s,
                   {{u":TINVID"_s, target.INVID}});
    FDatabase.WDO_ExecuteCommandSet(set);
    return tourID;
}

// Re-keys the source's rows in place instead of copying them, so columns outside the SET list keep
// their contents.
void TMeasuringPointMove::MoveRows(const TMovePoint& source, const TMovePoint& target, int regType, int32_t tourID)
{
    using namespace TMeasuringPointMoveDetail;
    const QString project = ProjectOf(target.INVID);
    const int32_t object = ObjectOf(target.INVID);
    const QStringList tables = MovedTables(source.ObjectType, regType);
    int32_t lastID = 0;
    TWDO_DF_ExecuteCommandSet set;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const TWDO_SQLStatement where(u"PRJ_ID = :P1 AND LOCID = :P2"_s,
                                      {TWDO_SQLValue::FromText(project), TWDO_SQLValue::FromNumber(object)});
        // The free number is sought among the rows of the target's project and object, since RECID
        // is set together with that new key. The updates run only after the loop, so the search
        // sees the tables without them.
        const int32_t recordID = FDatabase.GetFreeID(tables[i], u"RECID"_s, where, lastID);
        QString sql = u"UPDATE "_s + FDatabase.WDO_SQLTableName(tables[i]) +
                      u" SET PRJ_ID = :PRJ, LOCID = :LOC, INVID = :TINVID, RECID = :REC"_s;
        QList<std::pair<QString, QString>> params{{u":PRJ"_s, project},
                                                  {u":LOC"_s, QString::number(object)},
                                                  {u":TINVID"_s, target.INVID},
                                                  {u":REC"_s, QString::number(recordID)},
                                                  {u":SINVID"_s, source.INVID}};
        // The moved casing rows belong to the target's casing section.
        if (regType == mprt_FilReg && i == 1 && tourID >= 0) {
            // Added before the WHERE part is appended, so that it still belongs to the SET list.
            // With a tourID of -1 the casing rows keep the TOURID they had.
            sql += u", TOURID = :TOUR"_s;
            params.append({u":TOUR"_s, QString::number(tourID)});
        }
        AddCommand(set, sql + u" WHERE (INVID = :SINVID)"_s, params);
    }
    FDatabase.WDO_ExecuteCommandSet(set);
}
