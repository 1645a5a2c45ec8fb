/*
 * Loads PROJ at run time and exposes its functions as one read-only table shared by all threads.
 * ProjLibrary triggers Open through a function-local static, whose initialisation the language
 * serialises between threads. The table holds only function addresses; contexts and handles are
 * made by its users and stay theirs to destroy.
 */
#include "foundation/geo/ProjLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace ProjLibraryDetail {

// A function added to TProjLibrary also needs a Take line here, otherwise its pointer stays null
// from the value-initialisation below and the first call through it crashes.
TProjLibrary Open()
{
    // Local to this function, while the addresses taken from it are used until the program ends.
    const TSharedLibrary library(BORLEX_PROJ_LIBRARY_NAME);
    TProjLibrary proj{};
    library.Take("proj_context_create", proj.ContextCreate);
    library.Take("proj_context_destroy", proj.ContextDestroy);
    library.Take("proj_log_level", proj.LogLevel);
    library.Take("proj_create_from_database", proj.CreateFromDatabase);
    library.Take("proj_create_crs_to_crs_from_pj", proj.CreateCrsToCrsFromPj);
    library.Take("proj_normalize_for_visualization", proj.NormalizeForVisualization);
    library.Take("proj_destroy", proj.Destroy);
    library.Take("proj_get_name", proj.GetName);
    library.Take("proj_get_area_of_use", proj.GetAreaOfUse);
    library.Take("proj_trans_bounds", proj.TransBounds);
    library.Take("proj_trans", proj.Trans);
    library.Take("proj_coord", proj.Coord);
    library.Take("proj_errno", proj.Errno);
    library.Take("proj_errno_reset", proj.ErrnoReset);
    library.Take("proj_create", proj.Create);
    library.Take("proj_get_type", proj.GetType);
    library.Take("proj_get_id_auth_name", proj.GetIdAuthName);
    library.Take("proj_get_id_code", proj.GetIdCode);
    library.Take("proj_crs_get_coordinate_system", proj.CrsGetCoordinateSystem);
    library.Take("proj_cs_get_axis_count", proj.CsGetAxisCount);
    library.Take("proj_cs_get_axis_info", proj.CsGetAxisInfo);
    library.Take("proj_crs_get_geodetic_crs", proj.CrsGetGeodeticCrs);
    library.Take("proj_as_wkt", proj.AsWkt);
    library.Take("proj_trans_generic", proj.TransGeneric);
    library.Take("proj_get_crs_info_list_from_database", proj.GetCrsInfoListFromDatabase);
    library.Take("proj_crs_info_list_destroy", proj.CrsInfoListDestroy);
    return proj;
}

} // namespace ProjLibraryDetail

const TProjLibrary& ProjLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TProjLibrary proj = ProjLibraryDetail::Open();
    return proj;
}
