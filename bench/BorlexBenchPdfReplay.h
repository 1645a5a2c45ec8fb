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

// The PDF's size in bytes; its bytes into pdf where one is given.
inline size_t BorlexBenchReplayPdf(const std::vector<std::unique_ptr<QPicture>>& pictures, QByteArray* pdf = nullptr)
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
            // drawPicture scales a picture by the writer's resolution over the picture's own (the
            // screen's, where it was recorded); the page units go to the page at the writer's.
            const QPicture& picture = *pictures[i];
            painter.scale(1200 / 254.0 * picture.logicalDpiX() / writer.logicalDpiX(),
                          1200 / 254.0 * picture.logicalDpiY() / writer.logicalDpiY());
            painter.drawPicture(0, 0, picture);
            painter.restore();
        }
        painter.end();
    }
    if (pdf)
        *pdf = buffer.data();
    return size_t(buffer.size());
}
