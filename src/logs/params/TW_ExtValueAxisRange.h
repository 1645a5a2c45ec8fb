#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How a macro value limits a value axis: as the limit itself, as a bound of the limit found from
// the data, or not at all.
enum class TRangeDataType : uint8_t
{
    trdt_MacroAbsolut,
    trdt_MacroMax,
    trdt_Difference,
};

// Extends a value axis by a minimum span and by limits computed from macros of one serie.
class TWClass_ExtValueAxisRange : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ExtValueAxisRange)

    enum : uint8_t
    {
        PropUseMinRange = 1,
        PropMinRange = 2,
        PropRangeData = 3,
        PropRangeDataSerie = 4,
        PropUpperRangeDataType = 5,
        PropLowerRangeDataType = 6,
        PropUpperRangeMacro = 7,
        PropLowerRangeMacro = 8,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // "Range options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 309; }
    // The graphics window lets the element recalculate its parameter axes.
    int32_t ClassChangeMsg() const override { return 213; }
    TW_Borlex* GetFrameInfoHandler() override;

    bool UseMinRange() const { return GetPVBoolean(PropUseMinRange); }
    void SetUseMinRange(bool value) { SetPVBoolean(PropUseMinRange, value); }
    double MinRange() const { return GetPVReal(PropMinRange); }
    void SetMinRange(double value) { SetPVReal(PropMinRange, value); }
    bool RangeData() const { return GetPVBoolean(PropRangeData); }
    void SetRangeData(bool value) { SetPVBoolean(PropRangeData, value); }
    // The serie (by its position) whose data evaluate the macros.
    int16_t RangeDataSerie() const { return GetPVInt16(PropRangeDataSerie); }
    void SetRangeDataSerie(int16_t value) { SetPVInt16(PropRangeDataSerie, value); }
    // A stored value outside the enumeration reads as the default.
    TRangeDataType UpperRangeDataType() const { return RangeDataType(PropUpperRangeDataType); }
    void SetUpperRangeDataType(TRangeDataType value);
    TRangeDataType LowerRangeDataType() const { return RangeDataType(PropLowerRangeDataType); }
    void SetLowerRangeDataType(TRangeDataType value);
    QString UpperRangeMacro() const { return GetPVString(PropUpperRangeMacro); }
    void SetUpperRangeMacro(const QString& value) { SetPVString(PropUpperRangeMacro, value); }
    QString LowerRangeMacro() const { return GetPVString(PropLowerRangeMacro); }
    void SetLowerRangeMacro(const QString& value) { SetPVString(PropLowerRangeMacro, value); }

    // The values of the last evaluation of the macros (the OK flags tell whether a macro gave a
    // number); never stored.
    void ResetRangeValues();
    double UpperRange = 0.0;
    double LowerRange = 0.0;
    bool UpperRangeOK = false;
    bool LowerRangeOK = false;

private:
    TRangeDataType RangeDataType(uint8_t ident) const;
};
