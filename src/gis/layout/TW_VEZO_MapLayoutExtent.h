#pragma once

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_Borlex.h"

class TADC_VEZOMapInfo;

// Which part of a map a layout shows (map units): a fixed user extent, or a user centre extent
// that follows the object's coordinates and a scale, or the map's print extent; and how the
// shown limits are rounded.
class TWClass_VEZO_MapLayoutExtent : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapLayoutExtent)

    enum : uint8_t
    {
        PropUserXMin = 1,
        PropUserYMin = 2,
        PropUserXMax = 3,
        PropUserYMax = 4,
        PropUseUserExtent = 5,
        PropRoundMapLimits = 6,
        PropRoundStep = 7,
        PropKeepScale = 8,
        PropUseUserCenter = 9,
        PropCenterXMin = 10,
        PropCenterYMin = 11,
        PropCenterXMax = 12,
        PropCenterYMax = 13,
        PropXCoordMacro = 14,
        PropYCoordMacro = 15,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 185; }

    TWO_Extent UserExtent() const;
    void SetUserExtent(const TWO_Extent& extent);
    TWO_Extent UserCenterExtent() const;
    void SetUserCenterExtent(const TWO_Extent& extent);
    bool UseUserExtent() const { return GetPVBoolean(PropUseUserExtent); }
    void SetUseUserExtent(bool use) { SetPVBoolean(PropUseUserExtent, use); }
    bool UseUserCenter() const { return GetPVBoolean(PropUseUserCenter); }
    void SetUseUserCenter(bool use) { SetPVBoolean(PropUseUserCenter, use); }
    bool RoundMapLimits() const { return GetPVBoolean(PropRoundMapLimits); }
    void SetRoundMapLimits(bool round) { SetPVBoolean(PropRoundMapLimits, round); }
    double RoundStep() const { return GetPVReal(PropRoundStep); }
    void SetRoundStep(double step) { SetPVReal(PropRoundStep, step); }
    bool KeepScale() const { return GetPVBoolean(PropKeepScale); }
    void SetKeepScale(bool keep) { SetPVBoolean(PropKeepScale, keep); }
    QString XCoordMacro() const { return GetPVString(PropXCoordMacro); }
    QString YCoordMacro() const { return GetPVString(PropYCoordMacro); }
    void SetXCoordMacro(const QString& macro) { SetPVString(PropXCoordMacro, macro); }
    void SetYCoordMacro(const QString& macro) { SetPVString(PropYCoordMacro, macro); }
    void SetCoordMacros(const QString& x, const QString& y)
    {
        SetPVString(PropXCoordMacro, x);
        SetPVString(PropYCoordMacro, y);
    }

    // The map placement of the picture element the extent belongs to; none outside one or when
    // it shows no map.
    TADC_VEZOMapInfo* GetVEZOMapInfo() const;
    // The centre of the shown extent; 0 without map placement. Setting it moves the user centre
    // extent by the difference, keeping its size.
    double CenterX() const;
    double CenterY() const;
    void SetCenterX(double x);
    void SetCenterY(double y);
    // Fits the extent to the aspect of the picture element and stores it as the user centre
    // extent; nothing for an extent without width or height.
    void AdjustUserCenter(const TWO_Extent& extent);
    // The same with the shown extent; nothing without map placement.
    void AdjustUserCenter();
    // A user centre extent of the scale number about the present centre over the map rectangle;
    // nothing for 0 or without map placement.
    void SetCenterScale(double scale);
};
