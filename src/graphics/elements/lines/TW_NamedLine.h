#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Line;

// A line with a name: an entry of the line palette of a user palette.
class TWClass_NamedLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedLine)

    enum : uint8_t
    {
        PropEntryName = 1,
        PropLine = 2,
    };

    void InitProperties() override;
    // The entry name, or "Line type" when it is empty.
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled".
    void SetUserClassName(const QString& name) override;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& name) { SetPVString(PropEntryName, name); }
    TWClass_Line* Line() const;
};
