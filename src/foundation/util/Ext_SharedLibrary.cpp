/*
 * Wraps the system's dynamic loader so that a failed open or lookup raises an error with the
 * loader's message instead of returning null.
 */
#include "foundation/util/Ext_SharedLibrary.h"

#include "foundation/errors/EBorlexError.h"

#include <QString>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace ExtSharedLibraryDetail {

// The library (and the function), then the loader's message.
[[noreturn]] void RaiseLoaderError(const QString& what)
{
    // Reading the message also clears it, so it is fetched once, before anything else.
    const char* message = ::dlerror();
    throw EBorlexError::CreateStr(what + u": "_s + (message ? QString::fromLocal8Bit(message) : QString()));
}

} // namespace ExtSharedLibraryDetail

void* Ext_OpenSharedLibrary(const char* fileName)
{
    // All undefined functions are resolved now, so an incomplete library fails here and not in a
    // later call.
    void* library = ::dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        ExtSharedLibraryDetail::RaiseLoaderError(QString::fromLocal8Bit(fileName));
    return library;
}

void* Ext_SharedLibraryFunction(void* library, const char* fileName, const char* functionName)
{
    void* function = ::dlsym(library, functionName);
    if (!function)
        ExtSharedLibraryDetail::RaiseLoaderError(QString::fromLocal8Bit(fileName) + u": "_s +
                                                 QString::fromLocal8Bit(functionName));
    return function;
}
