/*
 * Keeps the choice between full extent and a fixed view as numbered properties, which the typed
 * accessors read and write. The setters work independently: storing a centre or a scale does not
 * switch the type to svt_Userdefined.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

enum TStartViewType : uint8_t
{
    // Stored as a byte, 0 for this one and 1 for the next, so reordering them would change what
    // stored values mean.
    svt_FullExtent,
    svt_Userdefined,
};

// How a map shows when it is opened: its full extent, or a stored centre and scale.
class TWClass_VEZO_MapStartView : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapStartView)

    enum : uint8_t
    {
        PropStartViewType = 1,
        PropCenterX = 2,
        PropCenterY = 3,
        PropScaleValue = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 522; }

    TStartViewType StartViewType() const { return static_cast<TStartViewType>(GetPVByte(PropStartViewType)); }
    void SetStartViewType(TStartViewType type) { SetPVByte(PropStartViewType, type); }
    double CenterX() const { return GetPVReal(PropCenterX); }
    void SetCenterX(double x) { SetPVReal(PropCenterX, x); }
    double CenterY() const { return GetPVReal(PropCenterY); }
    void SetCenterY(double y) { SetPVReal(PropCenterY, y); }
    int32_t ScaleValue() const { return GetPVInt32(PropScaleValue); }
    void SetScaleValue(int32_t scale) { SetPVInt32(PropScaleValue, scale); }
};
