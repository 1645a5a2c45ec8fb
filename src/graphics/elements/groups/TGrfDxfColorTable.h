#pragma once

#include <array>
#include <cstdint>

// The AutoCAD colour index of a colour: our own table of the 256 indexes (the nine standard
// colours, 24 hues in five shades at full and half saturation, six greys), searched for the
// nearest colour from index 10 on; black is index 7, which shows black on a light background.
class TGrfDxfColorTable
{
public:
    TGrfDxfColorTable();

    // The index (0 .. 255) for a colour value 0x00BBGGRR.
    uint8_t GetDXFColor(uint32_t color) const;
    // The colour of an index, 0x00RRGGBB.
    uint32_t IndexColor(uint8_t index) const { return FColors[index]; }

private:
    std::array<uint32_t, 256> FColors{};
};
