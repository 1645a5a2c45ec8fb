#pragma once

#include <QString>

#include <cstdint>

// One row of the object registry (LOC_LOCREG) as a record: the object's project and number, type,
// INVID, option bits, position and names.
struct TObjectLOCRegistry
{
    QString PRJ_ID;
    int32_t LOCID = 0;
    QString LOCTYPE;
    QString INVID;
    int32_t OPT_PARAM = 0;
    double XCOORD = 0.0;
    double YCOORD = 0.0;
    double ZCOORDB = 0.0;
    double ZCOORDE = 0.0;
    QString SHORTNAME;
    QString LONGNAME;
    // The creation date; the registry keeps it in its column PHYSFILE.
    QString CREADATE;
    int32_t EPSG = 0;

    // Site plans and sections pass over objects without a position.
    bool HasCoordinates() const { return XCOORD != 0.0 || YCOORD != 0.0; }
};

// Every text empty, every number and coordinate 0.
void ClearObjectRegistryRecord(TObjectLOCRegistry& record);
