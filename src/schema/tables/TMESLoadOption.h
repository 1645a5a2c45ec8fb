#pragma once

#include <QFlags>

#include <cstdint>

// Options of loading measurement data, as bits of an option set.
enum TMESLoadOption : uint32_t
{
    // Read the value extensions as well.
    mlopt_LoadExtMesVal = 1u << 0,
    // The ids are sample numbers, not investigation identifiers.
    mlopt_LoadSMPIds = 1u << 1,
    // Values below the detection limit are written as negative numbers.
    mlopt_InterpreteNumeric = 1u << 2,
    mlopt_SortByDepth = 1u << 3,
    mlopt_GetStatParams = 1u << 4,
    mlopt_CountTimeRange = 1u << 5,
    mlopt_LoadTimeInterval = 1u << 6,
    mlopt_IntervalChanged = 1u << 7,
};
Q_DECLARE_FLAGS(TMESLoadOptions, TMESLoadOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMESLoadOptions)
