#pragma once

class TWClass_PolyPoints;

// What the pages of free design elements (texts, symbols, polylines) ask of the element that
// places them: designs stand at relative positions of its chart area (0 to 1) or, where it has
// design axes, at values of those axes. The chart element implements it; the pages find it above
// the edited object.
class IChartDesignAxes
{
public:
    virtual ~IChartDesignAxes() = default;

    // Designs may be placed by axis values (the element has an X design axis).
    virtual bool AllowAbsoluteDesigns() const = 0;
    // The element has a Y design axis (also where it has no X one).
    virtual bool HasDesignYAxis() const = 0;
    // Axis value to relative position and back; 0 without the axis.
    virtual double GetDesignPolyPointNormX(double value) const = 0;
    virtual double GetDesignPolyPointNormY(double value) const = 0;
    virtual double GetDesignPolyPointX(double position) const = 0;
    virtual double GetDesignPolyPointY(double position) const = 0;
    // Every point from axis values to relative positions, and back.
    virtual void NormierePolyPoints(TWClass_PolyPoints& points) const = 0;
    virtual void ReNormierePolyPoints(TWClass_PolyPoints& points) const = 0;
};
