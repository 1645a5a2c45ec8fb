#include "foundation/geo/GeosLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace GeosLibraryDetail {

TGeosLibrary Open()
{
    const TSharedLibrary library(BORLEX_GEOS_LIBRARY_NAME);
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
    return geos;
}

} // namespace GeosLibraryDetail

const TGeosLibrary& GeosLibrary()
{
    static const TGeosLibrary geos = GeosLibraryDetail::Open();
    return geos;
}
