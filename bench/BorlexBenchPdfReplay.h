#pragma once

// The limit of the PDF benchmarks: pages recorded once in page units (0.1 mm), replayed into a bare
// QPdfWriter of A4 pages with the same primitives, fonts and brushes.

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include <cstddef>
#include <memory>
#include <vector>

// The PDF's size in bytes.
inline size_t BorlexBenchReplayPdf(const std::vector<std::unique_ptr<QPicture>>& pictures)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (i > 0)
                writer.newPage();
            painter.save();
            painter.scale(1200 / 254.0, 1200 / 254.0);
            painter.drawPicture(0, 0, *pictures[i]);
            painter.restore();
        }
        painter.end();
    }
    return size_t(buffer.size());
}
