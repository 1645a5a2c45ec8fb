#pragma once

// GEOS's C functions, taken from the library when the first shape is clipped: most runs never
// clip, and the library need not be loaded for them.

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

struct TGeosLibrary
{
    decltype(&GEOS_init_r) InitR;
    decltype(&GEOS_finish_r) FinishR;
    decltype(&GEOSContext_setNoticeHandler_r) SetNoticeHandler;
    decltype(&GEOSContext_setErrorHandler_r) SetErrorHandler;
    decltype(&GEOSCoordSeq_create_r) CoordSeqCreate;
    decltype(&GEOSCoordSeq_setXY_r) CoordSeqSetXY;
    decltype(&GEOSCoordSeq_getXY_r) CoordSeqGetXY;
    decltype(&GEOSCoordSeq_getSize_r) CoordSeqGetSize;
    decltype(&GEOSCoordSeq_destroy_r) CoordSeqDestroy;
    decltype(&GEOSGeom_createLinearRing_r) CreateLinearRing;
    decltype(&GEOSGeom_createPolygon_r) CreatePolygon;
    decltype(&GEOSGeom_createLineString_r) CreateLineString;
    decltype(&GEOSGeom_destroy_r) GeomDestroy;
    decltype(&GEOSClipByRect_r) ClipByRect;
    decltype(&GEOSisEmpty_r) IsEmpty;
    decltype(&GEOSGeomTypeId_r) GeomTypeId;
    decltype(&GEOSGetNumGeometries_r) GetNumGeometries;
    decltype(&GEOSGetGeometryN_r) GetGeometryN;
    decltype(&GEOSGetExteriorRing_r) GetExteriorRing;
    decltype(&GEOSGetNumInteriorRings_r) GetNumInteriorRings;
    decltype(&GEOSGetInteriorRingN_r) GetInteriorRingN;
    decltype(&GEOSGeom_getCoordSeq_r) GetCoordSeq;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TGeosLibrary& GeosLibrary();
