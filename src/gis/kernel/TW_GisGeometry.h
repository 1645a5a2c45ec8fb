#pragma once

// Shapes to GEOS geometries and back; included by the kernel's sources only (it brings GEOS's
// header).

#include "gis/kernel/TW_GisShape.h"

#include "foundation/geo/GeosHandles.h"

#include <memory>

// The geometry of the shape: points, lines or polygons by its type. A polygon's first part is a
// shell; a later part turning the other way than the first is a hole of the polygon before it, one
// turning the same way starts a new polygon. Rings are closed; a ring of fewer than three distinct
// points is left out. None for a shape without any usable part.
TGeosGeometryPtr GisShapeToGeos(const TW_GisShape& shape);

// A shape of the geometry: polygons with their shells turning clockwise and holes the other way,
// lines, or points; none for an empty geometry.
std::unique_ptr<TW_GisShape> GeosToGisShape(const GEOSGeometry* geometry, int64_t uid);
