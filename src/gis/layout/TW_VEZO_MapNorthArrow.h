#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QPointF>

// Where the map of a layout turns about.
enum TRotationPointType : uint8_t
{
    rpt_CurrentViewCenter,
    rpt_UserPoint,
};

// The north arrow of a map in a layout (layout units of 0.1 mm from the picture element's
// corner) and the angle in degrees the map is turned by (the arrow with it).
class TWClass_VEZO_MapNorthArrow : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapNorthArrow)

    enum : uint8_t
    {
        PropDrawNorthArrow = 1,
        PropX1 = 2,
        PropY1 = 3,
        PropWidth = 4,
        PropHeight = 5,
        PropAngle = 6,
        PropRotationType = 7,
        PropUserRotationPointX = 8,
        PropUserRotationPointY = 9,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 494; }

    bool DrawNorthArrow() const { return GetPVBoolean(PropDrawNorthArrow); }
    void SetDrawNorthArrow(bool draw) { SetPVBoolean(PropDrawNorthArrow, draw); }
    int16_t X1() const { return GetPVInt16(PropX1); }
    int16_t Y1() const { return GetPVInt16(PropY1); }
    int16_t Width() const { return GetPVInt16(PropWidth); }
    int16_t Height() const { return GetPVInt16(PropHeight); }
    int32_t Angle() const { return GetPVInt32(PropAngle); }
    void SetAngle(int32_t angle) { SetPVInt32(PropAngle, angle); }
    TRotationPointType RotationType() const { return static_cast<TRotationPointType>(GetPVByte(PropRotationType)); }
    void SetRotationType(TRotationPointType type) { SetPVByte(PropRotationType, type); }
    double UserRotationPointX() const { return GetPVReal(PropUserRotationPointX); }
    double UserRotationPointY() const { return GetPVReal(PropUserRotationPointY); }
    void SetUserRotationPoint(double x, double y)
    {
        SetPVReal(PropUserRotationPointX, x);
        SetPVReal(PropUserRotationPointY, y);
    }
    // The centre of the extent, or the user's point.
    QPointF GetRotationPoint(double xMin, double yMin, double xMax, double yMax) const;
};
