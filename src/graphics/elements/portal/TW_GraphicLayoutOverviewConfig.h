#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The condition a location object must meet to appear in the layout overview.
class TWClass_GraphicLayoutOverviewConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicLayoutOverviewConfig)

    enum : uint8_t
    {
        PropObjectCondition = 1,
    };

    void InitProperties() override;
    // "Options for layout overview".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 444; }
    int32_t ClassChangeMsg() const override { return 293; }

    // Empty admits every object.
    QString ObjectCondition() const { return GetPVString(PropObjectCondition); }
    void SetObjectCondition(const QString& value) { SetPVString(PropObjectCondition, value); }
};
