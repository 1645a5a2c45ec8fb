#pragma once

#include <cstdint>

// Where in a field's code tree a searched code may stand.
enum class TSVQ_CodePosTree : uint8_t
{
    qcpt_egal = 0,
    // Only in the main level: no attribute node above it.
    qcpt_main = 1,
    // Only in the attributes of the main level: exactly one attribute node above it.
    qcpt_attr = 2,
};

// Whether a searched code may or must stand in a transition or an enumeration.
enum class TSVQ_CodePosMain : uint8_t
{
    qcpm_egal = 0,
    qcpm_allein = 1,
    qcpm_can = 2,
    qcpm_must = 3,
};

// Whether a searched code may or must carry attributes.
enum class TSVQ_CodePosAttr : uint8_t
{
    qcpa_egal = 0,
    qcpa_ohne = 1,
    qcpa_can = 2,
    qcpa_must = 3,
};

// The meaning of a list of partner or attribute codes: the only ones allowed, or the excluded ones.
enum class TSVQ_CodePosOnlyExcl : uint8_t
{
    qcp_only = 0,
    qcp_excl = 1,
};

// Which layers a layer classification examines.
enum class TSVQ_LayerSearch : uint8_t
{
    qls_egal = 0,
    qls_subonly = 1,
    qls_mainonly = 2,
};

// What a main layer's sub-layers have to be.
enum class TSVQ_LayerSub : uint8_t
{
    qsu_egal = 0,
    qsu_ohne = 1,
    qsu_can = 2,
    qsu_must = 3,
};

// The meaning of a list of sub-layer classifications: the only ones allowed, or the excluded ones.
enum class TSVQ_LayerSubOnlyExcl : uint8_t
{
    qsu_only = 0,
    qsu_excl = 1,
};

// Where a layer or a sequence lies against the groundwater level.
enum class TSVQ_GrundWasser : uint8_t
{
    qlw_egal = 0,
    // The lower boundary above the level.
    qlw_oben = 1,
    // The upper boundary below the level.
    qlw_unten = 2,
    // Across the level (sequences only).
    qlw_zwischen = 3,
};

// How a sequence lies in its depth interval.
enum class TSVQ_FolgenTiefe : uint8_t
{
    qlf_begin = 0,
    qlf_full = 1,
    qlf_end = 2,
};

// The kind of an operation of a layer query, wherever one is addressed by kind and id.
enum class TSVQ_Operation : uint8_t
{
    wlqo_class = 0,
    wlqo_general = 1,
    wlqo_abfolge = 2,
    wlqo_calculation = 3,
    wlqo_geothermic = 4,
};

// What a calculation's formula is evaluated over.
enum class TSVQ_CalcBasis : uint8_t
{
    qlc_layer = 0,
    qlc_paket = 1,
    qlc_geothermic = 2,
    qlc_MultiClassification = 3,
};

// Which calculations a list shows.
enum class TSVQ_CalculationBasis : uint8_t
{
    qlcb_all = 0,
    // Those not based on several classifications.
    qlcb_normal = 1,
    qlcb_MultiClassifications = 2,
};

// The outcome of evaluating an operation of a layer query for one object (the log's layer column
// keeps it to show the texts of a failure).
enum TSVQ_ClassError : uint8_t
{
    wlqce_OK = 0,
    // The query file is missing or damaged.
    wlqce_classfile = 1,
    // The operation is not in the query.
    wlqce_opid = 2,
    // The object is of another object type.
    wlqce_loctype = 3,
    // The layer table is empty.
    wlqce_tabs = 4,
    // A layer could not be evaluated.
    wlqce_calc = 5,
    // The display parameters are unusable.
    wlqce_params = 6,
};

// How result rows are written.
enum class TSVQ_CalculationOption : uint8_t
{
    // Rows without the project column.
    qlcop_Zubax = 1u << 0,
    // No rows for sub-layers.
    qlcop_WithoutSubLayers = 1u << 1,
};
using TSVQ_CalculationOptions = uint8_t;

