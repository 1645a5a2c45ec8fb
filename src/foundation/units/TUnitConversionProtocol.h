#pragma once

#include <QString>

#include <cstdint>

enum class TUnitConversionResult : uint8_t
{
    Success,
    FailedParsing,
    FailedConverting,
    InternalError,
};

// Why a unit expression did not parse or a pair of units did not convert.
struct TUnitConversionProtocol
{
    QString Reason;
    TUnitConversionResult Code = TUnitConversionResult::Success;
    // The text that failed to parse; for an expansion that went too deep, the unit symbol.
    QString Term;
    // 1-based position in Term where parsing failed; 0 when there is none.
    int32_t PositionHint = 0;

    void Clear() { *this = TUnitConversionProtocol(); }
};
