#include "queries/commands/TW_QueryMethod_CalcLayerSumTables.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/BorlexObjectLayers.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWQueryMethodCalcLayerSumTablesDetail {

// "Calculate layer summary".
constexpr uint16_t TextCalculateLayerSummary = 5904;
// No depth reaches this bound.
constexpr double DepthBound = 1000000.0;

double TwoDecimals(double depth)
{
    return std::round(depth * 100.0) / 100.0;
}

// Intervals that only touch do not overlap.
bool Overlaps(double t, double b, double th, double bh)
{
    if (th == bh)
        return false;
    return (th <= t && t < bh) || (th < b && b <= bh) || (t <= th && b >= bh);
}

bool IsPlainLayerTable(const TWClass_TableStructure& structure)
{
    const TWClass_TableDescription* description = structure.Description();
    return description && description->Tab_Type() == 2 && !description->IsCalculated();
}

// The layers of the first ordinary layer table of the object type with the field.
TLayerSumIntervals SourceIntervals(const TWClass_BorlexObject& object, const QString& fieldName)
{
    TLayerSumIntervals list;
    const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions();
    const TWClass_TableStructures* structures = definitions ? definitions->TableStructures() : nullptr;
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const TWClass_TableStructure* structure = structures->Structure(s);
        if (!structure || !IsPlainLayerTable(*structure))
            continue;
        const qsizetype field = structure->FieldDefs()->FindFieldIndex(fieldName);
        if (field < 0)
            continue;
        const TWClass_Table* table = object.TABLES_FindTable(structure->Description()->Tab_Desc());
        const int32_t depthField = structure->GetDepthToFldNr();
        double top = 0.0;
        for (int32_t r = 0; table && r < table->RecordCount(); ++r) {
            const TWClass_Record& record = *table->GetRecord(r);
            const double bottom = TwoDecimals(BorlexObjectLayers::DepthValue(record, depthField));
            list.push_back({top, bottom, record.GetValue(field)});
            top = bottom;
        }
        break;
    }
    return list;
}

} // namespace TWQueryMethodCalcLayerSumTablesDetail

std::vector<TLayerSumRow> TWClass_QueryMethod_CalcLayerSumTables::MergeIntervalLists(std::vector<TLayerSumIntervals> lists)
{
    using namespace TWQueryMethodCalcLayerSumTablesDetail;
    std::vector<TLayerSumRow> merged;
    const qsizetype n = static_cast<qsizetype>(lists.size());
    double m = DepthBound;
    bool found = false;
    for (const TLayerSumIntervals& list : lists) {
        if (!list.empty() && list.front().Top < m) {
            m = list.front().Top;
            found = true;
        }
    }
    if (!found)
        return merged;
    for (TLayerSumIntervals& list : lists)
        if (!list.empty() && list.front().Top > m)
            list.push_front({m, list.front().Top, QString()});
    size_t intervals = 0;
    for (const TLayerSumIntervals& list : lists)
        intervals += list.size();
    merged.reserve(intervals);
    while (true) {
        qsizetype f = -1;
        double smallest = DepthBound;
        for (qsizetype k = 0; k < n; ++k) {
            const TLayerSumIntervals& list = lists[static_cast<size_t>(k)];
            if (!list.empty() && list.front().Bottom < smallest) {
                smallest = list.front().Bottom;
                f = k;
            }
        }
        if (f < 0)
            break;
        const TLayerSumInterval first = lists[static_cast<size_t>(f)].front();
        TLayerSumRow row;
        row.Top = first.Top;
        row.Bottom = first.Bottom;
        row.Values = QStringList(n, QString());
        row.Values[f] = first.Value;
        for (qsizetype h = 0; h < n; ++h) {
            TLayerSumIntervals& list = lists[static_cast<size_t>(h)];
            if (h == f || list.empty())
                continue;
            TLayerSumInterval& other = list.front();
            if (!Overlaps(first.Top, first.Bottom, other.Top, other.Bottom))
                continue;
            row.Values[h] = other.Value;
            if (other.Bottom != first.Bottom)
                other.Top = first.Bottom;
            else
                list.pop_front();
        }
        lists[static_cast<size_t>(f)].pop_front();
        merged.push_back(std::move(row));
        // Of a run of equal values only the last layer stays.
        if (merged.size() >= 2 && merged[merged.size() - 2].Values == merged.back().Values)
            merged.erase(merged.end() - 2);
    }
    // Layers in depth order come out in order; only sources out of order need the sort.
    const auto byBottom = [](const TLayerSumRow& a, const TLayerSumRow& b) { return a.Bottom < b.Bottom; };
    if (!std::is_sorted(merged.begin(), merged.end(), byBottom))
        std::stable_sort(merged.begin(), merged.end(), byBottom);
    return merged;
}

void TWClass_QueryMethod_CalcLayerSumTables::RecalculateTable(TWClass_BorlexObject& object,
                                                              const TWClass_TableStructure& summary)
{
    using namespace TWQueryMethodCalcLayerSumTablesDetail;
    const TWClass_FieldDefs& fields = *summary.FieldDefs();
    const int32_t depthField = summary.GetDepthToFldNr();
    const qsizetype thicknessField = fields.FindFieldIndex(u"THICKNESS"_s);
    const qsizetype percentField = fields.FindFieldIndex(u"THPERCENT"_s);
    const qsizetype firstValue = percentField >= 0 ? percentField + 1 : thicknessField >= 0 ? thicknessField + 1 : depthField + 1;
    std::vector<TLayerSumIntervals> lists;
    for (qsizetype f = firstValue; f < fields.Count(); ++f)
        lists.push_back(SourceIntervals(object, fields.GetFieldName(f)));
    const std::vector<TLayerSumRow> merged = MergeIntervalLists(std::move(lists));

    TWClass_Table& table = *object.TABLES_TableNeeded(summary.Description()->Tab_Desc());
    for (int32_t r = table.RecordCount() - 1; r >= 0; --r)
        table.DeleteRecord(r);
    const double total = merged.empty() ? 0.0 : merged.back().Bottom;
    if (total <= 0.0)
        return;
    double previous = 0.0;
    for (const TLayerSumRow& row : merged) {
        TWClass_Record& record = *table.AppendObjectRecord(false);
        // A new row, for the save.
        record.SetRecordState(trst_update);
        const double thickness = row.Bottom - previous;
        previous = row.Bottom;
        if (depthField >= 0)
            record.SetValue(depthField, Ext_FloatToStrDot(row.Bottom));
        if (thicknessField >= 0)
            record.SetValue(thicknessField, Ext_FloatToStrFixedDot(thickness, 2));
        if (percentField >= 0)
            record.SetValue(percentField, Ext_FloatToStrFixedDot(thickness / total * 100.0, 4));
        for (qsizetype k = 0; k < row.Values.size(); ++k)
            record.SetValue(firstValue + k, row.Values[k]);
    }
}

bool TWClass_QueryMethod_CalcLayerSumTables::RecalculateObject(TWClass_BorlexObject& object)
{
    const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions();
    const TWClass_TableStructures* structures = definitions ? definitions->TableStructures() : nullptr;
    bool any = false;
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const TWClass_TableStructure* structure = structures->Structure(s);
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (!description || description->Tab_Type() != 2 || !description->IsCalculated())
            continue;
        RecalculateTable(object, *structure);
        any = true;
    }
    return any;
}

int32_t TWClass_QueryMethod_CalcLayerSumTables::Execute(TPJO_Database& database, TWClass_Database* registered,
                                                       TWClass_WQQuery& query, bool& cancelled)
{
    using namespace TWQueryMethodCalcLayerSumTablesDetail;
    cancelled = false;
    TObjectDatabaseAccess access(database, registered);
    const qsizetype count = query.ObjectCount();
    TProgressActionScope progress(TextCalculateLayerSummary, static_cast<int32_t>(count), true);
    int32_t done = 0;
    for (qsizetype i = 0; i < count; ++i) {
        if (UserAbortRequested()) {
            cancelled = true;
            break;
        }
        TWClass_WQResultObject* result = query.ObjectAt(i);
        ProgressAction_SetActionTxtInc(result->VisName());
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, result->PRJID(), result->LocationID(), MakeTableTypeSet({2, 18, 19}), {});
        // The changes are found against the loaded rows: a walk sets values, not update flags.
        if (RecalculateObject(*object))
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        ++done;
    }
    return done;
}
