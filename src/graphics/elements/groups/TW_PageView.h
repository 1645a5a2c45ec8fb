#pragma once

#include "foundation/model/TW_Borlex.h"

// One view of the editor's zoom history: its centre in page units and its zoom.
class TWClass_PageView : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PageView)

    enum : uint8_t
    {
        PropCenterX = 1,
        PropCenterY = 2,
        PropZoom = 3,
    };

    void InitProperties() override;

    int32_t CenterX() const { return GetPVInt32(PropCenterX); }
    void SetCenterX(int32_t value) { SetPVInt32(PropCenterX, value); }
    int32_t CenterY() const { return GetPVInt32(PropCenterY); }
    void SetCenterY(int32_t value) { SetPVInt32(PropCenterY, value); }
    double Zoom() const { return GetPVReal(PropZoom); }
    void SetZoom(double value) { SetPVReal(PropZoom, value); }
};
