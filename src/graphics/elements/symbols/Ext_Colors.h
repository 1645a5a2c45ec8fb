#pragma once

#include <cstdint>
#include <span>

// Colour arithmetic of palettes and colour ramps. Colours are values 0x00BBGGRR; the system colour
// values (0x80000000 + a Windows colour index) stand for the colours of the desktop.

// A plain RGB value: system colours become the desktop's current colour, other values keep their
// low three bytes.
uint32_t Ext_ResolveColor(uint32_t color);
// Channel by channel c1 + (c2 - c1) * t, rounded (halves to even) and kept to 8 bits.
uint32_t Ext_BlendColors(uint32_t color1, uint32_t color2, double t);
// The colour at x (0 .. 1) of the ramp through the colours, in equal steps; x <= 0 gives the
// first, x >= 1 the last. Raises 10262 for fewer than two colours.
uint32_t Ext_ColorRampAt(std::span<const uint32_t> colors, double x);
