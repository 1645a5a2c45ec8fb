#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

// One parameter value of a query handed to a link's target; an empty one is not defined.
class TWClass_WLQueryParam : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLQueryParam)

    enum : uint8_t
    {
        PropParam = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    QString Param() const { return GetPVString(PropParam); }
    void SetParam(const QString& value) { SetPVString(PropParam, value); }
    bool IsDefined() const { return !Param().isEmpty(); }
};
