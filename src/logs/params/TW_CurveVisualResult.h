#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqSymbol;
class TWClass_SignOutLine;

// Which side of a result curve's band is drawn.
enum TLevelType : uint8_t
{
    tlt_LowBand = 0,
    tlt_HighBand = 1,
    tlt_BothBand = 2,
};

// The kind of result a result curve shows around its series.
enum TCalculationMode : uint8_t
{
    clm_ConfidenceTolmbund = 0,
    clm_ConfidenceBand = 1,
    clm_PredictionBand = 2,
    clm_ToleranceBand = 3,
};

// One result curve of a time-line chart: the confidence or prediction band around a regression,
// or the tolerance bound of a generated series, with its name, level, the side drawn and whether
// its line, its symbols and its legend entry are shown. The regression or generator that owns the
// curve decides which kinds it offers.
class TWClass_CurveVisualResult : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CurveVisualResult)

    enum : uint8_t
    {
        PropShowLine = 1,
        PropShowSymbol = 2,
        PropCurveLine = 3,
        PropCurveSymbol = 4,
        PropShowInLegend = 5,
        PropLevelValue = 6,
        PropLevelType = 7,
        PropDisplayName = 8,
        PropCalculationMode = 10,
    };

    // The class numbers of the owners that decide the offered kinds.
    static constexpr uint16_t RegressionClassNumber = 1127;
    static constexpr uint16_t GeneratorClassNumber = 1357;

    void InitProperties() override;
    // The curve's name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 65; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The line's node while the line is shown, the symbol's while symbols are.
    void TreeViewUI_CreateChildNodes() override;

    bool ShowLine() const { return GetPVBoolean(PropShowLine); }
    void SetShowLine(bool value) { SetPVBoolean(PropShowLine, value); }
    bool ShowSymbol() const { return GetPVBoolean(PropShowSymbol); }
    void SetShowSymbol(bool value) { SetPVBoolean(PropShowSymbol, value); }
    TWClass_SignOutLine* CurveLine() const;
    TWClass_DataSeqSymbol* CurveSymbol() const;
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
    double LevelValue() const { return GetPVReal(PropLevelValue); }
    void SetLevelValue(double value) { SetPVReal(PropLevelValue, value); }
    TLevelType LevelType() const { return static_cast<TLevelType>(GetPVByte(PropLevelType)); }
    void SetLevelType(TLevelType value) { SetPVByte(PropLevelType, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    TCalculationMode CalculationMode() const
    {
        return static_cast<TCalculationMode>(GetPVByte(PropCalculationMode));
    }
    void SetCalculationMode(TCalculationMode value) { SetPVByte(PropCalculationMode, value); }

    // The class number of the regression or generator the curve lies below; 0 below neither.
    uint16_t OwnerClassNumber() const;
};
