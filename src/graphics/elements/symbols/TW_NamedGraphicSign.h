#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GraphicSign;

// A fill with a name: an entry of a sign palette.
class TWClass_NamedGraphicSign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedGraphicSign)

    enum : uint8_t
    {
        PropEntryName = 1,
        PropGraphicSign = 2,
    };

    void InitProperties() override;
    // The entry name, or "Fill" when it is empty.
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled".
    void SetUserClassName(const QString& name) override;
    int32_t ClassImageIndex() const override { return 84; }

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& name) { SetPVString(PropEntryName, name); }
    TWClass_GraphicSign* GraphicSign() const;
};
