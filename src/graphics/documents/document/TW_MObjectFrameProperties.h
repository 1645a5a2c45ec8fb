#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_MObjectFrameElevation;
class TWClass_MObjectFrameParams;
class TWClass_ScaleParams;
class TWClass_WQFrameQueries;

// All settings of a multi-object frame: its data source, the vertical scale its elements share,
// the frame queries they may use and the elevation alignment.
class TWClass_MObjectFrameProperties : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MObjectFrameProperties)

    enum : uint8_t
    {
        PropFrameParams = 1,
        PropScaleParams = 2,
        PropFrameQueries = 3,
        PropFrameElevation = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    TWClass_MObjectFrameParams* FrameParams() const;
    TWClass_ScaleParams* ScaleParams() const;
    TWClass_WQFrameQueries* FrameQueries() const;
    TWClass_MObjectFrameElevation* FrameElevation() const;
};
