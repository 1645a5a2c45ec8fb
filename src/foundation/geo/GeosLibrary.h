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
    // Topology of the map kernel: overlays, hull, buffer, tests, centroid, triangles, the index.
    decltype(&GEOSCoordSeq_setXYZ_r) CoordSeqSetXYZ;
    decltype(&GEOSCoordSeq_getXYZ_r) CoordSeqGetXYZ;
    decltype(&GEOSGeom_createPoint_r) CreatePoint;
    decltype(&GEOSGeom_createCollection_r) CreateCollection;
    decltype(&GEOSGeom_clone_r) GeomClone;
    decltype(&GEOSUnion_r) Union;
    decltype(&GEOSIntersection_r) Intersection;
    decltype(&GEOSDifference_r) Difference;
    decltype(&GEOSSymDifference_r) SymDifference;
    decltype(&GEOSConvexHull_r) ConvexHull;
    decltype(&GEOSBuffer_r) Buffer;
    decltype(&GEOSIntersects_r) Intersects;
    decltype(&GEOSGetCentroid_r) GetCentroid;
    decltype(&GEOSDelaunayTriangulation_r) DelaunayTriangulation;
    decltype(&GEOSArea_r) Area;
    decltype(&GEOSLength_r) Length;
    decltype(&GEOSDistance_r) Distance;
    decltype(&GEOSGeomGetX_r) GeomGetX;
    decltype(&GEOSGeomGetY_r) GeomGetY;
    decltype(&GEOSisValid_r) IsValid;
    decltype(&GEOSMakeValid_r) MakeValid;
    decltype(&GEOSSTRtree_create_r) STRtreeCreate;
    decltype(&GEOSSTRtree_insert_r) STRtreeInsert;
    decltype(&GEOSSTRtree_query_r) STRtreeQuery;
    decltype(&GEOSSTRtree_destroy_r) STRtreeDestroy;
    decltype(&GEOSGeom_createRectangle_r) CreateRectangle;
    decltype(&GEOSGeom_getCoordinateDimension_r) GetCoordinateDimension;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TGeosLibrary& GeosLibrary();
