/*
 * Keeps the line types as a collection of named entries and owns the one process-wide palette.
 * InitPenStylePalette creates it when needed and fills it from a constant table, PenStylePalette
 * lends out a plain pointer, and DonePenStylePalette destroys it. Line styles refer to entries by
 * index, so the table order matters to stored data.
 */
#include "graphics/elements/symbols/TW_PenStylePalette.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_NamedEntryPalette.h"
#include "graphics/elements/symbols/TW_NamedPenStyle.h"
#include "graphics/elements/symbols/TW_UserPenStyleItems.h"

#include <array>
#include <memory>
#include <utility>

BORLEX_CLASS_IMPL(TWClass_PenStylePalette, TW_Borlex)

namespace TWPenStylePaletteDetail {

struct TStandardPenStyle
{
    uint16_t Text;
    uint32_t WinStyle;
    // How many leading pairs of Dashes are used, at most 3; 0 adds no dash items.
    int DashCount;
    // Dash and gap in hundredths of a millimetre.
    std::array<std::pair<uint32_t, uint32_t>, 3> Dashes;
};

// The row position becomes the palette index and differs from the Windows style: row 0 has style
// 5, row 1 style 0. Inserting or moving a row would shift the line type that stored indexes mean.
constexpr TStandardPenStyle StandardPenStyles[] = {
    {4262, 5, 0, {}},
    {4263, 0, 0, {}},
    {4264, 1, 1, {{{600, 200}}}},
    {4265, 2, 1, {{{100, 100}}}},
    {4266, 3, 2, {{{300, 200}, {100, 200}}}},
    {4267, 4, 3, {{{300, 100}, {100, 100}, {100, 100}}}},
};

std::unique_ptr<TWClass_PenStylePalette>& GlobalPalette()
{
    // Built on the first call and empty until InitPenStylePalette fills it; returned by reference
    // so that it can be assigned and reset.
    static std::unique_ptr<TWClass_PenStylePalette> palette;
    return palette;
}

} // namespace TWPenStylePaletteDetail

void TWClass_PenStylePalette::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_NamedPenStyle::StaticClass());
}

void TWClass_PenStylePalette::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    SetNamedEntryCollection(options, TWClass_NamedPenStyle::StaticClass());
}

TWClass_NamedPenStyle* TWClass_PenStylePalette::AddPenStyle(const QString& name, uint32_t winStyle)
{
    auto* entry = AddNamedEntry<TWClass_NamedPenStyle>(*this, name);
    entry->SetWinPenStyle(winStyle);
    return entry;
}

TWClass_NamedPenStyle* TWClass_PenStylePalette::PenStyle(qsizetype index) const
{
    return NamedEntryAt<TWClass_NamedPenStyle>(*this, index);
}

QString TWClass_PenStylePalette::GetPenStyleName(qsizetype index) const
{
    const TWClass_NamedPenStyle* entry = PenStyle(index);
    // An entry whose name is empty gives the same result as a missing one.
    return entry ? entry->EntryName() : QString();
}

qsizetype TWClass_PenStylePalette::GetPenStyleIndexByName(const QString& name) const
{
    return CollectionClassItemIndexByStringValue(TWClass_NamedPenStyle::PropEntryName, name, stst_IgnoreCase);
}

TWClass_PenStylePalette* PenStylePalette()
{
    return TWPenStylePaletteDetail::GlobalPalette().get();
}

void InitPenStylePalette()
{
    using namespace TWPenStylePaletteDetail;
    std::unique_ptr<TWClass_PenStylePalette>& palette = GlobalPalette();
    if (!palette)
        palette = TW_Borlex::CreateRoot<TWClass_PenStylePalette>();
    // A repeated call keeps the palette object but replaces its entries, so pointers to entries
    // must not be held across it. Without this step the standard types would be added a second
    // time.
    palette->FreeAll();
    for (const TStandardPenStyle& standard : StandardPenStyles) {
        TWClass_NamedPenStyle* entry =
            palette->AddPenStyle(LocalizedString(standard.Text), standard.WinStyle);
        // Dash-dot, for example, gets a 3 mm dash with a 2 mm gap, then a 1 mm dash with a 2 mm
        // gap.
        for (int i = 0; i < standard.DashCount; ++i)
            entry->UserPenStyleItems()->AddItem(standard.Dashes[size_t(i)].first,
                                                standard.Dashes[size_t(i)].second);
    }
    palette->SetSortIDsByOrder();
}

void DonePenStylePalette()
{
    // Pointers obtained from PenStylePalette dangle after this; a later InitPenStylePalette builds
    // a new palette.
    TWPenStylePaletteDetail::GlobalPalette().reset();
}
