#pragma once

#include "foundation/model/TW_Borlex.h"

// How page coordinates map to world (map or site) coordinates: a reference point on the page and
// in the world, the world units per page unit and the directions. With the defaults one world
// unit is one centimetre of paper.
class TWClass_ProjectionParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ProjectionParams)

    enum : uint8_t
    {
        PropPaperPosX = 1,
        PropPaperPosY = 2,
        PropWorldPosX = 3,
        PropWorldPosY = 4,
        PropScaleX = 5,
        PropScaleY = 6,
        PropXDirectionRight = 7,
        PropYDirectionDown = 8,
        PropUseProjection = 9,
    };

    void InitProperties() override;

    int32_t PaperPosX() const { return GetPVInt32(PropPaperPosX); }
    void SetPaperPosX(int32_t value) { SetPVInt32(PropPaperPosX, value); }
    int32_t PaperPosY() const { return GetPVInt32(PropPaperPosY); }
    void SetPaperPosY(int32_t value) { SetPVInt32(PropPaperPosY, value); }
    double WorldPosX() const { return GetPVReal(PropWorldPosX); }
    void SetWorldPosX(double value) { SetPVReal(PropWorldPosX, value); }
    double WorldPosY() const { return GetPVReal(PropWorldPosY); }
    void SetWorldPosY(double value) { SetPVReal(PropWorldPosY, value); }
    double ScaleX() const { return GetPVReal(PropScaleX); }
    void SetScaleX(double value) { SetPVReal(PropScaleX, value); }
    double ScaleY() const { return GetPVReal(PropScaleY); }
    void SetScaleY(double value) { SetPVReal(PropScaleY, value); }
    bool XDirectionRight() const { return GetPVBoolean(PropXDirectionRight); }
    void SetXDirectionRight(bool value) { SetPVBoolean(PropXDirectionRight, value); }
    bool YDirectionDown() const { return GetPVBoolean(PropYDirectionDown); }
    void SetYDirectionDown(bool value) { SetPVBoolean(PropYDirectionDown, value); }
    bool UseProjection() const { return GetPVBoolean(PropUseProjection); }
    void SetUseProjection(bool value) { SetPVBoolean(PropUseProjection, value); }

    // Both scales are finite and not 0, so that world coordinates can be turned back into page
    // coordinates.
    bool ProjectionValid() const;
};
