/*
 * Turns a named fill into an 8 x 8 two-colour tile of one byte per row. Tile picks the source: a
 * pattern name goes before the Windows style, and a hatch is drawn only for the hatched style. The
 * two free functions build the tile and also work without an entry; rows holds a tile only when
 * they return true.
 */
#include "graphics/elements/symbols/TW_NamedBrushStyle.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_NamedBrushStyle, TW_Borlex)

namespace TWNamedBrushStyleDetail {

struct TPatternResource
{
    // Must be in upper case, because the lookup raises the requested name to upper case and then
    // compares exactly.
    const char16_t* Name;
    // "#" drawn in the sign colour, "." in the background colour.
    const char* Rows[8];
};

constexpr TPatternResource PatternResources[] = {
    {u"LEFT2",
     {"#...#...", ".#...#..", "..#...#.", "...#...#", "#...#...", ".#...#..", "..#...#.", "...#...#"}},
    {u"RIGHT2",
     {"...#...#", "..#...#.", ".#...#..", "#...#...", "...#...#", "..#...#.", ".#...#..", "#...#..."}},
    {u"DOWN2",
     {".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#..", ".#...#.."}},
    {u"UP2",
     {"........", "########", "........", "........", "........", "########", "........", "........"}},
    {u"DOT1",
     {"........", "........", "........", "...#....", "........", "........", "........", "........"}},
    {u"DOT2",
     {"........", ".#......", "........", "........", "........", ".....#..", "........", "........"}},
    {u"DOT3",
     {"#...#...", "........", "........", "........", "..#...#.", "........", "........", "........"}},
    {u"DOT4",
     {"#...#...", "........", "..#...#.", "........", "#...#...", "........", "..#...#.", "........"}},
    {u"DOT5",
     {"#.#.#.#.", "........", "#.#.#.#.", "........", "#.#.#.#.", "........", "#.#.#.#.", "........"}},
    {u"DOT6",
     {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"}},
    {u"BLOCK",
     {"####....", "####....", "....####", "....####", "####....", "####....", "....####", "....####"}},
    {u"WAND",
     {"########", ".##.....", ".##.....", ".##.....", "########", ".....##.", ".....##.", ".....##."}},
};

// Packs the first eight characters into a byte, leftmost in the highest bit: "#...#..." gives 0x80
// | 0x08 = 0x88. Any character other than '#' counts as background.
uint8_t RowBits(const char* row)
{
    uint8_t bits = 0;
    for (int x = 0; x < 8; ++x)
        if (row[x] == '#')
            bits |= uint8_t(0x80u >> x);
    return bits;
}

} // namespace TWNamedBrushStyleDetail

void TWClass_NamedBrushStyle::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropEntryName);
    InitProperty<TW_PropertyWord32>(PropWinBrushStyle);
    InitProperty<TW_PropertyWord32>(PropWinBrushHatch);
    InitProperty<TW_PropertyString>(PropHatchResourceName);
}

bool TWClass_NamedBrushStyle::Tile(std::array<uint8_t, 8>& rows) const
{
    // A name that is set but unknown gives false here; the hatch is not tried in its place, even
    // for a hatched style.
    if (!HatchResourceName().isEmpty())
        return BrushPatternResource(HatchResourceName(), rows);
    if (WinBrushStyle() == bsHatched)
        return BrushHatchTile(WinBrushHatch(), rows);
    // A pattern style without a resource name also ends here.
    return false;
}

bool BrushPatternResource(const QString& name, std::array<uint8_t, 8>& rows)
{
    using namespace TWNamedBrushStyleDetail;
    const QString key = Ext_UpperCaseAZ(name);
    for (const TPatternResource& resource : PatternResources) {
        if (key != QStringView(resource.Name))
            continue;
        for (size_t y = 0; y < rows.size(); ++y)
            rows[y] = RowBits(resource.Rows[y]);
        return true;
    }
    // An unknown name leaves rows as it was, whereas BrushHatchTile clears it before looking at
    // the hatch.
    return false;
}

bool BrushHatchTile(uint32_t hatch, std::array<uint8_t, 8>& rows)
{
    rows.fill(0);
    // The hatch lines run through the fourth row and column of every tile.
    constexpr uint8_t Column4 = 0x10;
    for (size_t y = 0; y < rows.size(); ++y) {
        // Row 2 gives forward 0x80 >> 2 = 0x20, the third pixel from the left, and backward 0x01
        // << 2 = 0x04, the third from the right.
        const uint8_t forward = uint8_t(0x80u >> y);  // top left to bottom right
        const uint8_t backward = uint8_t(0x01u << y); // bottom left to top right
        switch (hatch) {
        case 0:
            rows[y] = y == 3 ? 0xFF : 0x00;
            break;
        case 1:
            rows[y] = Column4;
            break;
        case 2:
            rows[y] = forward;
            break;
        case 3:
            rows[y] = backward;
            break;
        case 4:
            // One full row and a single pixel in the other rows make a cross whose arms reach the
            // tile edges, so repeated tiles join into an unbroken grid.
            rows[y] = y == 3 ? 0xFF : Column4;
            break;
        case 5:
            rows[y] = uint8_t(forward | backward);
            break;
        default:
            // Reached in the first pass, so rows stays all background.
            return false;
        }
    }
    return true;
}
