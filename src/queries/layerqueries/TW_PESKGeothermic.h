#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_IDList;
class TWClass_StringList;

// The settings of a geothermal site query: where the boreholes are searched (object-type table,
// coordinate fields, the site, an extra condition), the search distances, the bottom depths of the
// intervals, the legend, shape and terrain-model files the evaluation may use, and the coordinate
// systems of input and output. Made for one run from name=value parameters, never stored.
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
        PropSourceEPSG = 16,
        PropDestEPSG = 17,
    };

    void InitProperties() override;

    // Fills the settings from name=value lines keyed by the property names: texts as they are,
    // the site coordinates as numbers ("," read as decimal point, anything else 0), the distances
    // as a comma-separated id list sorted ascending (an entry that is no id raises the conversion
    // error) with 2000 when it is empty, the legend ids and the site-plan flag only when they are
    // integers (the flag is set for 1).
    void InitParameters(const TWClass_StringList& parameters);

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
    // The search distances in ascending order.
    TWClass_IDList* CalculationDistances() const;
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
    int32_t SourceEPSG() const { return GetPVInt32(PropSourceEPSG); }
    void SetSourceEPSG(int32_t value) { SetPVInt32(PropSourceEPSG, value); }
    int32_t DestEPSG() const { return GetPVInt32(PropDestEPSG); }
    void SetDestEPSG(int32_t value) { SetPVInt32(PropDestEPSG, value); }

    // The last, largest, search distance; 0 without any.
    double MaxDistance() const;
};
