#pragma once

#include "gis/kernel/TW_GisShape.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_Table;
class TWQ_CommandNode;
struct TObjectLOCRegistry;

// Whether the objects of a web map carry EPSG codes: none, some, or all of them.
enum TCoordinateState : uint8_t
{
    noEPSG,
    partielEPSG,
    fullEPSG,
};

// What the web map needs to know of its objects before it can place them.
struct TGISRelevantData
{
    // The bounding box of the objects' coordinates; empty when no object has coordinates.
    TGisExtent DataExtent;
    // The object type (of the last object).
    QString LocTypeDesc;
    TCoordinateState CoordinateState = noEPSG;
};

// The coordinate systems plausible for objects of a type, in the order they are offered.
struct TObjectTypeCommonCoordinateSystem
{
    const char16_t* ObjectType;
    std::vector<int32_t> EPSGCodes;
};
const std::vector<TObjectTypeCommonCoordinateSystem>& ObjectTypeCommonCoordinateSystems();

// The objects' registration records, in the order of the query: the extent, type and state. An
// object at (0, 0) has no position and is passed over. Objects of several types, not all of them
// with a code, raise 10177 with the number of objects without a code and the number of objects.
TGISRelevantData GISRelevantDataOfObjects(const std::vector<TObjectLOCRegistry>& objects);
// A single object: its position widened by 1000 on every side, its type, and whether it has a code.
TGISRelevantData GISRelevantDataOfObject(const TObjectLOCRegistry& object);

// The codes of the type's row of the table (case ignored) whose area of use holds the data
// extent: both corners read in the code's system and converted to its geographic system. None for
// a type outside the table or data without extent.
std::vector<int32_t> WebMapCandidateCodes(const TGISRelevantData& data);

// The table the web map's object layer is made from: one row per object with a position
// ("XCOORD", "YCOORD", "EPSG", "INVID", "LOCTYPE", "SHORTNAME", "LONGNAME").
std::unique_ptr<TWClass_Table> CreateWebMapObjectTable();
void AppendWebMapObject(TWClass_Table& table, const TObjectLOCRegistry& object);

// The registration records of the node's objects: every object of an object query's (run) result,
// or the node's own object; nothing for another node. Each is read with bound values.
std::vector<TObjectLOCRegistry> ReadWebMapObjects(TWQ_CommandNode& node, bool& singleObject);
