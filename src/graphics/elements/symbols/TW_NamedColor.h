#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// A colour with a name: an entry of a colour palette.
class TWClass_NamedColor : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedColor)

    enum : uint8_t
    {
        PropEntryName = 1,
        PropColor = 2,
    };

    void InitProperties() override;
    // The entry name, or "Color" when it is empty.
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled".
    void SetUserClassName(const QString& name) override;
    int32_t ClassImageIndex() const override { return 86; }

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& name) { SetPVString(PropEntryName, name); }
    // A colour value 0x00BBGGRR.
    int32_t Color() const { return GetPVInt32(PropColor); }
    void SetColor(int32_t color) { SetPVInt32(PropColor, color); }
};
