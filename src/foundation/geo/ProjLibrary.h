#pragma once

// PROJ's functions, taken from the library when the first coordinate system is asked for: the
// start-up never needs them, and PROJ brings its network and TLS libraries, megabytes of memory
// that a program without coordinate work would hold for nothing.

#include <proj.h>

struct TProjLibrary
{
    decltype(&proj_context_create) ContextCreate;
    decltype(&proj_context_destroy) ContextDestroy;
    decltype(&proj_log_level) LogLevel;
    decltype(&proj_create_from_database) CreateFromDatabase;
    decltype(&proj_create_crs_to_crs_from_pj) CreateCrsToCrsFromPj;
    decltype(&proj_normalize_for_visualization) NormalizeForVisualization;
    decltype(&proj_destroy) Destroy;
    decltype(&proj_get_name) GetName;
    decltype(&proj_get_area_of_use) GetAreaOfUse;
    decltype(&proj_trans_bounds) TransBounds;
    decltype(&proj_trans) Trans;
    decltype(&proj_coord) Coord;
    decltype(&proj_errno) Errno;
    decltype(&proj_errno_reset) ErrnoReset;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TProjLibrary& ProjLibrary();
