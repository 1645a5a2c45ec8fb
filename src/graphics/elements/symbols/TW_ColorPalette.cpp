/*
 * Holds named colours in order, both as a collection inside other objects and as one global list
 * of standard colours. Lookups lead from an index to a colour or name and back, while
 * AddGradientColors swaps the whole content for a computed ramp. Code here that fills the list
 * ends with SetSortIDsByOrder, because AddColor does not call it. ColorPalette() gives null except
 * between InitColorPalette and DoneColorPalette.
 */
#include "graphics/elements/symbols/TW_ColorPalette.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/elements/base/TW_NamedEntryPalette.h"
#include "graphics/elements/symbols/Ext_Colors.h"
#include "graphics/elements/symbols/TW_NamedColor.h"

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ColorPalette, TW_Borlex)

namespace TWColorPaletteDetail {

// Coloured segments: a ramp needs two colours.
constexpr uint16_t ColoredSegmentDefClass = 1022;

struct TStandardColor
{
    uint16_t Text;
    int32_t Color;
};

constexpr TStandardColor StandardColors[] = {
    {4246, 0x000000}, {4247, 0x000080}, {4248, 0x008000}, {4249, 0x008080},
    {4250, 0x800000}, {4251, 0x800080}, {4252, 0x808000}, {4253, 0x808080},
    {4254, 0xC0C0C0}, {4255, 0x0000FF}, {4256, 0x00FF00}, {4257, 0x00FFFF},
    {4258, 0xFF0000}, {4259, 0xFF00FF}, {4260, 0xFFFF00}, {4261, 0xFFFFFF},
};

std::unique_ptr<TWClass_ColorPalette>& GlobalPalette()
{
    static std::unique_ptr<TWClass_ColorPalette> palette;
    return palette;
}

QString HexName(uint32_t color)
{
    // The mask drops everything above 24 bits and the padding keeps six digits: 0x8000 becomes
    // "0x008000h". Upper case is applied to the digits alone, so the leading x stays small.
    return u"0x"_s + QString::number(color & 0xFFFFFFu, 16).toUpper().rightJustified(6, u'0') + u'h';
}

} // namespace TWColorPaletteDetail

void TWClass_ColorPalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedColor::StaticClass());
}

void TWClass_ColorPalette::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Catches a palette left empty, for example by AddGradientColors with count 0. The numbering
    // comes last so that the added entry is included.
    if (Count() == 0)
        AddColor(LocalizedString(1042), 0);
    SetSortIDsByOrder();
}

void TWClass_ColorPalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    SetNamedEntryCollection(options, TWClass_NamedColor::StaticClass(),
                            HasAsParent(TWColorPaletteDetail::ColoredSegmentDefClass) ? 2 : 1);
}

QString TWClass_ColorPalette::GetUserClassName() const
{
    return LocalizedString(1233);
}

TWClass_NamedColor* TWClass_ColorPalette::AddColor(const QString& name, int32_t color)
{
    auto* entry = AddNamedEntry<TWClass_NamedColor>(*this, name);
    entry->SetColor(color);
    return entry;
}

TWClass_NamedColor* TWClass_ColorPalette::ColorEntry(qsizetype index) const
{
    return NamedEntryAt<TWClass_NamedColor>(*this, index);
}

int32_t TWClass_ColorPalette::GetColor(qsizetype index) const
{
    const TWClass_NamedColor* entry = ColorEntry(index);
    // An index out of range looks the same as a black entry here; ColorEntry tells them apart.
    return entry ? entry->Color() : 0;
}

QString TWClass_ColorPalette::GetColorName(qsizetype index) const
{
    const TWClass_NamedColor* entry = ColorEntry(index);
    return entry ? entry->EntryName() : QString();
}

qsizetype TWClass_ColorPalette::GetColorIndexByName(const QString& name) const
{
    return CollectionClassItemIndexByStringValue(TWClass_NamedColor::PropEntryName, name, stst_IgnoreCase);
}

qsizetype TWClass_ColorPalette::GetColorIndexByColor(int32_t color) const
{
    // All 32 bits take part in the comparison, so a value with a set high byte does not match its
    // plain 24-bit colour.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_NamedColor* entry = ColorEntry(i); entry && entry->Color() == color)
            return i;
    return -1;
}

void TWClass_ColorPalette::AddGradientColors(std::span<const uint32_t> colors, int32_t count)
{
    using namespace TWColorPaletteDetail;
    // The ramp is worked out first, so that a refused one leaves the palette as it was.
    std::vector<uint32_t> ramp;
    // A negative count cast to size_t would become a huge number and make reserve throw.
    if (count > 0)
        ramp.reserve(size_t(count));
    // The position i / count starts at 0 and stays below 1: count 4 samples 0, 0.25, 0.5 and 0.75.
    // With count <= 0 the loop does not run, so even too few colours raise nothing and the palette
    // is just emptied.
    for (int32_t i = 0; i < count; ++i)
        ramp.push_back(Ext_ColorRampAt(colors, double(i) / double(count)));
    FreeAll();
    for (uint32_t color : ramp)
        AddColor(HexName(color), int32_t(color));
    SetSortIDsByOrder();
}

TWClass_ColorPalette* ColorPalette()
{
    return TWColorPaletteDetail::GlobalPalette().get();
}

void InitColorPalette()
{
    using namespace TWColorPaletteDetail;
    std::unique_ptr<TWClass_ColorPalette>& palette = GlobalPalette();
    if (!palette)
        palette = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    palette->FreeAll();
    for (const TStandardColor& standard : StandardColors)
        palette->AddColor(LocalizedString(standard.Text), standard.Color);
    palette->SetSortIDsByOrder();
}

void DoneColorPalette()
{
    TWColorPaletteDetail::GlobalPalette().reset();
}
