#pragma once

// The one door to GDAL/OGR's handles: deleters of datasets, features, geometries, spatial
// references and option lists, so that a failure anywhere frees what was opened.

#include "foundation/geo/GdalLibrary.h"

#include <memory>
#include <type_traits>

struct TGdalDatasetDeleter
{
    void operator()(GDALDatasetH dataset) const { GdalLibrary().Close(dataset); }
};
using TGdalDatasetPtr = std::unique_ptr<std::remove_pointer_t<GDALDatasetH>, TGdalDatasetDeleter>;

struct TOgrFeatureDeleter
{
    void operator()(OGRFeatureH feature) const { GdalLibrary().FeatureDestroy(feature); }
};
using TOgrFeaturePtr = std::unique_ptr<std::remove_pointer_t<OGRFeatureH>, TOgrFeatureDeleter>;

struct TOgrGeometryDeleter
{
    void operator()(OGRGeometryH geometry) const { GdalLibrary().GeometryDestroy(geometry); }
};
using TOgrGeometryPtr = std::unique_ptr<std::remove_pointer_t<OGRGeometryH>, TOgrGeometryDeleter>;

struct TOgrSpatialReferenceDeleter
{
    void operator()(OGRSpatialReferenceH srs) const { GdalLibrary().SRSRelease(srs); }
};
using TOgrSpatialReferencePtr =
    std::unique_ptr<std::remove_pointer_t<OGRSpatialReferenceH>, TOgrSpatialReferenceDeleter>;

struct TOgrFieldDefnDeleter
{
    void operator()(OGRFieldDefnH field) const { GdalLibrary().FieldDestroy(field); }
};
using TOgrFieldDefnPtr = std::unique_ptr<std::remove_pointer_t<OGRFieldDefnH>, TOgrFieldDefnDeleter>;

// A GDAL option list ("NAME=VALUE" strings), freed with the object.
class TGdalOptions
{
public:
    TGdalOptions() = default;
    ~TGdalOptions() { GdalLibrary().DestroyList(FList); }
    TGdalOptions(const TGdalOptions&) = delete;
    TGdalOptions& operator=(const TGdalOptions&) = delete;
    void Set(const char* name, const char* value) { FList = GdalLibrary().SetNameValue(FList, name, value); }
    char** List() const { return FList; }

private:
    char** FList = nullptr;
};

// GDAL's messages go nowhere while the object lives (failures come back as results and the last
// error text); the handler before comes back after it.
class TGdalQuietScope
{
public:
    TGdalQuietScope() { GdalLibrary().PushErrorHandler(GdalLibrary().QuietErrorHandler); }
    ~TGdalQuietScope() { GdalLibrary().PopErrorHandler(); }
    TGdalQuietScope(const TGdalQuietScope&) = delete;
    TGdalQuietScope& operator=(const TGdalQuietScope&) = delete;
};
