/*
 * Turns colour values into plain RGB, mixes two of them and picks a colour from a ramp. Each step
 * rests on the one before: Ext_ColorRampAt finds the two neighbours and leaves the mixing to
 * Ext_BlendColors, which first resolves both colours.
 */
#include "graphics/elements/symbols/Ext_Colors.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_Math.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>

namespace ExtColorsDetail {

constexpr uint32_t SystemColorFlag = 0x80000000u;
constexpr uint16_t TextRampNeedsTwoColors = 10262;

struct TSystemColor
{
    uint8_t Index;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// The Windows colour indexes by the desktop palette's role for them.
constexpr TSystemColor SystemColors[] = {
    {4, QPalette::Active, QPalette::Window},       {5, QPalette::Active, QPalette::Base},
    {7, QPalette::Active, QPalette::WindowText},   {8, QPalette::Active, QPalette::Text},
    {13, QPalette::Active, QPalette::Highlight},   {14, QPalette::Active, QPalette::HighlightedText},
    {15, QPalette::Active, QPalette::Button},      {16, QPalette::Active, QPalette::Dark},
    {17, QPalette::Disabled, QPalette::Text},      {18, QPalette::Active, QPalette::ButtonText},
    {20, QPalette::Active, QPalette::Light},       {21, QPalette::Active, QPalette::Shadow},
    {22, QPalette::Active, QPalette::Midlight},    {23, QPalette::Active, QPalette::ToolTipText},
    {24, QPalette::Active, QPalette::ToolTipBase},
};

uint32_t FromQColor(const QColor& color)
{
    // Red goes into the lowest byte: red 255, green 128, blue 0 gives 0x000080FF.
    return uint32_t(color.red()) | (uint32_t(color.green()) << 8) | (uint32_t(color.blue()) << 16);
}

uint32_t BlendChannel(uint32_t c1, uint32_t c2, double t)
{
    // Computed in double so that a falling channel does not wrap below zero. From 10 to 20 at t =
    // 0.25 the value is 12.5, which rounds to the even 12.
    const double value = double(c1) + (double(c2) - double(c1)) * t;
    return uint32_t(Ext_RoundEven32(value)) & 0xFFu;
}

} // namespace ExtColorsDetail

uint32_t Ext_ResolveColor(uint32_t color)
{
    using namespace ExtColorsDetail;
    // The whole top byte has to be 0x80: 0x8000000F means index 15, while 0x8100000F is the plain
    // colour 0x00000F.
    if ((color & 0xFF000000u) != SystemColorFlag)
        return color & 0x00FFFFFFu;
    const uint8_t index = uint8_t(color & 0xFFu);
    // The application's palette is asked for only when a GUI application object exists; a console
    // program gets a default QPalette.
    const QPalette palette = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                 ? QGuiApplication::palette()
                                 : QPalette();
    for (const TSystemColor& entry : SystemColors)
        if (entry.Index == index)
            return FromQColor(palette.color(entry.Group, entry.Role));
    // An index that the table does not list falls back to the window colour.
    return FromQColor(palette.color(QPalette::Active, QPalette::Window));
}

uint32_t Ext_BlendColors(uint32_t color1, uint32_t color2, double t)
{
    using ExtColorsDetail::BlendChannel;
    // Resolved before the split into channels, because the low byte of a system value is an index
    // and not a red part.
    const uint32_t a = Ext_ResolveColor(color1);
    const uint32_t b = Ext_ResolveColor(color2);
    const uint32_t red = BlendChannel(a & 0xFFu, b & 0xFFu, t);
    const uint32_t green = BlendChannel((a >> 8) & 0xFFu, (b >> 8) & 0xFFu, t);
    const uint32_t blue = BlendChannel((a >> 16) & 0xFFu, (b >> 16) & 0xFFu, t);
    return red + 256u * green + 65536u * blue;
}

uint32_t Ext_ColorRampAt(std::span<const uint32_t> colors, double x)
{
    if (colors.size() < 2)
        throw EBorlexError::CreateResFmt(ExtColorsDetail::TextRampNeedsTwoColors, {});
    const size_t n = colors.size() - 1;
    // Written as a negation so that a NaN also ends here with the first colour instead of reaching
    // the index computation.
    if (!(x > 0))
        return colors.front();
    if (x >= 1)
        return colors.back();
    // With three colours n is 2; x = 0.75 gives k = 1, d = 0.5 and a share of 0.5, halfway between
    // the second and the third. The cap at n - 1 keeps colors[k + 1] inside the span even if the
    // product rounds up to n.
    const size_t k = std::min(size_t(std::trunc(x * double(n))), n - 1);
    const double d = 1.0 / double(n);
    return Ext_BlendColors(colors[k], colors[k + 1], (x - d * double(k)) / d);
}
