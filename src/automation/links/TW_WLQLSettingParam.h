#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

// One parameter value of a quick-layout setting; written also when empty.
class TWClass_WLQLSettingParam : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLQLSettingParam)

    enum : uint8_t
    {
        PropParam = 1,
    };

    void InitProperties() override;
    // Inside a quick-layout setting the description of the parameter at this position, else
    // "Not used".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    QString Param() const { return GetPVString(PropParam); }
    void SetParam(const QString& value) { SetPVString(PropParam, value); }
};
