#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_DataSeqSymbol;
class TWClass_SignOutLine;
class TWClass_Table;
class TWClass_ValueAxisParams;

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
// curve decides which kinds it offers and the level and kind a new curve starts with. A
// calculation fills the band tables (field 0 the x or time, field 1 the band value); the events
// below the curve are checked against them.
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
        PropMesValueEvents = 9,
        PropCalculationMode = 10,
    };

    // The class numbers of the owners that decide the offered kinds.
    static constexpr uint16_t RegressionClassNumber = 1127;
    static constexpr uint16_t GeneratorClassNumber = 1357;
    // The events are the charts' class: declared by its number, as the logs do not know it.
    static constexpr uint16_t MesValueEventsClassNumber = 1139;

    TWClass_CurveVisualResult();
    ~TWClass_CurveVisualResult() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // A new level by the owner: 0.95 and the confidence interval below a regression, 1 and the
    // tolerance bound below a generator, else 0.95 and the confidence band.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The curve's name, "untitled" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 437; }
    int32_t ClassChangeMsg() const override { return 203; }
    // Sorted by level.
    TWVariant GetSortValue() const override;
    // The line's node while the line is shown, the symbol's while symbols are, the events below a
    // regression or a generator.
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

    TW_Borlex* MesValueEvents() const { return GetChildObject(PropMesValueEvents); }
    // Whether the events hold at least one event.
    bool HasMesValueEvents() const;

    // The class number of the regression or generator the curve lies below; 0 below neither.
    uint16_t OwnerClassNumber() const;

    bool ShowHighBand() const { return LevelType() == tlt_HighBand || LevelType() == tlt_BothBand; }
    bool ShowLowBand() const { return LevelType() == tlt_LowBand || LevelType() == tlt_BothBand; }
    // Created on first read while its side is shown; none otherwise.
    TWClass_Table* TABLE_HighBand();
    TWClass_Table* TABLE_LowBand();
    // Whether the table exists, without making it.
    bool HasHighBandTable() const { return FHighBandPics != nullptr; }
    bool HasLowBandTable() const { return FLowBandPics != nullptr; }
    // Empties both band tables where they exist.
    void ClearDisplay();

private:
    std::unique_ptr<TWClass_Table> FHighBandPics;
    std::unique_ptr<TWClass_Table> FLowBandPics;
    bool FLevelCreated = false;
};

// The bands around one fitted curve, sorted by level.
class TWClass_CurveVisualResults : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CurveVisualResults)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Limit bands".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 421; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_CurveVisualResult* Result(qsizetype index) const;
    // Field 1 of every shown side's band into fractions of the value axis.
    void NormiereDisplayYResults(TWClass_ValueAxisParams& yAxis);
    // Every shown side's x becomes (x - startValue) / axisScale.
    void NormiereDisplayXResults(double startValue, double axisScale);
    void ClearDisplays();
};
