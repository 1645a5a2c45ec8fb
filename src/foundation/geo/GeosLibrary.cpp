/*
 * Fills a table of GEOS C functions at run time and hands out one copy of it for the whole
 * process. The table sits in a function-local static, so the first caller of GeosLibrary runs
 * Open, threads arriving meanwhile wait, and later calls return the same reference. If Open
 * throws, the static stays uninitialised and the next call tries again. The functions are the
 * reentrant variants: apart from InitR they take a context handle first, which GeosThreadContext
 * supplies for each thread.
 */
#include "foundation/geo/GeosLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace GeosLibraryDetail {

// Pairs each exported C name with the member that receives its address. The compiler cannot
// compare the string with the member's type, so a name beside the wrong member would be called
// with the wrong signature.
TGeosLibrary Open()
{
    // The pointers taken below outlive this local object, so they rely on the library staying
    // loaded after it is destroyed.
    const TSharedLibrary library(BORLEX_GEOS_LIBRARY_NAME);
    // The braces set every pointer to null until its Take call fills it.
    TGeosLibrary geos{};
    library.Take("GEOS_init_r", geos.InitR);
    library.Take("GEOS_finish_r", geos.FinishR);
    library.Take("GEOSContext_setNoticeHandler_r", geos.SetNoticeHandler);
    library.Take("GEOSContext_setErrorHandler_r", geos.SetErrorHandler);
    library.Take("GEOSCoordSeq_create_r", geos.CoordSeqCreate);
    library.Take("GEOSCoordSeq_setXY_r", geos.CoordSeqSetXY);
    library.Take("GEOSCoordSeq_getXY_r", geos.CoordSeqGetXY);
    library.Take("GEOSCoordSeq_getSize_r", geos.CoordSeqGetSize);
    library.Take("GEOSCoordSeq_destroy_r", geos.CoordSeqDestroy);
    library.Take("GEOSGeom_createLinearRing_r", geos.CreateLinearRing);
    library.Take("GEOSGeom_createPolygon_r", geos.CreatePolygon);
    library.Take("GEOSGeom_createLineString_r", geos.CreateLineString);
    library.Take("GEOSGeom_destroy_r", geos.GeomDestroy);
    library.Take("GEOSClipByRect_r", geos.ClipByRect);
    library.Take("GEOSisEmpty_r", geos.IsEmpty);
    library.Take("GEOSGeomTypeId_r", geos.GeomTypeId);
    library.Take("GEOSGetNumGeometries_r", geos.GetNumGeometries);
    library.Take("GEOSGetGeometryN_r", geos.GetGeometryN);
    library.Take("GEOSGetExteriorRing_r", geos.GetExteriorRing);
    library.Take("GEOSGetNumInteriorRings_r", geos.GetNumInteriorRings);
    library.Take("GEOSGetInteriorRingN_r", geos.GetInteriorRingN);
    library.Take("GEOSGeom_getCoordSeq_r", geos.GetCoordSeq);
    library.Take("GEOSCoordSeq_setXYZ_r", geos.CoordSeqSetXYZ);
    library.Take("GEOSCoordSeq_getXYZ_r", geos.CoordSeqGetXYZ);
    library.Take("GEOSGeom_createPoint_r", geos.CreatePoint);
    library.Take("GEOSGeom_createCollection_r", geos.CreateCollection);
    library.Take("GEOSGeom_clone_r", geos.GeomClone);
    library.Take("GEOSUnion_r", geos.Union);
    library.Take("GEOSIntersection_r", geos.Intersection);
    library.Take("GEOSDifference_r", geos.Difference);
    library.Take("GEOSSymDifference_r", geos.SymDifference);
    library.Take("GEOSConvexHull_r", geos.ConvexHull);
    library.Take("GEOSBuffer_r", geos.Buffer);
    library.Take("GEOSIntersects_r", geos.Intersects);
    library.Take("GEOSGetCentroid_r", geos.GetCentroid);
    library.Take("GEOSDelaunayTriangulation_r", geos.DelaunayTriangulation);
    library.Take("GEOSArea_r", geos.Area);
    library.Take("GEOSLength_r", geos.Length);
    library.Take("GEOSDistance_r", geos.Distance);
    library.Take("GEOSGeomGetX_r", geos.GeomGetX);
    library.Take("GEOSGeomGetY_r", geos.GeomGetY);
    library.Take("GEOSisValid_r", geos.IsValid);
    library.Take("GEOSMakeValid_r", geos.MakeValid);
    library.Take("GEOSSTRtree_create_r", geos.STRtreeCreate);
    library.Take("GEOSSTRtree_insert_r", geos.STRtreeInsert);
    library.Take("GEOSSTRtree_query_r", geos.STRtreeQuery);
    library.Take("GEOSSTRtree_destroy_r", geos.STRtreeDestroy);
    library.Take("GEOSGeom_createRectangle_r", geos.CreateRectangle);
    library.Take("GEOSGeom_getCoordinateDimension_r", geos.GetCoordinateDimension);
    return geos;
}

} // namespace GeosLibraryDetail

const TGeosLibrary& GeosLibrary()
{
    static const TGeosLibrary geos = GeosLibraryDetail::Open();
    return geos;
}
