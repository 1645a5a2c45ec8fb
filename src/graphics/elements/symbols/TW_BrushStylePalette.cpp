/*
 * Keeps the shared list of plain fills and turns an entry of it into a brush.
 * InitBrushStylePalette creates the palette and fills it from a fixed table; before that, and
 * again after DoneBrushStylePalette, BrushStylePalette() gives null. CreateStyleBrush changes the
 * device's colours and hands back the old ones, so it needs a later ReleaseStyleBrush with those
 * values. The static makers of hollow, solid and colour brushes need neither the palette nor a
 * device.
 */
#include "graphics/elements/symbols/TW_BrushStylePalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_NamedEntryPalette.h"
#include "graphics/elements/symbols/TW_NamedBrushStyle.h"

#include <memory>

BORLEX_CLASS_IMPL(TWClass_BrushStylePalette, TW_Borlex)

namespace TWBrushStylePaletteDetail {

struct TStandardBrushStyle
{
    uint16_t Text;
    uint32_t Style;
    uint32_t Hatch;
    const char16_t* Resource;
};

// The row position becomes the palette index that signs store, so a new row belongs at the end and
// existing rows must not move. Index and hatch number differ: index 2 has hatch 3, index 5 has
// hatch 2. The rows with style 3 share hatch 0 and differ only in Text and Resource.
constexpr TStandardBrushStyle StandardBrushStyles[] = {
    {4268, 1, 0, u""},      {4269, 0, 0, u""},       {4270, 2, 3, u""},      {4271, 2, 4, u""},
    {4272, 2, 5, u""},      {4273, 2, 2, u""},       {4274, 2, 0, u""},      {4275, 2, 1, u""},
    {4276, 3, 0, u"Left2"}, {4277, 3, 0, u"Right2"}, {4278, 3, 0, u"Down2"}, {4279, 3, 0, u"Up2"},
    {4280, 3, 0, u"Dot1"},  {4281, 3, 0, u"Dot2"},   {4282, 3, 0, u"Dot3"},  {4283, 3, 0, u"Dot4"},
    {4284, 3, 0, u"Dot5"},  {4285, 3, 0, u"Dot6"},   {4286, 3, 0, u"Block"}, {4287, 3, 0, u"Wand"},
};

std::unique_ptr<TWClass_BrushStylePalette>& GlobalPalette()
{
    // Holds null until InitBrushStylePalette runs; returning a reference lets Init and Done
    // replace the object in place.
    static std::unique_ptr<TWClass_BrushStylePalette> palette;
    return palette;
}

} // namespace TWBrushStylePaletteDetail

void TWClass_BrushStylePalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedBrushStyle::StaticClass());
}

void TWClass_BrushStylePalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    SetNamedEntryCollection(options, TWClass_NamedBrushStyle::StaticClass());
}

TWClass_NamedBrushStyle* TWClass_BrushStylePalette::AddBrushStyle(const QString& name, uint32_t winBrushStyle,
                                                                  uint32_t winBrushHatch,
                                                                  const QString& hatchResourceName)
{
    auto* entry = AddNamedEntry<TWClass_NamedBrushStyle>(*this, name);
    entry->SetWinBrushStyle(winBrushStyle);
    entry->SetWinBrushHatch(winBrushHatch);
    entry->SetHatchResourceName(hatchResourceName);
    return entry;
}

TWClass_NamedBrushStyle* TWClass_BrushStylePalette::BrushStyle(qsizetype index) const
{
    return NamedEntryAt<TWClass_NamedBrushStyle>(*this, index);
}

QString TWClass_BrushStylePalette::GetBrushStyleName(qsizetype index) const
{
    const TWClass_NamedBrushStyle* entry = BrushStyle(index);
    return entry ? entry->EntryName() : QString();
}

qsizetype TWClass_BrushStylePalette::GetBrushStyleIndexByName(const QString& name) const
{
    return CollectionClassItemIndexByStringValue(TWClass_NamedBrushStyle::PropEntryName, name,
                                                 stst_IgnoreCase);
}

TWO_Brush TWClass_BrushStylePalette::CreateStyleBrush(TWO_DeviceContext& dc, int32_t brushStyle,
                                                      uint32_t fullColor, uint32_t signColor,
                                                      uint32_t& oldBKC, uint32_t& oldTextC) const
{
    TWO_Brush brush = CreateHollowBrush();
    // The sign test keeps a negative index away from BrushStyle; with no entry the brush stays
    // hollow with colour 0. A tile wins over the entry's style number, so a solid brush needs both
    // a failed Tile and bsSolid.
    if (const TWClass_NamedBrushStyle* entry = brushStyle >= 0 ? BrushStyle(brushStyle) : nullptr) {
        brush.Color = signColor;
        if (entry->Tile(brush.Pattern))
            brush.Style = TWO_BrushStyle::Pattern;
        else if (entry->WinBrushStyle() == TWClass_NamedBrushStyle::bsSolid)
            brush.Style = TWO_BrushStyle::Solid;
        else
            brush.Style = TWO_BrushStyle::Null;
    }
    oldBKC = dc.BackgroundColor();
    // The index alone decides here, not whether an entry was found: -1 gives a hollow brush and
    // still sets fullColor. ReleaseStyleBrush is therefore due after each call.
    if (brushStyle != 0 && brushStyle != 1)
        dc.SetBackgroundColor(fullColor);
    oldTextC = dc.TextColor();
    dc.SetTextColor(signColor);
    return brush;
}

void TWClass_BrushStylePalette::ReleaseStyleBrush(TWO_DeviceContext& dc, uint32_t oldBKC, uint32_t oldTextC)
{
    dc.SetBackgroundColor(oldBKC);
    dc.SetTextColor(oldTextC);
}

TWO_Brush TWClass_BrushStylePalette::CreateHollowBrush()
{
    return TWO_Brush{TWO_BrushStyle::Null, 0, {}};
}

TWO_Brush TWClass_BrushStylePalette::CreateSolidBrush(uint32_t color)
{
    return TWO_Brush{TWO_BrushStyle::Solid, color, {}};
}

TWO_Brush TWClass_BrushStylePalette::CreateColorBrush(uint32_t color, bool whiteToHollow)
{
    // The whole value is compared, so 0x01FFFFFF does not count as white and gives a solid brush.
    return whiteToHollow && color == 0xFFFFFF ? CreateHollowBrush() : CreateSolidBrush(color);
}

TWClass_BrushStylePalette* BrushStylePalette()
{
    return TWBrushStylePaletteDetail::GlobalPalette().get();
}

void InitBrushStylePalette()
{
    using namespace TWBrushStylePaletteDetail;
    std::unique_ptr<TWClass_BrushStylePalette>& palette = GlobalPalette();
    // A repeated call keeps the palette object, so pointers to it stay valid. Its entries are
    // replaced, so pointers to them must not be kept across the call; without FreeAll the 20 rows
    // would be added a second time.
    if (!palette)
        palette = TW_Borlex::CreateRoot<TWClass_BrushStylePalette>();
    palette->FreeAll();
    for (const TStandardBrushStyle& standard : StandardBrushStyles)
        palette->AddBrushStyle(LocalizedString(standard.Text), standard.Style, standard.Hatch,
                               QString::fromUtf16(standard.Resource));
    palette->SetSortIDsByOrder();
}

void DoneBrushStylePalette()
{
    TWBrushStylePaletteDetail::GlobalPalette().reset();
}
