#pragma once

#include <QFlags>

#include <cstdint>

// How table lists are built (AddTableNames). Set bit = ordinal.
enum class TLTO_BuildTableListOption : uint32_t
{
    lbtlo_excludeUnvisible = 1u << 0,
    lbtlo_addImageIndex = 1u << 1,
    lbtlo_onlyCalculatedTables = 1u << 2,
    lbtlo_localizeIPName = 1u << 3,
    lbtlo_localizeUIName = 1u << 4,
    lbtlo_UGL_AddDescriptionTypes = 1u << 5,
};
Q_DECLARE_FLAGS(TLTO_BuildTableListOptions, TLTO_BuildTableListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLTO_BuildTableListOptions)
