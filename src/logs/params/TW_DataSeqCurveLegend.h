#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// Where a curve takes its colours from: the legend of a linked chart, or a data sequence of the
// object.
enum class TColorLegendType : uint8_t
{
    tclt_chart,
    tclt_serie,
};

// The colour legend of a curve or bars.
class TWClass_DataSeqCurveLegend : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqCurveLegend)

    enum : uint8_t
    {
        PropUseLegend = 1,
        PropChartName = 2,
        PropChartSerie = 3,
        PropColorLegendType = 4,
        PropDataSequenceParam = 5,
    };

    void InitProperties() override;
    TW_Borlex* GetFrameInfoHandler() override;

    bool UseLegend() const { return GetPVBoolean(PropUseLegend); }
    void SetUseLegend(bool value) { SetPVBoolean(PropUseLegend, value); }
    QString ChartName() const { return GetPVString(PropChartName); }
    void SetChartName(const QString& value) { SetPVString(PropChartName, value); }
    // 1-based legend entry of the chart.
    uint16_t ChartSerie() const { return GetPVWord16(PropChartSerie); }
    void SetChartSerie(uint16_t value) { SetPVWord16(PropChartSerie, value); }
    // A stored value outside the enumeration reads as the default.
    TColorLegendType ColorLegendType() const;
    void SetColorLegendType(TColorLegendType value)
    {
        SetPVByte(PropColorLegendType, static_cast<uint8_t>(value));
    }
    QString DataSequenceParam() const { return GetPVString(PropDataSequenceParam); }
    void SetDataSequenceParam(const QString& value) { SetPVString(PropDataSequenceParam, value); }
};
