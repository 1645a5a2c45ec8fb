#pragma once

#include "automation/links/TW_WLLinkPart.h"

#include <cstdint>

// One object handed to a link's target.
class TWClass_WLObjectID : public TW_WLLinkPart
{
    BORLEX_CLASS(TWClass_WLObjectID)

    enum : uint8_t
    {
        PropObjectID = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 250; }

    QString ObjectID() const { return GetPVString(PropObjectID); }
    void SetObjectID(const QString& value) { SetPVString(PropObjectID, value); }
};
