#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QList>
#include <QString>

#include <vector>

class TWClass_StringList;

// The parameters of a geothermal log at a point: where the boreholes are searched (object-type
// table, coordinate fields, the point, an extra condition), the distance classes, the bottom depths
// of the intervals, and the legend, shape and terrain-model files the evaluation may use.
class TWClass_PESKGeothermic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PESKGeothermic)

    enum : uint8_t
    {
        PropSearchTable = 1,
        PropSearchXField = 2,
        PropSearchYField = 3,
        PropSearchX = 4,
        PropSearchY = 5,
        PropSearchCondition = 6,
        PropCalculationDistances = 7,
        PropDepthIntervals = 8,
        PropLegendFile = 9,
        PropWLFLegendID = 10,
        PropDISLegendID = 11,
        PropCreateSitePlan = 12,
        PropGeolPosShape = 13,
        PropGeolPosField = 14,
        PropDGMFile = 15,
    };

    void InitProperties() override;

    QString SearchTable() const { return GetPVString(PropSearchTable); }
    void SetSearchTable(const QString& value) { SetPVString(PropSearchTable, value); }
    QString SearchXField() const { return GetPVString(PropSearchXField); }
    void SetSearchXField(const QString& value) { SetPVString(PropSearchXField, value); }
    QString SearchYField() const { return GetPVString(PropSearchYField); }
    void SetSearchYField(const QString& value) { SetPVString(PropSearchYField, value); }
    double SearchX() const { return GetPVReal(PropSearchX); }
    void SetSearchX(double value) { SetPVReal(PropSearchX, value); }
    double SearchY() const { return GetPVReal(PropSearchY); }
    void SetSearchY(double value) { SetPVReal(PropSearchY, value); }
    QString SearchCondition() const { return GetPVString(PropSearchCondition); }
    void SetSearchCondition(const QString& value) { SetPVString(PropSearchCondition, value); }
    // Ascending distances; a new parameter set has the one entry 2000.
    TWClass_StringList* CalculationDistances() const;
    QList<double> CalculationDistanceValues() const;
    // Comma-separated bottom depths of the intervals.
    QString DepthIntervals() const { return GetPVString(PropDepthIntervals); }
    void SetDepthIntervals(const QString& value) { SetPVString(PropDepthIntervals, value); }
    QString LegendFile() const { return GetPVString(PropLegendFile); }
    int32_t WLFLegendID() const { return GetPVInt32(PropWLFLegendID); }
    int32_t DISLegendID() const { return GetPVInt32(PropDISLegendID); }
    bool CreateSitePlan() const { return GetPVBoolean(PropCreateSitePlan); }
    QString GeolPosShape() const { return GetPVString(PropGeolPosShape); }
    QString GeolPosField() const { return GetPVString(PropGeolPosField); }
    QString DGMFile() const { return GetPVString(PropDGMFile); }

    // The last calculation distance; 0 without any.
    double MaxDistance() const;
    // 1 + the number of leading calculation distances the distance exceeds.
    int32_t DistanceClass(double distance) const;
};

// One depth interval below the point: the conductivity sums of the layers that cover it and the
// range they cover (empty while MinDepth > HG or MaxDepth < LG).
struct TGeothermicIntervall
{
    double HG = 0.0;
    double LG = 0.0;
    double SummeEntzug = 0.0;
    double SummeMaecht = 0.0;
    double MinDepth = 0.0;
    double MaxDepth = 0.0;
    int32_t ObjectCount = 0;
    int32_t MaxDistance = 0;
    bool HasErrors = false;

    bool Complete() const { return MinDepth <= HG && MaxDepth >= LG; }
};

// One layer of a borehole: its bottom below the borehole's top and its thermal conductivity.
struct TGeothermicLayer
{
    double Depth = 0.0;
    double WLQWLF = 0.0;
};

// The layer evaluation of the geothermal log in interval mode: the intervals of the depth list,
// whether a borehole can still help, and the layers of a borehole added to the open intervals.
class TWClass_LogLayerQueryGeothermic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogLayerQueryGeothermic)

    // The intervals from the comma-separated bottom depths: each from the previous bottom (0 for
    // the first); a bottom not below the previous one, or no number, is skipped.
    void PrepareIntervals(const QString& depthIntervals);
    const std::vector<TGeothermicIntervall>& Intervals() const { return FIntervals; }
    std::vector<TGeothermicIntervall>& Intervals() { return FIntervals; }
    // Some interval's uncovered upper part [HG, MinDepth] or lower part [MaxDepth, LG] overlaps
    // [from, to].
    bool IsHelpFullObject(double from, double to) const;
    // Adds the layers (offset o: the point's elevation minus the borehole's) to every interval that
    // is not complete; true when an interval used the borehole, whose distance class it then
    // counts.
    bool AddObjectLayers(const std::vector<TGeothermicLayer>& layers, double offset, int32_t distanceClass);

private:
    std::vector<TGeothermicIntervall> FIntervals;
};
