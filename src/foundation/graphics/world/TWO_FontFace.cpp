#include "foundation/graphics/world/TWO_FontFace.h"

#include "foundation/util/TW_Math.h"

#include <algorithm>

TWO_FontFace::TWO_FontFace(const QFont& font)
    : Font(font), Metrics(font), Ascent(Ext_RoundEven32(Metrics.ascent())),
      Descent(Ext_RoundEven32(Metrics.descent())), Height(Ascent + Descent),
      ExternalLeading(std::max(0, Ext_RoundEven32(Metrics.leading())))
{
}

int32_t TWO_FontFace::TextWidth(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    return std::max(0, Ext_RoundEven32(Metrics.horizontalAdvance(text)));
}
