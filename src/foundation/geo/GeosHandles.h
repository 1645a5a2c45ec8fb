#pragma once

// The one door to GEOS: a context of the calling thread and the deleter of its geometries. Only
// the clipping of point lists includes it.

#include "foundation/geo/GeosLibrary.h"

#include <memory>

// The GEOS context of the calling thread, made on first use and freed when the thread ends;
// GEOS's notices and errors are not printed (failures come back as results).
GEOSContextHandle_t GeosThreadContext();

struct TGeosGeometryDeleter
{
    void operator()(GEOSGeometry* geometry) const
    {
        GeosLibrary().GeomDestroy(GeosThreadContext(), geometry);
    }
};
using TGeosGeometryPtr = std::unique_ptr<GEOSGeometry, TGeosGeometryDeleter>;
