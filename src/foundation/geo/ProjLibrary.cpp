#include "foundation/geo/ProjLibrary.h"

#include "foundation/errors/EBorlexError.h"

#include <QString>

#include <dlfcn.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace ProjLibraryDetail {

template <typename TFunction> bool Take(void* library, const char* name, TFunction& function)
{
    function = reinterpret_cast<TFunction>(::dlsym(library, name));
    return function != nullptr;
}

// The functions, or none with the loader's message.
std::optional<TProjLibrary> Open(QString& message)
{
    void* library = ::dlopen(BORLEX_PROJ_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        message = QString::fromLocal8Bit(::dlerror());
        return std::nullopt;
    }
    TProjLibrary proj{};
    const bool complete =
        Take(library, "proj_context_create", proj.ContextCreate) &&
        Take(library, "proj_context_destroy", proj.ContextDestroy) &&
        Take(library, "proj_log_level", proj.LogLevel) &&
        Take(library, "proj_create_from_database", proj.CreateFromDatabase) &&
        Take(library, "proj_create_crs_to_crs_from_pj", proj.CreateCrsToCrsFromPj) &&
        Take(library, "proj_normalize_for_visualization", proj.NormalizeForVisualization) &&
        Take(library, "proj_destroy", proj.Destroy) && Take(library, "proj_get_name", proj.GetName) &&
        Take(library, "proj_get_area_of_use", proj.GetAreaOfUse) &&
        Take(library, "proj_trans_bounds", proj.TransBounds) && Take(library, "proj_trans", proj.Trans) &&
        Take(library, "proj_coord", proj.Coord) && Take(library, "proj_errno", proj.Errno) &&
        Take(library, "proj_errno_reset", proj.ErrnoReset);
    if (!complete) {
        message = QString::fromLocal8Bit(::dlerror());
        // The library stays loaded: a process opens it once.
        return std::nullopt;
    }
    return proj;
}

} // namespace ProjLibraryDetail

const TProjLibrary& ProjLibrary()
{
    // Opened once for every thread; a failure is told on every call.
    static QString message;
    static const std::optional<TProjLibrary> proj = ProjLibraryDetail::Open(message);
    if (!proj)
        throw EBorlexError::CreateStr(QString::fromUtf8(BORLEX_PROJ_LIBRARY_NAME) + u": "_s + message);
    return *proj;
}
