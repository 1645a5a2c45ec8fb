/*
 * Collects the GDAL, OGR, OSR and CPL functions in one table of pointers, each typed by decltype
 * from the library's own headers. Calls through the table are therefore checked like direct calls,
 * while naming a function inside decltype creates no link-time reference to it. The entries cover
 * a whole data path: open or create a dataset, reach its layers, features and geometries or its
 * raster bands, then release what was handed over with the matching entry. Error handlers are
 * pushed before and popped after the calls they are meant to cover.
 */
#pragma once

// GDAL/OGR's functions, taken from the library when a feature first reads a vector or raster file
// (the dBase sign tables of polyline imports, the map kernel): GDAL brings dozens of format
// libraries that a program without such files would load for nothing.

#include <cpl_string.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

// The members have no initialisers, so a table must be value-initialised or completely filled
// before a call goes through it.
struct TGdalLibrary
{
    decltype(&GDALAllRegister) AllRegister;
    decltype(&GDALOpenEx) OpenEx;
    // Layers and bands belong to their dataset, so their handles are dead once it is closed.
    decltype(&GDALClose) Close;
    decltype(&GDALDatasetGetLayerCount) DatasetGetLayerCount;
    decltype(&GDALDatasetGetLayer) DatasetGetLayer;
    decltype(&OGR_L_GetLayerDefn) LayerGetLayerDefn;
    decltype(&OGR_L_ResetReading) LayerResetReading;
    // Each feature returned belongs to the caller and needs FeatureDestroy; null marks the end of
    // the layer.
    decltype(&OGR_L_GetNextFeature) LayerGetNextFeature;
    decltype(&OGR_FD_GetFieldIndex) DefnGetFieldIndex;
    decltype(&OGR_F_IsFieldSetAndNotNull) FeatureIsFieldSetAndNotNull;
    decltype(&OGR_F_GetFieldAsInteger64) FeatureGetFieldAsInteger64;
    // The returned text belongs to the feature and must be copied before the next call on that
    // feature.
    decltype(&OGR_F_GetFieldAsString) FeatureGetFieldAsString;
    decltype(&OGR_F_Destroy) FeatureDestroy;
    decltype(&CPLGetLastErrorMsg) GetLastErrorMsg;
    decltype(&CPLErrorReset) ErrorReset;
    // Pushes and pops must balance, on error paths too, or a handler stays installed for later
    // work.
    decltype(&CPLPushErrorHandler) PushErrorHandler;
    decltype(&CPLPopErrorHandler) PopErrorHandler;
    decltype(&CPLQuietErrorHandler) QuietErrorHandler;
    // The map kernel: opening by an allowed driver, writing, attributes, geometries, spatial
    // references and raster values.
    decltype(&GDALGetDatasetDriver) GetDatasetDriver;
    decltype(&GDALGetDriverShortName) GetDriverShortName;
    decltype(&GDALGetDriverByName) GetDriverByName;
    decltype(&GDALCreate) Create;
    decltype(&GDALCreateCopy) CreateCopy;
    decltype(&GDALDatasetCreateLayer) DatasetCreateLayer;
    decltype(&GDALDatasetGetLayerByName) DatasetGetLayerByName;
    decltype(&OGR_L_GetSpatialRef) LayerGetSpatialRef;
    decltype(&OGR_L_GetFeatureCount) LayerGetFeatureCount;
    decltype(&OGR_L_CreateField) LayerCreateField;
    decltype(&OGR_L_CreateFeature) LayerCreateFeature;
    decltype(&OGR_L_GetName) LayerGetName;
    decltype(&OGR_L_GetGeomType) LayerGetGeomType;
    decltype(&OGR_FD_GetFieldCount) DefnGetFieldCount;
    decltype(&OGR_FD_GetFieldDefn) DefnGetFieldDefn;
    decltype(&OGR_Fld_Create) FieldCreate;
    decltype(&OGR_Fld_Destroy) FieldDestroy;
    decltype(&OGR_Fld_GetNameRef) FieldGetNameRef;
    decltype(&OGR_Fld_GetType) FieldGetType;
    decltype(&OGR_Fld_GetSubType) FieldGetSubType;
    decltype(&OGR_Fld_GetWidth) FieldGetWidth;
    decltype(&OGR_Fld_GetPrecision) FieldGetPrecision;
    decltype(&OGR_Fld_SetWidth) FieldSetWidth;
    decltype(&OGR_Fld_SetPrecision) FieldSetPrecision;
    decltype(&OGR_F_Create) FeatureCreate;
    decltype(&OGR_F_GetGeometryRef) FeatureGetGeometryRef;
    // Takes ownership of the geometry, which must then not be passed to GeometryDestroy;
    // GeometryAddGeometryDirectly does the same for parts.
    decltype(&OGR_F_SetGeometryDirectly) FeatureSetGeometryDirectly;
    decltype(&OGR_F_GetFieldAsDouble) FeatureGetFieldAsDouble;
    decltype(&OGR_F_GetFieldAsDateTime) FeatureGetFieldAsDateTime;
    decltype(&OGR_F_SetFieldString) FeatureSetFieldString;
    decltype(&OGR_F_SetFieldInteger64) FeatureSetFieldInteger64;
    decltype(&OGR_F_SetFieldDouble) FeatureSetFieldDouble;
    decltype(&OGR_F_SetFieldDateTime) FeatureSetFieldDateTime;
    decltype(&OGR_F_SetFieldNull) FeatureSetFieldNull;
    decltype(&OGR_G_CreateGeometry) GeometryCreate;
    decltype(&OGR_G_DestroyGeometry) GeometryDestroy;
    decltype(&OGR_G_GetGeometryType) GeometryGetType;
    decltype(&OGR_G_GetGeometryCount) GeometryGetCount;
    decltype(&OGR_G_GetGeometryRef) GeometryGetRef;
    decltype(&OGR_G_GetPointCount) GeometryGetPointCount;
    decltype(&OGR_G_GetPoint) GeometryGetPoint;
    decltype(&OGR_G_AddPoint) GeometryAddPoint;
    decltype(&OGR_G_AddPoint_2D) GeometryAddPoint2D;
    decltype(&OGR_G_AddGeometryDirectly) GeometryAddGeometryDirectly;
    decltype(&OGR_G_CoordinateDimension) GeometryCoordinateDimension;
    decltype(&OSRNewSpatialReference) SRSNew;
    decltype(&OSRRelease) SRSRelease;
    decltype(&OSRImportFromEPSG) SRSImportFromEPSG;
    decltype(&OSRImportFromWkt) SRSImportFromWkt;
    // Matters for geographic EPSG systems, whose official order is latitude first; the strategy
    // decides which order coordinates are read in.
    decltype(&OSRSetAxisMappingStrategy) SRSSetAxisMappingStrategy;
    decltype(&OSRGetAuthorityName) SRSGetAuthorityName;
    decltype(&OSRGetAuthorityCode) SRSGetAuthorityCode;
    decltype(&OSRAutoIdentifyEPSG) SRSAutoIdentifyEPSG;
    // The text comes back through an out parameter and is released with Free.
    decltype(&OSRExportToWkt) SRSExportToWkt;
    decltype(&OSRClone) SRSClone;
    // Returns an array that SRSFreeSRSArray releases together with its references.
    decltype(&OSRFindMatches) SRSFindMatches;
    decltype(&OSRFreeSRSArray) SRSFreeSRSArray;
    decltype(&GDALGetRasterXSize) RasterXSize;
    decltype(&GDALGetRasterYSize) RasterYSize;
    decltype(&GDALGetRasterCount) RasterCount;
    decltype(&GDALGetGeoTransform) GetGeoTransform;
    decltype(&GDALSetGeoTransform) SetGeoTransform;
    decltype(&GDALGetProjectionRef) GetProjectionRef;
    decltype(&GDALSetProjection) SetProjection;
    // Bands are numbered from 1, so the last one is RasterCount itself.
    decltype(&GDALGetRasterBand) GetRasterBand;
    decltype(&GDALRasterIO) RasterIO;
    decltype(&GDALGetRasterNoDataValue) GetRasterNoDataValue;
    decltype(&GDALGetRasterColorInterpretation) GetRasterColorInterpretation;
    // Returns the list, possibly at a new address, so the result must replace the old pointer.
    decltype(&CSLSetNameValue) SetNameValue;
    decltype(&CSLDestroy) DestroyList;
    decltype(&VSIFree) Free;
    decltype(&CPLGetLastErrorNo) GetLastErrorNo;
    decltype(&OGR_GT_Flatten) GeometryTypeFlatten;
};

// The library, opened and its drivers registered on the first call; raises an EBorlexError naming
// it when it cannot be opened.
const TGdalLibrary& GdalLibrary();
