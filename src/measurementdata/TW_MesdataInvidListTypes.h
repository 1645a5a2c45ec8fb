#pragma once

#include <QFlags>

#include <cstdint>

// What a load of measurement data for a list of INVIDs does beyond loading the named data types.
enum TInvIDList_LoadOption : uint8_t
{
    // The sub data types of the complex data types named are loaded with them.
    ivllo_LoadComplexSubDatTypes = 1u << 0,
    // A new loaded data type takes no record layout from its definition: the load sets it.
    ivllo_WithoutTableStructures = 1u << 1,
};
Q_DECLARE_FLAGS(TInvIDList_LoadOptions, TInvIDList_LoadOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TInvIDList_LoadOptions)

// How the records of different data types of one INVID are joined into summary rows: by the
// sample name (samples) or by the sample date (locations and well filters).
enum class TIDO_LinkType : uint8_t
{
    tidolt_smpname,
    tidolt_smpdate,
};
using enum TIDO_LinkType;

// How a time line is calculated.
enum TTimeLineCalculationOption : uint8_t
{
    // Empty numeric values enter the formula as 0.
    tlcop_NULLNumericToZero = 1u << 0,
    // The points are sorted by time at the end.
    tlcop_SortResultByTime = 1u << 1,
    // The sample id of each point goes to column 5.
    tlcop_AddSMPIDs = 1u << 2,
    // A row without a value still gives a point with its time.
    tlcop_AddNULLValuePoints = 1u << 3,
};
Q_DECLARE_FLAGS(TTimeLineCalculationOptions, TTimeLineCalculationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTimeLineCalculationOptions)

// Where the points of a data-sequence curve of a borehole log come from.
enum class TSV_DataSequenceSource : uint8_t
{
    dsqsource_DataSequence,
    dsqsource_Samples,
    dsqsource_Layers,
    dsqsource_GeneralData,
    dsqsource_MESSamples,
    dsqsource_MESObject,
    dsqsource_MESFilters,
    dsqsource_Query,
};
using enum TSV_DataSequenceSource;

// The INVID types of summary tables: the table type of the object table that carries the INVIDs.
namespace TIDO_INVIDType {
inline constexpr uint16_t Location = 1;
inline constexpr uint16_t Filters = 8;
inline constexpr uint16_t Samples = 9;
} // namespace TIDO_INVIDType
