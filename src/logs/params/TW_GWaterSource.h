#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The data source of a groundwater column: its table and the object's number in a multi-object frame.
class TWClass_GWaterSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GWaterSource)

    enum : uint8_t
    {
        PropDataSource = 1,
        PropMFrameObjIndex = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
};
