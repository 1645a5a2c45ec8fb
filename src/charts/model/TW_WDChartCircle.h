#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QPoint>

#include <cstdint>
#include <optional>
#include <vector>

class TWO_DeviceContext;
class TWO_System;
class TWClass_DrawWDChart;
class TWClass_GrfExpGroup;
class TWClass_WDChartSeries;
struct TWL_DrawOptions;
class TWClass_AngleParam;
class TWClass_GrainConfCurveAreas;
class TWClass_SignOutLine;
class TWClass_ValueAxisParams;
class TWClass_WDChartAxis;
class TWClass_WDChartParameter;
class TWClass_WDChartTemplate;

// The radius axis of a circle chart: its parameter and its value-axis settings.
class TWClass_WDChartAxisCircle : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartAxisCircle)

    enum : uint8_t
    {
        PropChartParameter = 1,
        PropAxisParams = 2,
    };

    void InitProperties() override;
    // A new axis is set up for charts.
    void CheckPropertyValues() override;
    // "Radius".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 6; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The graphic element that owns the chart.
    TW_Borlex* GetFrameInfoHandler() override;

    TWClass_WDChartParameter* ChartParameter() const;
    TWClass_ValueAxisParams* AxisParams() const;

private:
    bool FNewAxisParams = false;
};

// One ring of a circle chart: its radius (1 is the outer circle) and the value it stands for.
struct TCircleRing
{
    double Radius = 0.0;
    double Value = 0.0;
};

// A circle chart: points placed by a radius value and an angle, on rings and spokes.
class TWClass_WDChartCircle : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartCircle)

    enum : uint8_t
    {
        PropWDChartAxisCircle = 1,
        PropAngleParam = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Circle diagramm".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 433; }

    TWClass_WDChartAxisCircle* RadiusAxis() const;
    TWClass_AngleParam* AngleParam() const;
    // The simple segment count of the angle parameter; 0 without one.
    int32_t AngleSegmentCount() const;

    // The outer ends of the spokes: (0, 1) turned by 360 / n degrees for each of the n segments.
    void CalcSegmentPoints();
    const std::vector<TSpacePoint>& SegmentPoints() const { return FSegmentPoints; }
    // The layout's contour as the outer circle (radius 1 around the origin of the chart's world)
    // and, with the main-division line, a spoke from the origin to the end of every segment.
    void DrawCircleTemplate(TWO_DeviceContext& dc, const TWClass_WDChartTemplate& chartTemplate,
                            const TWO_System& chartWorld);
    // The radius axis' end and start value at the top and the middle, its rings with their values,
    // the spokes, then every series: its points with their symbols and labels, connected where
    // the series asks for it. Texts and lines go into the export group when one is given.
    void IntDrawCircleChart(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                            const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt,
                            TWClass_DrawWDChart& element, const TWClass_WDChartTemplate& chartTemplate,
                            const TWClass_WDChartSeries& series);
    // Calculates the radius axis, then its rings from the outermost inwards.
    std::vector<TCircleRing> CircleRings() const;
    // The device point of a normalised record (x, y) for the centre and the device radius of the
    // outer circle; none when x lies outside -1..1.
    static std::optional<QPoint> DevicePoint(double x, double y, int32_t centreX, int32_t centreY, int32_t radius);
    // Clears the list, then the prefixes of the radius formula and of the angle formula.
    void GetUsedDatTypes(QStringList& list) const;

private:
    std::vector<TSpacePoint> FSegmentPoints;
};

// A grain-size chart: distribution curves on a logarithmic grain axis, with curve areas.
class TWClass_WDChartGrain : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartGrain)

    enum : uint8_t
    {
        PropXAxis = 1,
        PropYAxis = 2,
        PropSignOutLine = 3,
        PropDrawCurveArea = 4,
        PropCurveArea = 5,
        PropDrawSum = 6,
    };

    void InitProperties() override;
    // A new chart: grain sizes logarithmic from 0.001 to 100, passing 0 to 100 %, the curve area
    // filled in one light colour.
    void CheckPropertyValues() override;
    // "Particle size distribution".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 307; }

    TWClass_WDChartAxis* XAxis() const;
    TWClass_WDChartAxis* YAxis() const;
    TWClass_SignOutLine* SignOutLine() const;
    uint8_t DrawCurveArea() const { return GetPVByte(PropDrawCurveArea); }
    TWClass_GrainConfCurveAreas* CurveArea() const;
    bool DrawSum() const { return GetPVBoolean(PropDrawSum); }
    void SetDrawSum(bool value) { SetPVBoolean(PropDrawSum, value); }

    static constexpr uint32_t CurveAreaColor = 16777167;

private:
    bool FWasInitialized = false;
};
