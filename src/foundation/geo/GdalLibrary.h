#pragma once

// GDAL/OGR's vector functions, taken from the library when a feature first reads a vector file
// (the dBase sign tables of polyline imports): GDAL brings dozens of format libraries that a
// program without such imports would load for nothing.

#include <gdal.h>
#include <ogr_api.h>

struct TGdalLibrary
{
    decltype(&GDALAllRegister) AllRegister;
    decltype(&GDALOpenEx) OpenEx;
    decltype(&GDALClose) Close;
    decltype(&GDALDatasetGetLayerCount) DatasetGetLayerCount;
    decltype(&GDALDatasetGetLayer) DatasetGetLayer;
    decltype(&OGR_L_GetLayerDefn) LayerGetLayerDefn;
    decltype(&OGR_L_ResetReading) LayerResetReading;
    decltype(&OGR_L_GetNextFeature) LayerGetNextFeature;
    decltype(&OGR_FD_GetFieldIndex) DefnGetFieldIndex;
    decltype(&OGR_F_IsFieldSetAndNotNull) FeatureIsFieldSetAndNotNull;
    decltype(&OGR_F_GetFieldAsInteger64) FeatureGetFieldAsInteger64;
    decltype(&OGR_F_GetFieldAsString) FeatureGetFieldAsString;
    decltype(&OGR_F_Destroy) FeatureDestroy;
    decltype(&CPLGetLastErrorMsg) GetLastErrorMsg;
    decltype(&CPLErrorReset) ErrorReset;
    decltype(&CPLPushErrorHandler) PushErrorHandler;
    decltype(&CPLPopErrorHandler) PopErrorHandler;
    decltype(&CPLQuietErrorHandler) QuietErrorHandler;
};

// The library, opened and its drivers registered on the first call; raises an EBorlexError naming
// it when it cannot be opened.
const TGdalLibrary& GdalLibrary();
