// What the slots of the fill pattern page write into a fill: the main signs squeezed together,
// their intensities by how many mix and whether two stand side by side, the extra and overlay
// signs, and the captions of the main slots.
#include "graphics/elements/symbols/ui/TWFRM_MergedSign.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TSlotsCase
{
    const char* Name;
    std::array<int32_t, 9> Slots;
    bool Vector;
    bool Very;
    std::array<uint8_t, 4> Stored;
    std::array<uint16_t, 4> MainSigns;
    std::array<uint8_t, 4> Intensities;
    uint16_t Extra;
    uint8_t ExtraIntensity;
    std::array<uint16_t, 4> Overlay;
    std::array<const char*, 4> Captions;
};

const TSlotsCase SlotsCases[] = {
    {"one sign", {7, 0, 0, 0, 0, 0, 0, 0, 0}, true, false, {}, {7, 0, 0, 0}, {1, 0, 0, 0}, 0, 2, {}, {"100%", "0%", "0%", "0%"}},
    {"slots one and three", {7, 0, 9, 0, 0, 0, 0, 0, 0}, true, false, {}, {7, 9, 0, 0}, {2, 4, 0, 0}, 0, 2, {},
     {"75%", "0%", "25%", "0%"}},
    {"side by side", {7, 9, 0, 0, 0, 0, 0, 0, 0}, true, false, {}, {7, 9, 0, 0}, {3, 3, 0, 0}, 0, 2, {},
     {"50%", "50%", "0%", "0%"}},
    {"slots two and three", {0, 7, 9, 0, 0, 0, 0, 0, 0}, true, false, {}, {7, 9, 0, 0}, {3, 3, 0, 0}, 0, 2, {},
     {"0%", "50%", "50%", "0%"}},
    {"three signs", {7, 8, 0, 9, 0, 0, 0, 0, 0}, true, false, {}, {7, 8, 9, 0}, {3, 4, 4, 0}, 0, 2, {},
     {"50%", "25%", "0%", "25%"}},
    {"four signs", {7, 8, 9, 10, 0, 0, 0, 0, 0}, true, false, {}, {7, 8, 9, 10}, {4, 4, 4, 4}, 0, 2, {},
     {"25%", "25%", "25%", "25%"}},
    {"extra sign very strong and overlays", {7, 0, 0, 0, 12, 21, 0, 23, 24}, true, true, {}, {7, 0, 0, 0},
     {1, 0, 0, 0}, 12, 1, {21, 0, 23, 24}, {"100%", "0%", "0%", "0%"}},
    {"no main sign", {0, 0, 0, 0, 12, 0, 0, 0, 0}, true, false, {}, {0, 0, 0, 0}, {0, 0, 0, 0}, 12, 2, {},
     {"100%", "0%", "0%", "0%"}},
    // A raster fill writes its index only and keeps its intensities; an unknown one keeps the caption.
    {"raster", {5, 0, 0, 0, 12, 21, 0, 0, 0}, false, true, {1, 0, 0, 0}, {5, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, {},
     {"100%", "0%", "0%", "0%"}},
    {"raster of unknown intensity", {5, 0, 0, 0, 0, 0, 0, 0, 0}, false, false, {9, 0, 0, 0}, {5, 0, 0, 0},
     {0, 0, 0, 0}, 0, 0, {}, {"", "0%", "0%", "0%"}},
};

} // namespace

TEST(MergedSignSlots, WriteTheFillAndItsCaptionsAsTheSlotsStand)
{
    for (const TSlotsCase& c : SlotsCases) {
        SCOPED_TRACE(c.Name);
        const TMergedSignWrite written = MergedSignWriteBack(c.Slots, c.Vector, c.Very, c.Stored);
        EXPECT_EQ(written.MainSigns, c.MainSigns);
        EXPECT_EQ(written.Intensities, c.Intensities);
        EXPECT_EQ(written.ExtraSign, c.Extra);
        EXPECT_EQ(written.ExtraIntensity, c.ExtraIntensity);
        EXPECT_EQ(written.OverlaySigns, c.Overlay);
        for (size_t slot = 0; slot < 4; ++slot)
            EXPECT_EQ(written.Captions[slot], QString::fromLatin1(c.Captions[slot])) << slot;
    }
}
