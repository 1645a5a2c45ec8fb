#pragma once

#include <QFlags>

#include <cstdint>

// How a table or data-source chooser finds the current entry in its selection list.
enum class TSelectTableOption : uint32_t
{
    tselt_ByName = 1u << 0, // by the whole caption instead of the bracketed descriptor
};
Q_DECLARE_FLAGS(TSelectTableOptions, TSelectTableOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSelectTableOptions)
