#include "foundation/graphics/world/TWO_FontFace.h"

#include "foundation/util/TW_Math.h"

#include <QMutexLocker>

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
    const bool memo = text.size() <= MaxMemoText;
    if (memo) {
        QMutexLocker locker(&FWidthLock);
        if (const auto found = FWidths.constFind(text); found != FWidths.constEnd())
            return found.value();
    }
    const int32_t width = std::max(0, Ext_RoundEven32(Metrics.horizontalAdvance(text)));
    if (memo) {
        QMutexLocker locker(&FWidthLock);
        if (FWidths.size() >= MaxMemoEntries)
            FWidths.clear();
        FWidths.insert(text, width);
    }
    return width;
}
