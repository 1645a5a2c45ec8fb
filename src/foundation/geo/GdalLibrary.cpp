/*
 * Loads the GDAL library at run time and fills one table of its C functions, through which code
 * such as the handle deleters in GdalHandles.h calls GDAL. Open looks up each function by its
 * exported name and then registers the drivers; GdalLibrary runs it on first use and hands out the
 * same table afterwards.
 */
#include "foundation/geo/GdalLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace GdalLibraryDetail {

// A new function needs a member in TGdalLibrary and a line here. The names are looked up at run
// time, so the compiler catches neither a misspelt name nor a member whose signature differs from
// GDAL's.
TGdalLibrary Open()
{
    // The entries taken from this local object are called long after it has gone, so they rely on
    // the library staying loaded.
    const TSharedLibrary library(BORLEX_GDAL_LIBRARY_NAME);
    TGdalLibrary gdal{};
    library.Take("GDALAllRegister", gdal.AllRegister);
    library.Take("GDALOpenEx", gdal.OpenEx);
    library.Take("GDALClose", gdal.Close);
    library.Take("GDALDatasetGetLayerCount", gdal.DatasetGetLayerCount);
    library.Take("GDALDatasetGetLayer", gdal.DatasetGetLayer);
    library.Take("OGR_L_GetLayerDefn", gdal.LayerGetLayerDefn);
    library.Take("OGR_L_ResetReading", gdal.LayerResetReading);
    // The caller owns the feature returned and frees it with FeatureDestroy, as TOgrFeaturePtr
    // does.
    library.Take("OGR_L_GetNextFeature", gdal.LayerGetNextFeature);
    library.Take("OGR_FD_GetFieldIndex", gdal.DefnGetFieldIndex);
    library.Take("OGR_F_IsFieldSetAndNotNull", gdal.FeatureIsFieldSetAndNotNull);
    library.Take("OGR_F_GetFieldAsInteger64", gdal.FeatureGetFieldAsInteger64);
    // The string belongs to GDAL and may be short-lived, so copy it before further calls on the
    // feature.
    library.Take("OGR_F_GetFieldAsString", gdal.FeatureGetFieldAsString);
    library.Take("OGR_F_Destroy", gdal.FeatureDestroy);
    library.Take("CPLGetLastErrorMsg", gdal.GetLastErrorMsg);
    library.Take("CPLErrorReset", gdal.ErrorReset);
    // Handlers form a stack for each thread, so every push needs its pop on the same thread;
    // TGdalQuietScope pairs them.
    library.Take("CPLPushErrorHandler", gdal.PushErrorHandler);
    library.Take("CPLPopErrorHandler", gdal.PopErrorHandler);
    // This one is handed to PushErrorHandler as a value by TGdalQuietScope.
    library.Take("CPLQuietErrorHandler", gdal.QuietErrorHandler);
    library.Take("GDALGetDatasetDriver", gdal.GetDatasetDriver);
    library.Take("GDALGetDriverShortName", gdal.GetDriverShortName);
    library.Take("GDALGetDriverByName", gdal.GetDriverByName);
    library.Take("GDALCreate", gdal.Create);
    library.Take("GDALCreateCopy", gdal.CreateCopy);
    library.Take("GDALDatasetCreateLayer", gdal.DatasetCreateLayer);
    library.Take("GDALDatasetGetLayerByName", gdal.DatasetGetLayerByName);
    library.Take("OGR_L_GetSpatialRef", gdal.LayerGetSpatialRef);
    library.Take("OGR_L_GetFeatureCount", gdal.LayerGetFeatureCount);
    library.Take("OGR_L_CreateField", gdal.LayerCreateField);
    library.Take("OGR_L_CreateFeature", gdal.LayerCreateFeature);
    library.Take("OGR_L_GetName", gdal.LayerGetName);
    library.Take("OGR_L_GetGeomType", gdal.LayerGetGeomType);
    library.Take("OGR_FD_GetFieldCount", gdal.DefnGetFieldCount);
    library.Take("OGR_FD_GetFieldDefn", gdal.DefnGetFieldDefn);
    library.Take("OGR_Fld_Create", gdal.FieldCreate);
    library.Take("OGR_Fld_Destroy", gdal.FieldDestroy);
    library.Take("OGR_Fld_GetNameRef", gdal.FieldGetNameRef);
    library.Take("OGR_Fld_GetType", gdal.FieldGetType);
    library.Take("OGR_Fld_GetSubType", gdal.FieldGetSubType);
    library.Take("OGR_Fld_GetWidth", gdal.FieldGetWidth);
    library.Take("OGR_Fld_GetPrecision", gdal.FieldGetPrecision);
    library.Take("OGR_Fld_SetWidth", gdal.FieldSetWidth);
    library.Take("OGR_Fld_SetPrecision", gdal.FieldSetPrecision);
    library.Take("OGR_F_Create", gdal.FeatureCreate);
    // The geometry still belongs to the feature, so it must not go into a TOgrGeometryPtr, which
    // would free it a second time.
    library.Take("OGR_F_GetGeometryRef", gdal.FeatureGetGeometryRef);
    // Passes ownership of the geometry to the feature; a TOgrGeometryPtr has to release it for
    // this call. GeometryAddGeometryDirectly passes a part to its parent in the same way.
    library.Take("OGR_F_SetGeometryDirectly", gdal.FeatureSetGeometryDirectly);
    library.Take("OGR_F_GetFieldAsDouble", gdal.FeatureGetFieldAsDouble);
    library.Take("OGR_F_GetFieldAsDateTime", gdal.FeatureGetFieldAsDateTime);
    library.Take("OGR_F_SetFieldString", gdal.FeatureSetFieldString);
    library.Take("OGR_F_SetFieldInteger64", gdal.FeatureSetFieldInteger64);
    library.Take("OGR_F_SetFieldDouble", gdal.FeatureSetFieldDouble);
    library.Take("OGR_F_SetFieldDateTime", gdal.FeatureSetFieldDateTime);
    library.Take("OGR_F_SetFieldNull", gdal.FeatureSetFieldNull);
    library.Take("OGR_G_CreateGeometry", gdal.GeometryCreate);
    library.Take("OGR_G_DestroyGeometry", gdal.GeometryDestroy);
    library.Take("OGR_G_GetGeometryType", gdal.GeometryGetType);
    library.Take("OGR_G_GetGeometryCount", gdal.GeometryGetCount);
    library.Take("OGR_G_GetGeometryRef", gdal.GeometryGetRef);
    library.Take("OGR_G_GetPointCount", gdal.GeometryGetPointCount);
    library.Take("OGR_G_GetPoint", gdal.GeometryGetPoint);
    library.Take("OGR_G_AddPoint", gdal.GeometryAddPoint);
    library.Take("OGR_G_AddPoint_2D", gdal.GeometryAddPoint2D);
    library.Take("OGR_G_AddGeometryDirectly", gdal.GeometryAddGeometryDirectly);
    library.Take("OGR_G_CoordinateDimension", gdal.GeometryCoordinateDimension);
    library.Take("OSRNewSpatialReference", gdal.SRSNew);
    // Drops one reference; the object is freed when the last one goes.
    library.Take("OSRRelease", gdal.SRSRelease);
    library.Take("OSRImportFromEPSG", gdal.SRSImportFromEPSG);
    library.Take("OSRImportFromWkt", gdal.SRSImportFromWkt);
    // By default coordinates follow the axis order of the authority, so EPSG:4326 has latitude
    // first; this call can select the traditional longitude-first order.
    library.Take("OSRSetAxisMappingStrategy", gdal.SRSSetAxisMappingStrategy);
    library.Take("OSRGetAuthorityName", gdal.SRSGetAuthorityName);
    library.Take("OSRGetAuthorityCode", gdal.SRSGetAuthorityCode);
    library.Take("OSRAutoIdentifyEPSG", gdal.SRSAutoIdentifyEPSG);
    // The text is allocated by GDAL and has to be given back through Free.
    library.Take("OSRExportToWkt", gdal.SRSExportToWkt);
    library.Take("OSRClone", gdal.SRSClone);
    // The array of matches is released as a whole with SRSFreeSRSArray.
    library.Take("OSRFindMatches", gdal.SRSFindMatches);
    library.Take("OSRFreeSRSArray", gdal.SRSFreeSRSArray);
    library.Take("GDALGetRasterXSize", gdal.RasterXSize);
    library.Take("GDALGetRasterYSize", gdal.RasterYSize);
    library.Take("GDALGetRasterCount", gdal.RasterCount);
    library.Take("GDALGetGeoTransform", gdal.GetGeoTransform);
    library.Take("GDALSetGeoTransform", gdal.SetGeoTransform);
    library.Take("GDALGetProjectionRef", gdal.GetProjectionRef);
    library.Take("GDALSetProjection", gdal.SetProjection);
    library.Take("GDALGetRasterBand", gdal.GetRasterBand);
    library.Take("GDALRasterIO", gdal.RasterIO);
    library.Take("GDALGetRasterNoDataValue", gdal.GetRasterNoDataValue);
    library.Take("GDALGetRasterColorInterpretation", gdal.GetRasterColorInterpretation);
    // Returns the list to use from then on, which may have moved; TGdalOptions::Set therefore
    // stores the result over its old pointer.
    library.Take("CSLSetNameValue", gdal.SetNameValue);
    // Accepts null, which is what a TGdalOptions without any option passes.
    library.Take("CSLDestroy", gdal.DestroyList);
    library.Take("VSIFree", gdal.Free);
    library.Take("CPLGetLastErrorNo", gdal.GetLastErrorNo);
    // Strips the Z and M variants from a geometry type, so that a 3D point compares equal to a
    // plain one.
    library.Take("OGR_GT_Flatten", gdal.GeometryTypeFlatten);
    // Drivers must be registered before a dataset can be opened or a driver found by name; doing
    // it here spares callers that step.
    gdal.AllRegister();
    return gdal;
}

} // namespace GdalLibraryDetail

// The reference stays valid for the rest of the program's normal run, so callers may keep it. The
// first call bears the cost of loading; threads that arrive meanwhile wait for it to finish.
const TGdalLibrary& GdalLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TGdalLibrary gdal = GdalLibraryDetail::Open();
    return gdal;
}
