#pragma once

// The one door to PROJ: owning handles of its C objects and one context per thread.

#include <proj.h>

#include <memory>

struct TProjContextDeleter
{
    void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
struct TProjDeleter
{
    void operator()(PJ* object) const { proj_destroy(object); }
};

using proj_context_unique_ptr = std::unique_ptr<PJ_CONTEXT, TProjContextDeleter>;
using proj_unique_ptr = std::unique_ptr<PJ, TProjDeleter>;

// The PROJ context of the calling thread (PROJ objects must not cross threads).
inline PJ_CONTEXT* ProjThreadContext()
{
    thread_local const proj_context_unique_ptr context = [] {
        proj_context_unique_ptr created(proj_context_create());
        // Failures are answered to the caller; PROJ need not print them.
        proj_log_level(created.get(), PJ_LOG_NONE);
        return created;
    }();
    return context.get();
}
