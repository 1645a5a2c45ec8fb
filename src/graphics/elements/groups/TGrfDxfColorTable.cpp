/*
 * Maps RGB colours to the index numbers a DXF export writes. The constructor computes the built-in
 * entries, the user's file then changes or extends them, and GetDXFColor searches the result for
 * the nearest entry. One table is shared by the whole process: InitACADColors replaces it when the
 * system library loads and DoneACADColors puts the built-in one back, both hooked in by
 * RegisterACADColorsStep. The order of the entries matters, because the two searches break ties in
 * opposite directions.
 */
#include "graphics/elements/groups/TGrfDxfColorTable.h"

#include "foundation/syslib/TW_SystemLibrarySteps.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace TGrfDxfColorTableDetail {

// A colour line is a few characters; a longer one is skipped unread.
constexpr qint64 MaxLineLength = 256;

struct TRgb
{
    uint8_t Red;
    uint8_t Green;
    uint8_t Blue;
};

constexpr TRgb FirstNine[] = {{255, 0, 0},   {255, 255, 0}, {0, 255, 0},     {0, 255, 255},  {0, 0, 255},
                              {255, 0, 255}, {0, 0, 0},     {128, 128, 128}, {192, 192, 192}};
constexpr uint8_t LastGreys[] = {51, 91, 130, 173, 214, 255};
// The brightest channel of the five shades of a hue.
constexpr int32_t ShadeValues[] = {255, 204, 153, 127, 76};

// Indexes 10 to 249: 24 hues 15 degrees apart, each in five shades at full and half saturation.
TRgb HueShade(int32_t index)
{
    // Splits the index into hue, sector and shade. Index 35 gives hue 2, sector 0, fraction 0.5
    // and shade 5, so v is 153 and l is 76; u is 76 + 77 * 0.5 = 114.5, cut to 114, and the colour
    // is 153, 114, 76. In each sector one channel holds v, one holds l and the third moves between
    // them, rising as u or falling as d.
    const int32_t hue = (index - 10) / 10;
    const int32_t sector = hue / 4;
    const double fraction = (hue % 4) / 4.0;
    const int32_t shade = index % 10;
    const int32_t v = ShadeValues[shade / 2];
    // Odd shades lift the darkest channel to half of the brightest, with integer division: 255
    // gives 127 and 153 gives 76.
    const int32_t l = shade % 2 == 0 ? 0 : v / 2;
    const auto u = uint8_t(std::trunc(l + (v - l) * fraction));
    const auto d = uint8_t(std::trunc(v - (v - l) * fraction));
    const auto bv = uint8_t(v);
    const auto bl = uint8_t(l);
    switch (sector) {
    case 0:
        return {bv, u, bl};
    case 1:
        return {d, bv, bl};
    case 2:
        return {bl, bv, u};
    case 3:
        return {bl, d, bv};
    case 4:
        return {u, bl, bv};
    default:
        return {bv, bl, d};
    }
}

// A decimal number 0 to 255, blanks around it allowed.
bool ParseChannel(QByteArrayView text, int32_t& value)
{
    const QByteArray trimmed = text.toByteArray().trimmed();
    if (trimmed.isEmpty())
        return false;
    // The digits are tested by hand because toInt would also accept a sign: "+5" fails here, "256"
    // fails at the range test below, and a number too long for an int clears ok.
    for (char c : trimmed)
        if (c < '0' || c > '9')
            return false;
    bool ok = false;
    value = trimmed.toInt(&ok, 10);
    return ok && value >= 0 && value <= 255;
}

TGrfDxfColorTable& ProcessTable()
{
    static TGrfDxfColorTable table;
    return table;
}

} // namespace TGrfDxfColorTableDetail

TGrfDxfColorTable::TGrfDxfColorTable()
{
    using namespace TGrfDxfColorTableDetail;
    // The index runs on through the three loops: it is 10 after the first nine colours, 250 after
    // the hues, and the six greys take 250 to 255. That makes 255 entries, so the reserved space
    // also covers one user colour.
    FEntries.reserve(256);
    int32_t index = 1;
    for (const TRgb& c : FirstNine)
        AddColor(index++, c.Red, c.Green, c.Blue);
    for (; index < 250; ++index) {
        const TRgb c = HueShade(index);
        AddColor(index, c.Red, c.Green, c.Blue);
    }
    for (uint8_t grey : LastGreys)
        AddColor(index++, grey, grey, grey);
}

TGrfDxfColorTable::TEntry& TGrfDxfColorTable::AddColor(int32_t colorIndex, uint8_t red, uint8_t green,
                                                       uint8_t blue)
{
    // The returned reference points into the vector, so adding another entry can leave it
    // dangling.
    return FEntries.emplace_back(TEntry{colorIndex, red, green, blue});
}

const TGrfDxfColorTable::TEntry* TGrfDxfColorTable::FindColor(uint8_t red, uint8_t green, uint8_t blue) const
{
    for (const TEntry& entry : FEntries)
        if (entry.Red == red && entry.Green == green && entry.Blue == blue)
            return &entry;
    return nullptr;
}

uint8_t TGrfDxfColorTable::GetDXFColor(uint32_t color) const
{
    const int32_t red = int32_t(color & 0xFF);
    const int32_t green = int32_t((color >> 8) & 0xFF);
    const int32_t blue = int32_t((color >> 16) & 0xFF);
    // Black when the table were empty.
    int32_t best = 7;
    int32_t bestDistance = INT32_MAX;
    for (const TEntry& entry : FEntries) {
        // The distance is the sum of the three channel differences, at most 765. The value
        // 0x0000FE (red 254) is 1 away from both entry 1 and entry 10, and the <= below lets the
        // later one, index 10, win.
        const int32_t distance =
            std::abs(entry.Red - red) + std::abs(entry.Green - green) + std::abs(entry.Blue - blue);
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = entry.ColorIndex;
        }
    }
    return uint8_t(best);
}

bool TGrfDxfColorTable::ReadUserColorLine(QByteArrayView line)
{
    using namespace TGrfDxfColorTableDetail;
    const QByteArray text = line.toByteArray().trimmed();
    if (text.startsWith(';'))
        return false;
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return false;
    const QList<QByteArray> channels = text.left(equals).split(',');
    int32_t values[4] = {};
    // The count is tested first, so the channels are indexed only when there are exactly three. A
    // line ending in "=" passes an empty view on, which ParseChannel refuses.
    if (channels.size() != 3 || !ParseChannel(channels[0], values[0]) ||
        !ParseChannel(channels[1], values[1]) || !ParseChannel(channels[2], values[2]) ||
        !ParseChannel(QByteArrayView(text).sliced(equals + 1), values[3]))
        return false;
    const auto red = uint8_t(values[0]);
    const auto green = uint8_t(values[1]);
    const auto blue = uint8_t(values[2]);
    const auto known = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& entry) {
        return entry.Red == red && entry.Green == green && entry.Blue == blue;
    });
    if (known != FEntries.end())
        known->ColorIndex = values[3];
    else
        AddColor(values[3], red, green, blue);
    return true;
}

void TGrfDxfColorTable::ReadUserColorsText(const QByteArray& text)
{
    using namespace TGrfDxfColorTableDetail;
    qsizetype start = 0;
    while (start < text.size()) {
        // The last line needs no line break. A carriage return before the break counts towards the
        // length limit and is trimmed off by ReadUserColorLine.
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (end - start <= MaxLineLength)
            ReadUserColorLine(QByteArrayView(text).sliced(start, end - start));
        start = end + 1;
    }
}

void TGrfDxfColorTable::ReadUserColors(const QString& folder)
{
    using namespace TGrfDxfColorTableDetail;
    QFile file(QDir(folder).filePath(QString::fromUtf16(UserFileName)));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    // Line by line, so that a file of huge lines never sits in memory whole.
    char buffer[MaxLineLength + 2];
    bool overlong = false;
    while (!file.atEnd()) {
        // readLine stores at most 257 characters and a closing zero, just enough for 256
        // characters and their line break. A line of 300 arrives in two pieces: the first has no
        // break and sets overlong, so the second, though complete, is skipped and clears the flag
        // again.
        const qint64 read = file.readLine(buffer, sizeof(buffer));
        if (read <= 0)
            break;
        const bool newline = buffer[read - 1] == '\n';
        const bool complete = newline || file.atEnd();
        const qint64 length = read - (newline ? 1 : 0);
        if (!overlong && complete && length <= MaxLineLength)
            ReadUserColorLine(QByteArrayView(buffer, length));
        overlong = !complete;
    }
}

const TGrfDxfColorTable& ACADColors()
{
    return TGrfDxfColorTableDetail::ProcessTable();
}

void InitACADColors(const QString& folder)
{
    // The new table is filled on the side and starts from the built-in colours, so user colours of
    // an earlier folder do not pile up. Pointers to entries of the old table become invalid with
    // the assignment.
    TGrfDxfColorTable table;
    table.ReadUserColors(folder);
    TGrfDxfColorTableDetail::ProcessTable() = std::move(table);
}

void DoneACADColors()
{
    TGrfDxfColorTableDetail::ProcessTable() = TGrfDxfColorTable();
}

void RegisterACADColorsStep()
{
    // The two functions share this slot, which is filled only after registering, when the earlier
    // loader is handed back. They therefore look into it when they are called. Loading runs the
    // earlier loader first, freeing runs it last.
    const auto previous = std::make_shared<TSystemLibraryLoaderSlot>();
    TSystemLibraryLoaderSlot chained{[previous](const QString& folder) {
                                         if (previous->Load)
                                             previous->Load(folder);
                                         InitACADColors(folder);
                                     },
                                     [previous] {
                                         DoneACADColors();
                                         if (previous->Free)
                                             previous->Free();
                                     },
                                     QString()};
    *previous = RegisterSystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns, std::move(chained));
}
