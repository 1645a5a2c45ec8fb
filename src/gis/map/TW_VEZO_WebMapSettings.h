/*
 * Keeps the base map choice as a single byte property, which the accessors convert to and from
 * TBaseMapType.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

enum TBaseMapType : uint8_t
{
    // The numeric values are what gets stored, 0 for street and 1 for the next, so new types
    // belong at the end.
    bmt_Street,
    bmt_Sat,
};

// The base map of a map offered on the web.
class TWClass_VEZO_WebMapSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_WebMapSettings)

    enum : uint8_t
    {
        PropBaseMapType = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 297; }

    TBaseMapType BaseMapType() const { return static_cast<TBaseMapType>(GetPVByte(PropBaseMapType)); }
    void SetBaseMapType(TBaseMapType type) { SetPVByte(PropBaseMapType, type); }
};
