#include "import/legacy/convert/TLegacySceneConverter.h"

#include <array>
#include <utility>

namespace TLegacySceneConverterDetail {

constexpr std::array<std::pair<int, uint8_t>, 8> SectionSceneKinds = {{
    {29, 14},
    {30, 15},
    {31, 16},
    {32, 17},
    {33, 18},
    {34, 19},
    {36, 35},
    {40, 39},
}};

} // namespace TLegacySceneConverterDetail

std::optional<uint8_t> LegacySectionSceneKind(int legacyKind)
{
    for (const auto& [legacy, current] : TLegacySceneConverterDetail::SectionSceneKinds) {
        if (legacy == legacyKind)
            return current;
    }
    return std::nullopt;
}

int LegacySitePlanSceneKind(int legacyKind)
{
    return legacyKind == 34 ? 24 : legacyKind;
}
