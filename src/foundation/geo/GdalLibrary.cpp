#include "foundation/geo/GdalLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace GdalLibraryDetail {

TGdalLibrary Open()
{
    const TSharedLibrary library(BORLEX_GDAL_LIBRARY_NAME);
    TGdalLibrary gdal{};
    library.Take("GDALAllRegister", gdal.AllRegister);
    library.Take("GDALOpenEx", gdal.OpenEx);
    library.Take("GDALClose", gdal.Close);
    library.Take("GDALDatasetGetLayerCount", gdal.DatasetGetLayerCount);
    library.Take("GDALDatasetGetLayer", gdal.DatasetGetLayer);
    library.Take("OGR_L_GetLayerDefn", gdal.LayerGetLayerDefn);
    library.Take("OGR_L_ResetReading", gdal.LayerResetReading);
    library.Take("OGR_L_GetNextFeature", gdal.LayerGetNextFeature);
    library.Take("OGR_FD_GetFieldIndex", gdal.DefnGetFieldIndex);
    library.Take("OGR_F_IsFieldSetAndNotNull", gdal.FeatureIsFieldSetAndNotNull);
    library.Take("OGR_F_GetFieldAsInteger64", gdal.FeatureGetFieldAsInteger64);
    library.Take("OGR_F_GetFieldAsString", gdal.FeatureGetFieldAsString);
    library.Take("OGR_F_Destroy", gdal.FeatureDestroy);
    library.Take("CPLGetLastErrorMsg", gdal.GetLastErrorMsg);
    library.Take("CPLErrorReset", gdal.ErrorReset);
    library.Take("CPLPushErrorHandler", gdal.PushErrorHandler);
    library.Take("CPLPopErrorHandler", gdal.PopErrorHandler);
    library.Take("CPLQuietErrorHandler", gdal.QuietErrorHandler);
    gdal.AllRegister();
    return gdal;
}

} // namespace GdalLibraryDetail

const TGdalLibrary& GdalLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TGdalLibrary gdal = GdalLibraryDetail::Open();
    return gdal;
}
