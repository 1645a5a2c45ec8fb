/*
 * Backs GeosThreadContext with one non-copyable thread-local object, so FinishR runs once for each
 * handle InitR made; geometries must be destroyed before their thread's context goes.
 */
#include "foundation/geo/GeosHandles.h"

namespace GeosHandlesDetail {

struct TThreadContext
{
    TThreadContext() : Handle(GeosLibrary().InitR())
    {
        GeosLibrary().SetNoticeHandler(Handle, nullptr);
        GeosLibrary().SetErrorHandler(Handle, nullptr);
    }
    ~TThreadContext() { GeosLibrary().FinishR(Handle); }
    TThreadContext(const TThreadContext&) = delete;
    TThreadContext& operator=(const TThreadContext&) = delete;

    GEOSContextHandle_t Handle;
};

} // namespace GeosHandlesDetail

GEOSContextHandle_t GeosThreadContext()
{
    thread_local const GeosHandlesDetail::TThreadContext context;
    return context.Handle;
}
