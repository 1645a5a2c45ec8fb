#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// Whether a picture is created from an address. Registered for stored settings; no picture owns one.
class TWClass_PictureCreateFromURL : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PictureCreateFromURL)

    enum : uint8_t
    {
        PropCreateFromURL = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 202; }

    bool CreateFromURL() const { return GetPVBoolean(PropCreateFromURL); }
    void SetCreateFromURL(bool value) { SetPVBoolean(PropCreateFromURL, value); }
};
