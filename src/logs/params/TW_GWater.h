#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_GWaterGraphicOptions;
class TWClass_GWaterSource;
class TWClass_GWaterTextOptions;

// The parameters of a groundwater column: data source, texts and graphic options.
class TWClass_GWater : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GWater)

    enum : uint8_t
    {
        PropGWaterDataSource = 1,
        PropTextOptions = 2,
        PropGraphicOptions = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_GWaterSource* GWaterDataSource() const;
    TWClass_GWaterTextOptions* TextOptions() const;
    TWClass_GWaterGraphicOptions* GraphicOptions() const;
};
