#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DepthScaleAxis;
class TWClass_DepthScaleGraphic;
class TWClass_DepthScaleText;

// The parameters of a depth scale: its axis, its texts and its drawing.
class TWClass_DepthScale : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DepthScale)

    enum : uint8_t
    {
        PropAxis = 1,
        PropText = 2,
        PropGraphic = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 202; }

    TWClass_DepthScaleAxis* Axis() const;
    TWClass_DepthScaleText* Text() const;
    TWClass_DepthScaleGraphic* Graphic() const;
};
