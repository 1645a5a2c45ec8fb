/*
 * Builds the geothermal log of one point: it searches a table for boreholes around the point,
 * folds the conductivities of their layers into depth intervals and writes master data and two
 * run-time tables into the destination object. The boreholes are visited nearest first and each
 * adds only to what the nearer ones left uncovered, so the sort must come before the interval
 * loop. Interval depths count from the elevation of the point, which is why the layers of each
 * borehole are shifted by an elevation offset. The result table carries state between the steps:
 * distance, range and the used mark are written as text and read back from there.
 */
#include "logs/geothermic/TGeothermicPortal.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TW_PESKGeothermic.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TGeothermicPortalDetail {

// The columns read for every candidate, in the order of the search result.
enum : qsizetype
{
    // These values are positions, not names: 0 to 8 follow the order of the read field list, 9 to
    // 12 the order in which the computed fields are appended. Enum and both lists must change
    // together. Position 7 holds GISGW, which is copied along but never addressed by itself, hence
    // the gap.
    ColProject = 0,
    ColObject = 1,
    ColX = 2,
    ColY = 3,
    ColElevation = 4,
    ColName = 5,
    ColMaxDepth = 6,
    ColGeolPos = 8,
    ColDistance = 9,
    ColRangeFrom = 10,
    ColRangeTo = 11,
    ColUsed = 12,
};

// Table and field names of the parameters reach the statement as they are: only plain names.
QString PlainName(const QString& name)
{
    // Identifiers cannot be bound as SQL parameters, so the check has to come before a name is
    // joined into the table name or the condition. A name that fails ends the calculation with an
    // exception.
    if (!TWClass_FieldDef::IsSQLIdentifier(name))
        throw EBorlexError::CreateResFmt(TextNotPlainName, {name});
    return name;
}

// A fresh run-time structure of the destination's definitions (one of that descriptor only).
TWClass_TableStructure* NewRuntimeStructure(TWClass_BorlexObject& destination, const QString& descriptor,
                                            uint16_t tableType, const QString& displayName)
{
    // The table goes first, then the structure it refers to, and only then is the new structure
    // added. A second run on the same destination therefore starts with fresh definitions instead
    // of adding fields to the old ones.
    destination.TABLES_DeleteTable(descriptor);
    TWClass_TableStructures& structures = *destination.ObjectTypeDefinitions()->TableStructures();
    structures.DeleteTableStructure(descriptor);
    auto* structure = structures.AddClassToCollection<TWClass_TableStructure>();
    TWClass_TableDescription& description = *structure->Description();
    description.SetTab_Desc(descriptor);
    description.SetTab_Type(tableType);
    description.SetDisplayNameCLDefault(displayName);
    structure->ObjectTypeStructureChecked = true;
    return structure;
}

// The bottoms and conductivities of a borehole's layer table; false without the table or one of
// its two fields.
bool ReadLayers(const TWClass_BorlexObject& object, std::vector<TGeothermicLayer>& layers)
{
    // Layers are appended in record order without sorting, and AddObjectLayers later takes each
    // bottom as the top of the next layer, so the records have to run downwards.
    const TWClass_Table* table = object.TABLES_FindTable(u"SV_V0001"_s);
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure)
        return false;
    const qsizetype depth = structure->FieldDefs()->FindFieldIndex(u"DEPTH"_s);
    const qsizetype conductivity = structure->FieldDefs()->FindFieldIndex(u"WLQWLF"_s);
    // Both fields are checked before the first record is read, so a false result leaves the vector
    // untouched.
    if (depth < 0 || conductivity < 0)
        return false;
    for (int32_t r = 0; r < table->RecordCount(); ++r) {
        const TWClass_Record& record = *table->GetRecord(r);
        layers.push_back({Ext_StrToFloatOrZero(record.GetValue(depth)),
                          Ext_StrToFloatOrZero(record.GetValue(conductivity))});
    }
    return true;
}

} // namespace TGeothermicPortalDetail

using namespace TGeothermicPortalDetail;

// Only a reference is kept, so the database access must outlive the portal.
TGeothermicPortal::TGeothermicPortal(TObjectDatabaseAccess& access) : FAccess(access) {}

void TGeothermicPortal::SPECIAL_PESK_CalculateGeothermic(const TWClass_PESKGeothermic& parameters,
                                                         TWClass_BorlexObject& destination)
{
    const double x = parameters.SearchX();
    const double y = parameters.SearchY();
    // All three names are checked before the destination is first written, so a bad name leaves it
    // unchanged.
    const QString xField = PlainName(parameters.SearchXField());
    const QString yField = PlainName(parameters.SearchYField());
    const QString searchTable = PlainName(u"LOC_"_s + parameters.SearchTable());
    const double maxDistance = parameters.MaxDistance();

    // 1. The point.
    destination.GENDATA_SetFieldContent(u"LONGNAME"_s, u"PESK Geothermieportal"_s, true);
    destination.GENDATA_SetFieldContent(xField, Ext_FloatToStrDot(x), true);
    destination.GENDATA_SetFieldContent(yField, Ext_FloatToStrDot(y), true);

    // 2./3. The legends and the geological position need the legend files and the shape reader,
    // which are not carried yet: no legend items, no position filter.
    const int32_t geologicalPosition = 0;

    // 4. The candidates within the square around the point; the extra condition is the
    // administrator's SQL and runs as written.
    QString condition = Ext_PointToleranceCondition(xField, yField, x, y, maxDistance);
    // The parentheses keep an OR inside the extra condition: "A OR B" becomes "square AND (A OR
    // B)", while without them B alone would admit rows from anywhere. A blank condition is left
    // out because "AND ()" is not valid SQL.
    if (!parameters.SearchCondition().trimmed().isEmpty())
        condition += u" AND ("_s + parameters.SearchCondition() + u')';
    const QStringList readFields{u"PRJ_ID"_s,   u"LOCID"_s,      xField,     yField,      u"ZCOORDB"_s,
                                 u"LONGNAME"_s, u"S1MAXDEPTH"_s, u"GISGW"_s, u"GEOLPOS"_s};
    auto candidates = TW_Borlex::CreateRoot<TWClass_Table>();
    FAccess.Database().TABLES_ReadBorlexTableData(searchTable, readFields.join(u','), {}, *candidates, false,
                                                  QString(), condition);

    // 5. The search result: the candidates within the distance, nearest first.
    TWClass_TableStructure* searchStructure =
        NewRuntimeStructure(destination, QString::fromUtf16(SearchResultDescriptor), 16, u"Suchergebnisse"_s);
    TWClass_FieldDefs& searchFields = *searchStructure->FieldDefs();
    searchFields.AppendFields(*candidates->TableStructure()->FieldDefs(), {});
    // The copied fields take the requested names in upper case, whatever the read called them. The
    // second bound covers a read that delivers fewer fields than were asked for.
    for (qsizetype i = 0; i < readFields.size() && i < searchFields.Count(); ++i)
        searchFields.FieldDef(i)->SetField_Name(readFields[i].toUpper());
    // The order of these four fields must match ColDistance to ColUsed, and they land on positions
    // 9 to 12 only when nine fields were copied before them.
    searchFields.AddField(u"Abstand"_s, u"N"_s, u"Abstand"_s, 0, 0, 2, 20);
    searchFields.AddField(u"Bereich von"_s, u"N"_s, u"Bereich von"_s, 0, 0, 2, 20);
    searchFields.AddField(u"Bereich bis"_s, u"N"_s, u"Bereich bis"_s, 0, 0, 2, 20);
    searchFields.AddField(u"Verwendet"_s, u"N"_s, u"Verwendet"_s, 0, 0, 0, 1);
    searchFields.SetFieldCnt();
    TWClass_Table* resultTable = destination.TABLES_CreateObjectTable(searchStructure);
    if (!resultTable)
        return;
    TWClass_Table& results = *resultTable;
    for (int32_t r = 0; r < candidates->RecordCount(); ++r) {
        const TWClass_Record& candidate = *candidates->GetRecord(r);
        // The SQL condition selects a square, so its corners have to be cut off here. With a
        // maximum of 2000, a borehole 1500 east and 1500 north is read but lies about 2121 away
        // and is dropped; one at exactly 2000 stays.
        const double distance = std::hypot(Ext_StrToFloatOrZero(candidate.GetValue(ColX)) - x,
                                           Ext_StrToFloatOrZero(candidate.GetValue(ColY)) - y);
        if (distance > maxDistance)
            continue;
        if (geologicalPosition != 0 && candidate.GetValueInt(ColGeolPos) != geologicalPosition)
            continue;
        TWClass_Record& result = *results.AppendRecord();
        for (qsizetype f = 0; f < readFields.size(); ++f)
            result.SetValue(f, candidate.GetValue(f));
        // The distance is kept with two decimals, and this rounded text is what the sort and later
        // the distance class work with.
        result.SetValue(ColDistance, Ext_FloatToStrFixedDot(distance, 2));
    }
    // This order decides two things: record 0 supplies the elevation of the point, and nearer
    // boreholes claim the depth ranges before farther ones.
    results.SortByField(ColDistance, -1, false);

    // 6. The elevation of the point: the terrain model is not read yet, so the nearest borehole's
    // elevation stands in when there is one.
    double elevation = -1.0;
    // Taking the elevation from record 0 makes the offset of that borehole zero. Without any
    // result the value -1 is written and the borehole loop below has nothing to visit.
    if (results.RecordCount() > 0)
        elevation = Ext_StrToFloatOrZero(results.GetRecord(0)->GetValue(ColElevation));
    destination.GENDATA_SetFieldContent(u"ZCOORDB"_s, Ext_FloatToStrDot(elevation), true);
    if (TWClass_TableStructure* general = destination.TABLES_FindGenDataStructure()) {
        TWClass_FieldDefs& fields = *general->FieldDefs();
        if (!fields.HasField(u"GEOTHCALC"_s)) {
            fields.AddField(u"GEOTHCALC"_s, u"N"_s, u"GEOTHCALC"_s, 0, 0, 0, 1);
            fields.SetFieldCnt();
        }
        // The mark is set as soon as a borehole was found, before any layer is evaluated, so it
        // does not tell whether one was actually used.
        if (results.RecordCount() > 0)
            destination.GENDATA_SetFieldContent(u"GEOTHCALC"_s, u"1"_s, true);
    }

    // 7./8. The intervals, filled from the nearest borehole on as long as a borehole can still
    // cover a part they lack.
    auto query = TW_Borlex::CreateRoot<TWClass_LogLayerQueryGeothermic>();
    // The mode and the interval text must be set before the intervals are prepared, and the
    // preparation must precede the first borehole.
    query->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    query->SetIntervalls(parameters.DepthIntervals());
    query->PrepareIntervalls();
    {
        TProgressActionScope progress(1494, results.RecordCount(), true);
        for (int32_t r = 0; r < results.RecordCount(); ++r) {
            TWClass_Record& result = *results.GetRecord(r);
            ProgressAction_SetActionTxtInc(result.GetValue(ColName));
            if (UserAbortRequested())
                RaiseUserCancelled();
            // The offset turns depths below the borehole's top into depths below the point. With
            // the point at 100 and a borehole at 90 that is 50 deep, the offset is 10 and the
            // range 10 to 60. A borehole at 110 gives -10, so its range is cut to 0 to 40.
            const double offset = elevation - Ext_StrToFloatOrZero(result.GetValue(ColElevation));
            const double from = std::max(0.0, offset);
            const double to = Ext_StrToFloatOrZero(result.GetValue(ColMaxDepth)) + offset;
            result.SetValue(ColRangeFrom, Ext_FloatToStrFixedDot(from, 2));
            result.SetValue(ColRangeTo, Ext_FloatToStrFixedDot(to, 2));
            // This test needs only the maximum depth, so a borehole that cannot reach an open part
            // is never loaded. Passing it is no guarantee of use, since the layers may still lack
            // a conductivity.
            if (!query->IsHelpFullObject(from, to))
                continue;
            auto borehole = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            FAccess.OBJECT_LoadData(*borehole, result.GetValue(ColProject).trimmed(),
                                    result.GetValueInt(ColObject), MakeTableTypeSet({1, 2, 18, 19}), {});
            std::vector<TGeothermicLayer> layers;
            // A borehole without usable layer data is not an error: it stays unmarked, is removed
            // in step 9, and the next one gets its chance.
            if (!ReadLayers(*borehole, layers))
                continue;
            const double distance = Ext_StrToFloatOrZero(result.GetValue(ColDistance));
            // The raw offset is passed, not the clamped start of the range. With offset -10 a
            // layer from 5 to 20 lies at -5 to 10, and an interval starting at 0 takes just the
            // part from 0 to 10.
            if (AddObjectLayers(*query, layers, offset, DistanceClass(parameters, distance)))
                result.SetValue(ColUsed, u"1"_s);
        }
    }

    // 9. Only the boreholes used stay.
    for (int32_t r = results.RecordCount() - 1; r >= 0; --r) {
        if (results.GetRecord(r)->GetValue(ColUsed) != u"1"_s)
            results.DeleteRecord(r);
    }

    // 10. The log: one record per interval that a borehole reached.
    TWClass_TableStructure* logStructure = NewRuntimeStructure(
        destination, QString::fromUtf16(GeothermicLogDescriptor), 2, LocalizedString(4714));
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"PESKGT"_s))
        logStructure->FieldDefs()->AppendFields(*system->FieldDefs(), {});
    TWClass_Table* log = destination.TABLES_CreateObjectTable(logStructure);
    // The check follows the creation of the log table, so a run in which no borehole was used
    // still leaves an empty log rather than one from an earlier run.
    if (!log || results.RecordCount() == 0)
        return;
    const TWClass_FieldDefs& logFields = *logStructure->FieldDefs();
    // Fields are looked up by name because their positions come from the system structure; a name
    // it does not define is skipped silently.
    const auto set = [&logFields](TWClass_Record& record, const QString& name, const QString& value) {
        const qsizetype field = logFields.FindFieldIndex(name);
        if (field >= 0)
            record.SetValue(field, value);
    };
    for (const TGeothermicIntervall& interval : query->CalcIntervalls()) {
        // An interval no layer reached has zero thickness; skipping it also prevents a division by
        // zero below.
        if (interval.SummeMaecht <= 0)
            continue;
        // WLF is the mean weighted by thickness: 4 units at 2.0 and 6 units at 3.0 give (8 + 18) /
        // 10 = 2.60. DEPTH is the deepest covered depth, which can lie above the nominal bottom of
        // the interval.
        TWClass_Record& record = *log->AppendObjectRecord(false);
        set(record, u"DEPTH"_s, Ext_FloatToStrFixedDot(interval.MaxDepth, 4));
        set(record, u"WLF"_s, Ext_FloatToStrFixedDot(interval.SummeEntzug / interval.SummeMaecht, 2));
        set(record, u"OBJCOUNT"_s, QString::number(interval.ObjectCount));
        set(record, u"MINDEPTH"_s, Ext_FloatToStrFixedDot(interval.MinDepth, 4));
        set(record, u"MAXDEPTH"_s, Ext_FloatToStrFixedDot(interval.MaxDepth, 4));
        set(record, u"DISTANCE"_s, QString::number(interval.MaxDistance));
    }
}

bool TGeothermicPortal::AddObjectLayers(TWClass_LogLayerQueryGeothermic& query,
                                        const std::vector<TGeothermicLayer>& layers, double offset,
                                        int32_t distanceClass)
{
    bool usedAny = false;
    for (TGeothermicIntervall& interval : query.CalcIntervalls()) {
        if (interval.Complete())
            continue;
        // The uncovered parts as they were before this borehole. While nothing is covered both
        // parts are the whole interval, which is then taken once: counting it twice would weigh
        // the first borehole double.
        const bool empty = interval.MaxDepth <= interval.MinDepth;
        // With an interval from 10 to 20 and nothing covered, the upper part becomes 10 to 20 and
        // the lower part 20 to 20, whose zero length fails the overlap test below.
        const double upperTop = interval.HG;
        const double upperBottom = empty ? interval.LG : std::min(interval.MinDepth, interval.LG);
        const double lowerTop = empty ? interval.LG : std::max(interval.MaxDepth, interval.HG);
        const double lowerBottom = interval.LG;
        bool used = false;
        double previous = 0.0;
        for (const TGeothermicLayer& layer : layers) {
            const double top = offset + previous;
            const double bottom = offset + layer.Depth;
            // A layer without a positive conductivity adds neither thickness nor range, so its
            // depth stays open for a later borehole unless covered layers lie on both sides of it.
            if (layer.WLQWLF > 0) {
                for (const auto& [partTop, partBottom] :
                     {std::pair{upperTop, upperBottom}, std::pair{lowerTop, lowerBottom}}) {
                    const double from = std::max(top, partTop);
                    const double to = std::min(bottom, partBottom);
                    if (to <= from)
                        continue;
                    // Example: interval 0 to 50, covered from 10 to 30, offset 5, layers with
                    // bottoms 20 and 60 and conductivities 2 and 3. The first lies at 5 to 25 and
                    // adds 5 units above, the second at 25 to 65 and adds 20 below. The sums grow
                    // by 70 and 25, and the covered range becomes 5 to 50.
                    interval.SummeEntzug += layer.WLQWLF * (to - from);
                    interval.SummeMaecht += to - from;
                    interval.MinDepth = std::min(interval.MinDepth, from);
                    interval.MaxDepth = std::max(interval.MaxDepth, to);
                    used = true;
                }
            }
            // The top moves on for skipped layers too; otherwise the next layer would start too
            // high and count too thick.
            previous = layer.Depth;
            if (top > interval.LG)
                break;
        }
        // A borehole counts once per interval however many of its layers were used, and the
        // interval keeps the highest distance class among its boreholes.
        if (used) {
            ++interval.ObjectCount;
            interval.MaxDistance = std::max(interval.MaxDistance, distanceClass);
            usedAny = true;
        }
    }
    return usedAny;
}

int32_t TGeothermicPortal::DistanceClass(const TWClass_PESKGeothermic& parameters, double distance)
{
    int32_t exceeded = 0;
    const TWClass_IDList* distances = parameters.CalculationDistances();
    for (qsizetype i = 0; distances && i < distances->Count(); ++i) {
        // A distance equal to a limit belongs to the inner class. With limits 500, 1000 and 2000,
        // 500 gives class 1, 501 class 2 and 2500 class 4; a null or empty list gives 1. Stopping
        // at the first limit not exceeded relies on ascending limits.
        if (distance <= double(distances->GetID(i)))
            break;
        ++exceeded;
    }
    return 1 + exceeded;
}
