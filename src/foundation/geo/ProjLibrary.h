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
    // Systems from WKT (".PRJ" files), their kind, identifier and axes, arrays of points.
    decltype(&proj_create) Create;
    decltype(&proj_get_type) GetType;
    decltype(&proj_get_id_auth_name) GetIdAuthName;
    decltype(&proj_get_id_code) GetIdCode;
    decltype(&proj_crs_get_coordinate_system) CrsGetCoordinateSystem;
    decltype(&proj_cs_get_axis_count) CsGetAxisCount;
    decltype(&proj_cs_get_axis_info) CsGetAxisInfo;
    decltype(&proj_crs_get_geodetic_crs) CrsGetGeodeticCrs;
    decltype(&proj_as_wkt) AsWkt;
    decltype(&proj_trans_generic) TransGeneric;
    // The catalogue of the database's systems.
    decltype(&proj_get_crs_info_list_from_database) GetCrsInfoListFromDatabase;
    decltype(&proj_crs_info_list_destroy) CrsInfoListDestroy;
};

// The library, opened on the first call; raises an EBorlexError naming it when it cannot be opened.
const TProjLibrary& ProjLibrary();
