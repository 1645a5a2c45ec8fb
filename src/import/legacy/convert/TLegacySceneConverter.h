#pragma once

#include <cstdint>
#include <optional>

// The scene kinds of sections and site plans of the oldest format in the current numbering.

// A section scene: log 29, well 30, depth scale 31, groundwater 32, samples 33, text 34, data
// sequence 36 and symbol log 40 become the user scenes 14 to 19, 35 and 39; any other kind has no
// counterpart (the scene is dropped).
std::optional<uint8_t> LegacySectionSceneKind(int legacyKind);
// A site-plan scene: the text scene 34 is 24 now; every other kind keeps its number.
int LegacySitePlanSceneKind(int legacyKind);
