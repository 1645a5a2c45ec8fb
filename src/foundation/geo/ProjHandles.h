#pragma once

// The one door to PROJ: deleters of its handles and the context of the calling thread. Only the
// coordinate-system services include it.

#include "foundation/geo/ProjLibrary.h"

#include <memory>

struct TProjDeleter
{
    void operator()(PJ* handle) const { ProjLibrary().Destroy(handle); }
};
using TProjPtr = std::unique_ptr<PJ, TProjDeleter>;

// The PROJ context of the calling thread, made on first use and freed when the thread ends; PROJ
// logs nothing through it (failures come back as results).
PJ_CONTEXT* ProjThreadContext();
