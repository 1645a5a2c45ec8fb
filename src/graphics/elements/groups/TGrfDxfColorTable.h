#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The AutoCAD colour indexes a DXF export writes: a table of index and colour entries, first the
// 255 built-in ones (indexes 1 to 255: the seven basic colours, two greys, 24 hues in ten shades,
// six greys up to white), then what the user's "ACAD_COLORS.TXT" of the system library adds. A
// colour takes the index of the nearest entry; among equally near ones the later entry wins, so
// that pure red gives 10 rather than 1, black 7 and white 255.
class TGrfDxfColorTable
{
public:
    struct TEntry
    {
        int32_t ColorIndex = 0;
        uint8_t Red = 0;
        uint8_t Green = 0;
        uint8_t Blue = 0;
    };

    static constexpr char16_t UserFileName[] = u"ACAD_COLORS.TXT";

    // The built-in table.
    TGrfDxfColorTable();

    const std::vector<TEntry>& Entries() const { return FEntries; }
    TEntry& AddColor(int32_t colorIndex, uint8_t red, uint8_t green, uint8_t blue);
    // The first entry with exactly these channels, or none.
    const TEntry* FindColor(uint8_t red, uint8_t green, uint8_t blue) const;
    // The index to write for a colour value 0x00BBGGRR: the nearest entry, the later of equally
    // near ones (pure red gives 10, black 7, white 255). Colour values are never compared with
    // index numbers, which would turn the darkest reds (values 1 to 9) into the basic colours.
    uint8_t GetDXFColor(uint32_t color) const;

    // Reads "ACAD_COLORS.TXT" of the folder when it is there. Lines "R,G,B=I" (four decimal
    // numbers 0 to 255) give the colour the index: the first entry of exactly that colour takes it,
    // else a new entry is appended. Comment lines (";"), lines without "=" and lines that do not
    // parse are skipped without a message; a file that cannot be read changes nothing.
    void ReadUserColors(const QString& folder);
    // The same for the text of such a file.
    void ReadUserColorsText(const QByteArray& text);
    // One line; false when it was skipped.
    bool ReadUserColorLine(QByteArrayView line);

private:
    std::vector<TEntry> FEntries;
};

// The table of the process: built-in until the system library load reads the user's colours into
// it, built-in again after the library is freed. Main thread.
const TGrfDxfColorTable& ACADColors();
// The built-in table with the user colours of the system library folder.
void InitACADColors(const QString& folder);
void DoneACADColors();
// Puts the colours into the system library step of the symbols and signs; the loader that held
// the step before runs first.
void RegisterACADColorsStep();
