/*
 * Rounds a font's metrics to whole device units once and measures text widths through one memo
 * table that all faces share. The constructor draws a key, and TextWidth joins it to the text, so
 * equal texts in different faces keep separate entries.
 */
#include "foundation/graphics/world/TWO_FontFace.h"

#include "foundation/util/TW_Math.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <utility>

namespace TWOFontFaceDetail {

// The memo of all faces keeps at most this many texts of at most MaxMemoText characters (a few
// megabytes); when full it starts again.
constexpr qsizetype MaxMemoEntries = 32768;
constexpr qsizetype MaxMemoText = 256;

struct TWidthMemo
{
    QMutex Lock;
    QHash<std::pair<uint64_t, QString>, int32_t> Widths;
};

TWidthMemo& Memo()
{
    static TWidthMemo memo;
    return memo;
}

uint64_t NextMemoKey()
{
    static std::atomic<uint64_t> next{0};
    return ++next;
}

} // namespace TWOFontFaceDetail

// Members initialise in declaration order, which these initialisers need: Metrics comes before the
// values rounded from it, and Ascent and Descent before their sum.
TWO_FontFace::TWO_FontFace(const QFont& font)
    : Font(font), Metrics(font), Ascent(Ext_RoundEven32(Metrics.ascent())),
      Descent(Ext_RoundEven32(Metrics.descent())), Height(Ascent + Descent),
      ExternalLeading(std::max(0, Ext_RoundEven32(Metrics.leading()))),
      FMemoKey(TWOFontFaceDetail::NextMemoKey())
{
}

int32_t TWO_FontFace::TextWidth(const QString& text) const
{
    using namespace TWOFontFaceDetail;
    if (text.isEmpty())
        return 0;
    const bool memo = text.size() <= MaxMemoText;
    TWidthMemo& widths = Memo();
    if (memo) {
        QMutexLocker locker(&widths.Lock);
        if (const auto found = widths.Widths.constFind({FMemoKey, text}); found != widths.Widths.constEnd())
            return found.value();
    }
    // Measured with the lock released, so slow shaping does not block other threads. Two threads
    // may measure the same text at once; the later insert merely replaces an equal entry.
    const int32_t width = std::max(0, Ext_RoundEven32(Metrics.horizontalAdvance(text)));
    if (memo) {
        QMutexLocker locker(&widths.Lock);
        if (widths.Widths.size() >= MaxMemoEntries)
            widths.Widths.clear();
        widths.Widths.insert({FMemoKey, text}, width);
    }
    return width;
}
