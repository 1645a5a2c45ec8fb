#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One object handed to a link's target.
class TWClass_WLObjectID : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLObjectID)

    enum : uint8_t
    {
        PropObjectID = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 250; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString ObjectID() const { return GetPVString(PropObjectID); }
    void SetObjectID(const QString& value) { SetPVString(PropObjectID, value); }
};
