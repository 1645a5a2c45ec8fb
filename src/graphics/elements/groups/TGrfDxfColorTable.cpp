#include "graphics/elements/groups/TGrfDxfColorTable.h"

#include "foundation/util/TW_Math.h"

#include <cmath>

namespace TGrfDxfColorTableDetail {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return (r << 16) | (g << 8) | b;
}

// The five shades of every hue.
constexpr double Shades[] = {1.0, 0.8, 0.6, 0.5, 0.3};
constexpr uint32_t Greys[] = {51, 91, 132, 173, 214, 255};
constexpr uint8_t BlackIndex = 7;
constexpr int FirstSearched = 10;

// The fully saturated colour of a hue (degrees) as red, green and blue 0 .. 1.
void Hue(double degrees, double& r, double& g, double& b)
{
    const double h = std::fmod(degrees, 360.0) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    r = g = b = 0;
    switch (int(h)) {
    case 0:
        r = 1, g = x;
        break;
    case 1:
        r = x, g = 1;
        break;
    case 2:
        g = 1, b = x;
        break;
    case 3:
        g = x, b = 1;
        break;
    case 4:
        r = x, b = 1;
        break;
    default:
        r = 1, b = x;
        break;
    }
}

uint32_t Channel(double value)
{
    return uint32_t(Ext_RoundEven32(value * 255.0));
}

} // namespace TGrfDxfColorTableDetail

TGrfDxfColorTable::TGrfDxfColorTable()
{
    using namespace TGrfDxfColorTableDetail;
    FColors[0] = Rgb(0, 0, 0);
    const uint32_t standard[] = {Rgb(255, 0, 0),     Rgb(255, 255, 0),   Rgb(0, 255, 0),
                                 Rgb(0, 255, 255),   Rgb(0, 0, 255),     Rgb(255, 0, 255),
                                 Rgb(255, 255, 255), Rgb(128, 128, 128), Rgb(192, 192, 192)};
    for (int i = 0; i < 9; ++i)
        FColors[size_t(i + 1)] = standard[i];
    for (int i = 10; i < 250; ++i) {
        double r = 0;
        double g = 0;
        double b = 0;
        Hue((i - 10) / 10 * 15.0, r, g, b);
        const int step = (i - 10) % 10;
        const double shade = Shades[step / 2];
        // The odd indexes are the hue at half saturation.
        auto component = [&](double c) { return Channel(shade * (step % 2 ? 0.5 + 0.5 * c : c)); };
        FColors[size_t(i)] = Rgb(component(r), component(g), component(b));
    }
    for (int i = 0; i < 6; ++i)
        FColors[size_t(250 + i)] = Rgb(Greys[i], Greys[i], Greys[i]);
}

uint8_t TGrfDxfColorTable::GetDXFColor(uint32_t color) const
{
    using namespace TGrfDxfColorTableDetail;
    const int32_t red = int32_t(color & 0xFF);
    const int32_t green = int32_t((color >> 8) & 0xFF);
    const int32_t blue = int32_t((color >> 16) & 0xFF);
    if (red == 0 && green == 0 && blue == 0)
        return BlackIndex;
    int best = FirstSearched;
    int64_t bestDistance = INT64_MAX;
    for (int i = FirstSearched; i < 256; ++i) {
        const uint32_t c = FColors[size_t(i)];
        const int64_t dr = int32_t((c >> 16) & 0xFF) - red;
        const int64_t dg = int32_t((c >> 8) & 0xFF) - green;
        const int64_t db = int32_t(c & 0xFF) - blue;
        const int64_t distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return uint8_t(best);
}
