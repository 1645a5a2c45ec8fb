/*
 * Turns the objects of a command node into what a web map needs: records, a summary of where they
 * lie, coordinate systems that could fit them, and rows for the object layer. ReadWebMapObjects
 * supplies the records, the two GISRelevantData functions reduce them to an extent, a type and a
 * code state, and WebMapCandidateCodes tests that extent against the table row of that type. The
 * functions share nothing but the constant table; each result is handed on by the caller.
 */
#include "gis/window/TEGIS_WebMapData.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "foundation/text/Ext_Numbers.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TEGISWebMapDataDetail {

constexpr uint16_t TextDifferentTypesWithoutSystem = 10177;
constexpr double SingleObjectMargin = 1000;

} // namespace TEGISWebMapDataDetail

using namespace TEGISWebMapDataDetail;

const std::vector<TObjectTypeCommonCoordinateSystem>& ObjectTypeCommonCoordinateSystems()
{
    // Built on the first call and kept for the life of the process, so the reference returned
    // stays valid. The order of the codes in a row is also the order of the candidates.
    static const std::vector<TObjectTypeCommonCoordinateSystem> table = {
        {u"TRMKRZV1", {31466, 31467, 31468, 31469, 2166, 2167, 2168, 3068, 3398, 25831, 25832, 25833}},
        {u"TRMSTDV1", {31466, 31467, 31468, 31469, 2166, 2167, 2168, 3068, 3398, 25831, 25832, 25833}},
        {u"TRMBENV1", {31466, 31467, 31468, 31469, 3068, 2166, 2167, 2168, 25831, 25832, 25833}},
        {u"TRMSENBL", {3068, 25831, 25832, 25833}},
        {u"ABDBSEP3", {31466, 31467, 31468, 31469, 25831, 25832, 25833, 3068}},
        {u"ABDBKWEP", {31466, 31467}},
        {u"TRMD4022", {31466, 31467, 31468, 31469, 3068, 25831, 25832, 25833}},
        {u"TRMDALTLA", {31466, 31467, 31468, 31469, 3068, 25831, 25832, 25833}},
        {u"TRMDALTLB", {31466, 31467, 31468, 31469, 3068, 25831, 25832, 25833}},
        {u"TRMHYDRB", {31466, 31467, 31468, 31469, 3068}},
        {u"WWKBRUNN", {31466, 31467, 31468, 31469, 3068}},
        {u"WWKWWERK", {31466, 31467, 31468, 31469, 3068}},
    };
    return table;
}

TGISRelevantData GISRelevantDataOfObjects(const std::vector<TObjectLOCRegistry>& objects)
{
    TGISRelevantData data;
    qsizetype withCode = 0;
    int types = 0;
    QString previousType;
    for (const TObjectLOCRegistry& object : objects) {
        if (!object.HasCoordinates())
            continue;
        if (object.EPSG != 0)
            ++withCode;
        data.DataExtent.Add(object.XCOORD, object.YCOORD);
        // Counts changes of type along the list, not distinct types: A, B, A gives 3. That is
        // enough, because below it only matters whether the number exceeds 1.
        if (types == 0 || object.LOCTYPE != previousType)
            ++types;
        previousType = object.LOCTYPE;
        data.LocTypeDesc = object.LOCTYPE;
    }
    const qsizetype count = qsizetype(objects.size());
    // The test for 0 comes first, so an empty list yields noEPSG although its number of codes
    // equals its number of objects.
    data.CoordinateState = withCode == 0 ? noEPSG : withCode == count ? fullEPSG : partielEPSG;
    // Objects of one type can go on without codes, since that type leads to a row of candidate
    // systems. Mixed types have no common row and pass only when each object carries its own code.
    if (data.CoordinateState != fullEPSG && types > 1)
        throw EBorlexError::CreateResFmt(TextDifferentTypesWithoutSystem,
                                         {TWVariant::FromString(QString::number(count - withCode)),
                                          TWVariant::FromString(QString::number(count))});
    return data;
}

TGISRelevantData GISRelevantDataOfObject(const TObjectLOCRegistry& object)
{
    TGISRelevantData data;
    // An object without a position gives the default result: empty extent, no type and noEPSG,
    // even if it has a code.
    if (!object.HasCoordinates())
        return data;
    // A lone point would make a box without width or height. With the margin, X = 3500000 gives
    // 3499000 to 3501000.
    data.DataExtent = TGisExtent::Of(object.XCOORD - SingleObjectMargin, object.YCOORD - SingleObjectMargin,
                                     object.XCOORD + SingleObjectMargin, object.YCOORD + SingleObjectMargin);
    data.LocTypeDesc = object.LOCTYPE;
    data.CoordinateState = object.EPSG != 0 ? fullEPSG : noEPSG;
    return data;
}

std::vector<int32_t> WebMapCandidateCodes(const TGISRelevantData& data)
{
    std::vector<int32_t> candidates;
    // Without an extent there are no corners to convert.
    if (data.DataExtent.Empty)
        return candidates;
    const TGisExtent& extent = data.DataExtent;
    for (const TObjectTypeCommonCoordinateSystem& row : ObjectTypeCommonCoordinateSystems()) {
        if (data.LocTypeDesc.compare(QString::fromUtf16(row.ObjectType), Qt::CaseInsensitive) != 0)
            continue;
        for (const int32_t code : row.EPSGCodes) {
            const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(code);
            // A system that is unknown or has no area of use cannot be tested, so it is not
            // offered.
            if (!system.Known || !system.HasAreaOfUse)
                continue;
            // Area limits are in degrees; 4326 (WGS 84) serves where the system names no
            // geographic system of its own.
            const int32_t geographic = system.GeographicEPSG != 0 ? system.GeographicEPSG : 4326;
            double west = 0;
            double south = 0;
            double east = 0;
            double north = 0;
            try {
                // The lower left corner yields west and south, the upper right one east and north.
                VEZOCoordConvert2D(code, geographic, extent.XMin, extent.YMin, west, south);
                VEZOCoordConvert2D(code, geographic, extent.XMax, extent.YMax, east, north);
            } catch (const EBorlexError&) {
                continue; // a position the system cannot take lies outside it
            }
            // Both corners must lie in the area; a corner exactly on its border still counts as
            // inside.
            if (west >= system.AreaWest && south >= system.AreaSouth && east <= system.AreaEast &&
                north <= system.AreaNorth)
                candidates.push_back(code);
        }
        // Each type has one row, so the search ends with the first match even if none of its codes
        // fitted.
        break;
    }
    return candidates;
}

std::unique_ptr<TWClass_Table> CreateWebMapObjectTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // The order of these definitions fixes the column indices 0 to 6 that AppendWebMapObject
    // writes to; a field inserted or moved here must be followed there.
    fields->AddDoubleFieldDef(u"XCOORD"_s, QString());
    fields->AddDoubleFieldDef(u"YCOORD"_s, QString());
    fields->AddLongFieldDef(u"EPSG"_s, QString());
    fields->AddTextFieldDef(u"INVID"_s, 16, QString());
    fields->AddTextFieldDef(u"LOCTYPE"_s, 10, QString());
    fields->AddTextFieldDef(u"SHORTNAME"_s, 60, QString());
    fields->AddTextFieldDef(u"LONGNAME"_s, 255, QString());
    return table;
}

// Makes no test for a position: a caller that wants only placed objects on the map has to check
// HasCoordinates() first.
void AppendWebMapObject(TWClass_Table& table, const TObjectLOCRegistry& object)
{
    TWClass_Record* record = table.TableData()->AppendRecord();
    record->SetValue(0, Ext_FloatToStrGeneralDot(object.XCOORD));
    record->SetValue(1, Ext_FloatToStrGeneralDot(object.YCOORD));
    // Code 0 means the object has no code; the cell is left empty so that it does not read as a
    // system numbered 0.
    record->SetValue(2, object.EPSG != 0 ? QString::number(object.EPSG) : QString());
    record->SetValue(3, object.INVID);
    record->SetValue(4, object.LOCTYPE);
    record->SetValue(5, object.SHORTNAME);
    record->SetValue(6, object.LONGNAME);
}

std::vector<TObjectLOCRegistry> ReadWebMapObjects(TWQ_CommandNode& node, bool& singleObject)
{
    std::vector<TObjectLOCRegistry> objects;
    // Set before the first return, so the caller can rely on it even when the list comes back
    // empty.
    singleObject = node.Kind() == TWQ_CommandNode::TKind::Object;
    TPJO_Database* physical = node.Physical();
    if (!physical || (!singleObject && node.Kind() != TWQ_CommandNode::TKind::ObjectQuery))
        return objects;
    TObjectDatabaseAccess access(*physical, node.Database());
    const auto read = [&](const TWClass_WQResultObject& result) {
        // A fresh record for each object, so no field of the one before can carry over.
        TObjectLOCRegistry registry;
        access.OBJECT_ReadLOCREG(result.PRJID(), result.LocationID(), registry);
        objects.push_back(registry);
    };
    if (singleObject) {
        // An object node without a result object gives an empty list, with singleObject still
        // true.
        if (const TWClass_WQResultObject* result = node.ResultObject())
            read(*result);
        return objects;
    }
    TWClass_WQQuery* query = node.ExecutedQuery();
    if (!query)
        return objects;
    for (qsizetype i = 0; i < query->ObjectCount(); ++i) {
        // Null entries and results that are not locations are left out, so the list can be shorter
        // than ObjectCount().
        if (const TWClass_WQResultObject* result = query->ObjectAt(i);
            result && result->ObjectType() == tmofot_location)
            read(*result);
    }
    return objects;
}
