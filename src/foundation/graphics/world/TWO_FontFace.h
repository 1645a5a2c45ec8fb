#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <cstdint>
#include <memory>

// A device font: a resolved face at a whole pixel size with its metrics. The metrics come from the
// unhinted outlines at that size, so they are the same on every device (screen, raster, PDF) and
// scale with the size.
struct TWO_FontFace
{
    explicit TWO_FontFace(const QFont& font);

    QFont Font;
    QFontMetricsF Metrics;
    // Rounded metrics in device units, as text output and measuring use them.
    int32_t Ascent = 0;
    int32_t Descent = 0;
    // Ascent + descent: the cell of one line.
    int32_t Height = 0;
    int32_t ExternalLeading = 0;

    // The advance width of the text in device units, rounded; never negative. Widths already
    // measured come from a memo shared by all faces (each face under a number of its own, never
    // reused): laying out a log measures the same texts and their prefixes again for the
    // placement, the paging and every paint, and shaping a text costs far more than the look-up.
    // Safe from any thread.
    int32_t TextWidth(const QString& text) const;

private:
    uint64_t FMemoKey;
};

using TWO_FontFacePtr = std::shared_ptr<const TWO_FontFace>;
