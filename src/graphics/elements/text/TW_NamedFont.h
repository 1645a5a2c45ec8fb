#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;

// A font with a name: an entry of font palettes and of the user palette.
class TWClass_NamedFont : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedFont)

    enum : uint8_t
    {
        PropEntryName = 1,
        PropFont = 2,
    };

    void InitProperties() override;
    // The entry name, or "Font" when it is empty.
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled".
    void SetUserClassName(const QString& name) override;
    int32_t ClassImageIndex() const override { return 26; }

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& name) { SetPVString(PropEntryName, name); }
    TWClass_Font* Font() const;
};
