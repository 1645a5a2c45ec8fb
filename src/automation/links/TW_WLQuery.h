#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <QString>

#include <cstdint>
#include <functional>

class TWClass_WLQueryParams;

// A query handed to a link's target, with its parameter values by position.
class TWClass_WLQuery : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLQuery)

    enum : uint8_t
    {
        PropQueryName = 1,
        PropQueryParams = 2,
        PropExtendedParams = 3,
    };

    void InitProperties() override;
    // The query name, "Query" when empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 90; }

    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    TWClass_WLQueryParams* QueryParams() const;
    QString ExtendedParams() const { return GetPVString(PropExtendedParams); }
    void SetExtendedParams(const QString& value) { SetPVString(PropExtendedParams, value); }

    // "&Query" n "=" name, then "~Param" k "=" value for every defined parameter (k its position
    // among all, from 1), then "~" and the extended parameters when there are any. The name, the
    // values and the extended parameters pass through value when given (keys never do).
    QString URLText(qsizetype number, const std::function<QString(const QString&)>& value = {}) const;
};
