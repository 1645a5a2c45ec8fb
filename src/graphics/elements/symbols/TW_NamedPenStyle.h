#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UserPenStyleItems;

// A line type with a name: a Windows pen style (0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 none) and a dash pattern of its own for pens of a width in millimetres.
class TWClass_NamedPenStyle : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedPenStyle)

    enum : uint8_t
    {
        PropEntryName = 1,
        PropWinPenStyle = 2,
        PropUserPenStyleItems = 3,
    };

    void InitProperties() override;
    // The entry name, or "Line type" when it is empty.
    QString GetUserClassName() const override;
    // An empty name is stored as "untitled".
    void SetUserClassName(const QString& name) override;
    int32_t ClassImageIndex() const override { return 87; }

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& name) { SetPVString(PropEntryName, name); }
    uint32_t WinPenStyle() const { return GetPVWord32(PropWinPenStyle); }
    void SetWinPenStyle(uint32_t style) { SetPVWord32(PropWinPenStyle, style); }
    TWClass_UserPenStyleItems* UserPenStyleItems() const;
};
