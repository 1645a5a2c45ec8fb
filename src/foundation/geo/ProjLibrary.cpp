#include "foundation/geo/ProjLibrary.h"

#include "foundation/util/Ext_SharedLibrary.h"

namespace ProjLibraryDetail {

TProjLibrary Open()
{
    constexpr const char* name = BORLEX_PROJ_LIBRARY_NAME;
    void* library = Ext_OpenSharedLibrary(name);
    TProjLibrary proj{};
    const auto take = [library, name](const char* function, auto& pointer) {
        Ext_TakeSharedLibraryFunction(library, name, function, pointer);
    };
    take("proj_context_create", proj.ContextCreate);
    take("proj_context_destroy", proj.ContextDestroy);
    take("proj_log_level", proj.LogLevel);
    take("proj_create_from_database", proj.CreateFromDatabase);
    take("proj_create_crs_to_crs_from_pj", proj.CreateCrsToCrsFromPj);
    take("proj_normalize_for_visualization", proj.NormalizeForVisualization);
    take("proj_destroy", proj.Destroy);
    take("proj_get_name", proj.GetName);
    take("proj_get_area_of_use", proj.GetAreaOfUse);
    take("proj_trans_bounds", proj.TransBounds);
    take("proj_trans", proj.Trans);
    take("proj_coord", proj.Coord);
    take("proj_errno", proj.Errno);
    take("proj_errno_reset", proj.ErrnoReset);
    return proj;
}

} // namespace ProjLibraryDetail

const TProjLibrary& ProjLibrary()
{
    // Opened once for every thread; after a failure the next call tries again and raises again.
    static const TProjLibrary proj = ProjLibraryDetail::Open();
    return proj;
}
