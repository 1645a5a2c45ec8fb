/*
 * Checks the reading of user colours with arbitrary bytes, first from memory and then from a file.
 * The table read from memory is tested for its size, its index range and its mapping from colour
 * to index; the same bytes then go through a file, and both tables must agree entry by entry. The
 * first broken expectation is reported through FuzzCheckFailed.
 */
#include "DxfColorsFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "graphics/elements/groups/TGrfDxfColorTable.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace DxfColorsFuzzCheckDetail {

constexpr size_t BuiltInEntries = 255;

bool SameEntries(const TGrfDxfColorTable& a, const TGrfDxfColorTable& b)
{
    // Entries are compared by position, so the same colours in another order count as different.
    if (a.Entries().size() != b.Entries().size())
        return false;
    for (size_t i = 0; i < a.Entries().size(); ++i) {
        const TGrfDxfColorTable::TEntry& x = a.Entries()[i];
        const TGrfDxfColorTable::TEntry& y = b.Entries()[i];
        if (x.ColorIndex != y.ColorIndex || x.Red != y.Red || x.Green != y.Green || x.Blue != y.Blue)
            return false;
    }
    return true;
}

} // namespace DxfColorsFuzzCheckDetail

void CheckDxfColorsInput(const uint8_t* data, size_t size)
{
    using namespace DxfColorsFuzzCheckDetail;
    const QByteArray bytes = FuzzInputBytes(data, size);
    TGrfDxfColorTable fromText;
    fromText.ReadUserColorsText(bytes);
    const std::vector<TGrfDxfColorTable::TEntry>& entries = fromText.Entries();
    // The 1 allows for a last line without a line break: "a\nb" has one break but two lines, so at
    // most 257 entries.
    if (entries.size() < BuiltInEntries || entries.size() > BuiltInEntries + size_t(bytes.count('\n')) + 1)
        FuzzCheckFailed("DXF colours", u"the table holds %1 entries"_s.arg(entries.size()));
    for (const TGrfDxfColorTable::TEntry& entry : entries) {
        if (entry.ColorIndex < 0 || entry.ColorIndex > 255)
            FuzzCheckFailed("DXF colours", u"an index out of range: %1"_s.arg(entry.ColorIndex));
        // The last entry of a colour wins: if indexes 1 and 7 have the same colour in that order,
        // both must map to 7. The inner loop meets the entry itself, so a colour that occurs once
        // expects its own index.
        int32_t expected = entry.ColorIndex;
        for (const TGrfDxfColorTable::TEntry& other : entries)
            if (other.Red == entry.Red && other.Green == entry.Green && other.Blue == entry.Blue)
                expected = other.ColorIndex;
        // Red is the lowest byte: red 1, green 2 and blue 3 give 0x030201.
        const uint32_t color =
            uint32_t(entry.Red) | (uint32_t(entry.Green) << 8) | (uint32_t(entry.Blue) << 16);
        if (fromText.GetDXFColor(color) != expected)
            FuzzCheckFailed("DXF colours", u"colour %1 does not map to %2"_s.arg(color, 6, 16).arg(expected));
    }

    static QTemporaryDir folder;
    QFile file(folder.filePath(QString::fromUtf16(TGrfDxfColorTable::UserFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzCheckFailed("DXF colours", u"cannot write the input file"_s);
    // Closing writes out what QFile still buffers, before the table opens the file by itself.
    file.close();
    TGrfDxfColorTable fromFile;
    fromFile.ReadUserColors(folder.path());
    if (!SameEntries(fromText, fromFile))
        FuzzCheckFailed("DXF colours", u"the file reads otherwise than its text"_s);
}
