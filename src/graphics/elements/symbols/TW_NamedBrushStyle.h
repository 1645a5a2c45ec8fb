#pragma once

#include "foundation/model/TW_Borlex.h"

#include <array>
#include <cstdint>

// A plain fill with a name: a Windows brush style (0 solid, 1 hollow, 2 hatched, 3 pattern), its
// hatch (0 horizontal, 1 vertical, 2 forward diagonal, 3 backward diagonal, 4 cross, 5 diagonal
// cross) or the name of one of the program's 8 x 8 pattern bitmaps.
class TWClass_NamedBrushStyle : public TW_Borlex
{
    BORLEX_CLASS(TWClass_NamedBrushStyle)

    enum : uint8_t
    {
        PropEntryName = 1,
        PropWinBrushStyle = 2,
        PropWinBrushHatch = 3,
        PropHatchResourceName = 4,
    };

    enum : uint32_t
    {
        bsSolid = 0,
        bsHollow = 1,
        bsHatched = 2,
        bsPattern = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return EntryName(); }

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& name) { SetPVString(PropEntryName, name); }
    uint32_t WinBrushStyle() const { return GetPVWord32(PropWinBrushStyle); }
    void SetWinBrushStyle(uint32_t style) { SetPVWord32(PropWinBrushStyle, style); }
    uint32_t WinBrushHatch() const { return GetPVWord32(PropWinBrushHatch); }
    void SetWinBrushHatch(uint32_t hatch) { SetPVWord32(PropWinBrushHatch, hatch); }
    QString HatchResourceName() const { return GetPVString(PropHatchResourceName); }
    void SetHatchResourceName(const QString& name) { SetPVString(PropHatchResourceName, name); }

    // The 8 x 8 tile the entry fills with, rows from the top, the leftmost pixel in the highest
    // bit, a set bit in the sign colour: the named bitmap, or the hatch drawn as a tile. False for
    // solid and hollow entries and for an unknown bitmap name.
    bool Tile(std::array<uint8_t, 8>& rows) const;
};

// The tile of a pattern bitmap of the program ("Left2", "Dot1", "Wand" ...), the name without
// regard to case; false for an unknown name.
bool BrushPatternResource(const QString& name, std::array<uint8_t, 8>& rows);
// The tile of a Windows hatch style 0 .. 5; false for any other.
bool BrushHatchTile(uint32_t hatch, std::array<uint8_t, 8>& rows);
