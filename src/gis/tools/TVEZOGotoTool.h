#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <limits>

// The go-to of the map window: a typed point, in the map's coordinate system or in another one
// given by its EPSG code, becomes the centre of the view. The mode, the last point typed in
// another system and its code are the user's (per-user registry below "ChildWindows\VEZO").
class TVEZOGotoTool
{
public:
    enum TMode : uint8_t
    {
        UseMapCS = 0,
        UseOtherCS = 1,
    };

    // The stored settings; a last X or Y that is no number reads 0.
    void ReadSettings();
    // The mode; in "other coordinate system" also the point (in the user's number format) and the
    // code.
    void WriteSettings() const;

    // The result point of the typed point: the point itself in the map's system, else the point
    // converted from the system Epsg into the map's. An unknown code raises 10291; the result stays
    // as it was.
    QPointF Go(int32_t mapEPSG, double x, double y);

    TMode Mode = UseMapCS;
    double LastX = 0;
    double LastY = 0;
    // The code of the other system.
    int32_t Epsg = 0;
    // Not a number until the first go-to.
    double ResultX = std::numeric_limits<double>::quiet_NaN();
    double ResultY = std::numeric_limits<double>::quiet_NaN();
    bool HasResult() const { return ResultX == ResultX && ResultY == ResultY; }
};
