#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_GraphicSymbol;

// An entry of a symbol palette: a name and its symbol.
class TWClass_NamedSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedSymbol)

    enum : uint8_t
    {
        PropEntryName = 1,
        PropSymbol = 2,
    };

    void InitProperties() override;
    // The entry's name, "untitled" when empty.
    QString GetUserClassName() const override;
    // The entry's name.
    void SetUserClassName(const QString& name) override { SetEntryName(name); }
    int32_t ClassImageIndex() const override { return 19; }

    QString EntryName() const { return GetPVString(PropEntryName); }
    // An empty name is stored as "untitled".
    void SetEntryName(const QString& name);
    TWClass_GraphicSymbol* Symbol() const;
};
