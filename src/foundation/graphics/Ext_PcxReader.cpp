/*
 * Recognises PCX pictures and turns them into QImages, giving a null image rather than an
 * exception for what it cannot take. Ext_DecodePCX first asks Ext_LooksLikePCX, whose size check
 * makes the fixed header offsets readable, and checks layout and sizes before Expand unpacks all
 * lines into one buffer. The rows are then copied as palette indices or woven together from three
 * colour planes.
 */
#include "foundation/graphics/Ext_PcxReader.h"

#include <QtEndian>

namespace ExtPcxReaderDetail {

constexpr qsizetype HeaderSize = 128;
constexpr qsizetype PaletteSize = 769;
constexpr uint8_t PaletteMarker = 0x0C;
// One run (two bytes) yields at most 63 bytes: more pixels than that cannot be in the data.
constexpr qint64 MaxExpansion = 32;

uint16_t Word16At(const QByteArray& data, qsizetype offset)
{
    return qFromLittleEndian<uint16_t>(data.constData() + offset);
}

// Expands the run-length data into exactly count bytes; false when the data ends first.
bool Expand(const uchar* data, qsizetype size, QByteArray& target, qint64 count)
{
    target.resize(count);
    uchar* out = reinterpret_cast<uchar*>(target.data());
    qint64 written = 0;
    qsizetype pos = 0;
    while (written < count) {
        if (pos >= size)
            return false;
        const uchar byte = data[pos++];
        // A byte with both top bits set holds a count in its low six bits for the value after it:
        // 0xC5 0x20 gives five bytes of 0x20. Pixel values from 0xC0 up therefore need a run of
        // one; a count of 0 writes nothing.
        if ((byte & 0xC0) == 0xC0) {
            if (pos >= size)
                return false;
            const uchar value = data[pos++];
            const qint64 run = std::min<qint64>(byte & 0x3F, count - written);
            std::fill(out + written, out + written + run, value);
            written += run;
        } else {
            out[written++] = byte;
        }
    }
    return true;
}

} // namespace ExtPcxReaderDetail

bool Ext_LooksLikePCX(const QByteArray& data)
{
    using namespace ExtPcxReaderDetail;
    if (data.size() < HeaderSize)
        return false;
    const uint8_t version = uint8_t(data.at(1));
    return uint8_t(data.at(0)) == 0x0A &&
           (version == 0 || version == 2 || version == 3 || version == 4 || version == 5) && data.at(2) == 1;
}

QImage Ext_DecodePCX(const QByteArray& data)
{
    using namespace ExtPcxReaderDetail;
    if (!Ext_LooksLikePCX(data))
        return QImage();
    const int bitsPerPixel = uint8_t(data.at(3));
    const int xMin = Word16At(data, 4);
    const int yMin = Word16At(data, 6);
    const int xMax = Word16At(data, 8);
    const int yMax = Word16At(data, 10);
    const int planes = uint8_t(data.at(65));
    const int bytesPerLine = Word16At(data, 66);
    if (xMax < xMin || yMax < yMin || bitsPerPixel != 8 || (planes != 1 && planes != 3))
        return QImage();
    // The corners are inclusive: 0 to 639 is 640 pixels.
    const int width = xMax - xMin + 1;
    const int height = yMax - yMin + 1;
    // The same pixel limit as every other picture type, before anything is allocated.
    if (bytesPerLine < width || qint64(width) * height > qint64(100) * 1000 * 1000)
        return QImage();

    qsizetype dataEnd = data.size();
    // The palette is the last 769 bytes, a marker and 256 RGB triples; it is cut off so that it is
    // not expanded as pixels.
    if (planes == 1) {
        if (data.size() < HeaderSize + PaletteSize ||
            uint8_t(data.at(data.size() - PaletteSize)) != PaletteMarker)
            return QImage();
        dataEnd = data.size() - PaletteSize;
    }
    const qint64 lineBytes = qint64(bytesPerLine) * planes;
    const qint64 total = lineBytes * height;
    // Two bytes give at most 63, so 31.5 for one, rounded up to 32; a header promising more is
    // refused before the buffer is allocated.
    if (total > (dataEnd - HeaderSize) * MaxExpansion)
        return QImage();
    QByteArray pixels;
    if (!Expand(reinterpret_cast<const uchar*>(data.constData()) + HeaderSize, dataEnd - HeaderSize, pixels,
                total))
        return QImage();

    QImage image(width, height, planes == 1 ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (image.isNull())
        return QImage();
    const uchar* source = reinterpret_cast<const uchar*>(pixels.constData());
    if (planes == 1) {
        QList<QRgb> palette(256);
        const uchar* entry = reinterpret_cast<const uchar*>(data.constData()) + dataEnd + 1;
        for (int i = 0; i < 256; ++i)
            palette[i] = qRgb(entry[3 * i], entry[3 * i + 1], entry[3 * i + 2]);
        image.setColorTable(palette);
        // Copied row by row, as bytesPerLine may exceed the width and QImage pads its own lines to
        // four bytes.
        for (int y = 0; y < height; ++y)
            std::copy(source + y * lineBytes, source + y * lineBytes + width, image.scanLine(y));
    } else {
        for (int y = 0; y < height; ++y) {
            // With bytesPerLine 4 and width 3, green starts at 4 and blue at 8 within the line;
            // bytes 3, 7 and 11 are padding and are skipped.
            const uchar* red = source + y * lineBytes;
            const uchar* green = red + bytesPerLine;
            const uchar* blue = green + bytesPerLine;
            uchar* out = image.scanLine(y);
            for (int x = 0; x < width; ++x) {
                out[3 * x] = red[x];
                out[3 * x + 1] = green[x];
                out[3 * x + 2] = blue[x];
            }
        }
    }
    return image;
}
