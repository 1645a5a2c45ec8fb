// Draws the placeholder pictures of the program's image lists and cursors as PNG files: each
// image list as horizontal strips of equally sized images with the counts the program's indexes
// count into, each cursor as a file of its own. The pictures only tell the images apart until
// real ones are drawn; the check-state images show what they stand for.
//
//   borlex_images_draw <output folder>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>

namespace BorlexImagesDrawDetail {

QColor ColourOf(int index, bool enabled)
{
    const QColor colour = QColor::fromHsv((index * 47) % 360, 160, 200);
    if (enabled)
        return colour;
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey);
}

// One image: a coloured tile on white with a white mark whose shape and count follow the index.
void DrawImage(QPainter& painter, const QRectF& box, int index, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal margin = box.width() / 8;
    const QRectF tile = box.adjusted(margin, margin, -margin, -margin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColourOf(index, enabled));
    painter.drawRoundedRect(tile, tile.width() / 6, tile.height() / 6);
    painter.setBrush(Qt::white);
    const qreal size = tile.width() / 3;
    const QPointF centre = tile.center();
    const QRectF mark(centre.x() - size / 2, centre.y() - size / 2, size, size);
    switch (index % 4) {
    case 0:
        painter.drawEllipse(mark);
        break;
    case 1:
        painter.drawRect(mark);
        break;
    case 2:
        painter.drawPolygon(QPolygonF({QPointF(mark.left(), mark.bottom()),
                                       QPointF(mark.center().x(), mark.top()), mark.bottomRight()}));
        break;
    default:
        painter.drawPolygon(
            QPolygonF({QPointF(mark.center().x(), mark.top()), QPointF(mark.right(), mark.center().y()),
                       QPointF(mark.center().x(), mark.bottom()), QPointF(mark.left(), mark.center().y())}));
        break;
    }
    painter.restore();
}

bool Save(const QImage& image, const QString& fileName)
{
    if (image.save(fileName, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
    return false;
}

// A strip of count images of size x size, numbered from first.
bool DrawStrip(const QString& fileName, int size, int first, int count)
{
    QImage strip(size * count, size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i)
        DrawImage(painter, QRectF(i * size, 0, size, size), first + i, true);
    painter.end();
    return Save(strip, fileName);
}

// Tool glyph pairs: the normal glyph left, the disabled one right, each size x size.
bool DrawGlyphStrip(const QString& fileName, int size, int first, int count)
{
    QImage strip(2 * size * count, size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i) {
        DrawImage(painter, QRectF(2 * i * size, 0, size, size), first + i, true);
        DrawImage(painter, QRectF((2 * i + 1) * size, 0, size, size), first + i, false);
    }
    painter.end();
    return Save(strip, fileName);
}

// Check states: 0 none, 1 checked, 2 unchecked, 3 checked and disabled, 4 unchecked and disabled.
bool DrawStateStrip(const QString& fileName)
{
    constexpr int size = 16;
    QImage strip(5 * size, size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int state = 1; state <= 4; ++state) {
        const bool disabled = state >= 3;
        const bool checked = state == 1 || state == 3;
        const QRectF box(state * size + 2.5, 2.5, size - 5, size - 5);
        painter.setPen(QPen(disabled ? QColor(160, 160, 160) : QColor(40, 40, 40), 1));
        painter.setBrush(disabled ? QColor(230, 230, 230) : QColor(250, 250, 250));
        painter.drawRect(box);
        if (checked) {
            painter.setPen(QPen(disabled ? QColor(150, 150, 150) : QColor(0, 110, 0), 2));
            painter.drawPolyline(QPolygonF({QPointF(box.left() + 2, box.center().y()),
                                            QPointF(box.center().x() - 1, box.bottom() - 2),
                                            QPointF(box.right() - 2, box.top() + 2)}));
        }
    }
    painter.end();
    return Save(strip, fileName);
}

// A cursor: a cross-hair through the hot spot in the middle with a numbered tile beside it.
bool DrawCursor(const QString& fileName, int number)
{
    constexpr int size = 32;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(size / 2, 2, size / 2, size - 3);
    painter.drawLine(2, size / 2, size - 3, size / 2);
    DrawImage(painter, QRectF(size / 2 + 2, size / 2 + 2, size / 2 - 2, size / 2 - 2), number, true);
    painter.end();
    return Save(image, fileName);
}

} // namespace BorlexImagesDrawDetail

int main(int argc, char* argv[])
{
    using namespace BorlexImagesDrawDetail;
    if (argc != 2) {
        std::fprintf(stderr, "usage: borlex_images_draw <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    const auto file = [&out](const char* name) { return out.filePath(QString::fromLatin1(name)); };
    bool ok = DrawStrip(file("MODULESENABLEDIMAGES01.png"), 64, 0, 9) &&
              DrawStrip(file("MODULESDISABLEDIMAGES01.png"), 64, 0, 9) &&
              DrawStrip(file("METHODIMAGES01.png"), 48, 0, 80) &&
              DrawStrip(file("METHODIMAGES02.png"), 48, 80, 79) &&
              DrawStrip(file("PROPIMAGES01.png"), 16, 0, 240) &&
              DrawStrip(file("PROPIMAGES02.png"), 16, 240, 240) &&
              DrawStrip(file("PROPIMAGES03.png"), 16, 480, 51) &&
              DrawGlyphStrip(file("GLYPHIMAGES01.png"), 18, 0, 100) &&
              DrawGlyphStrip(file("GLYPHIMAGES02.png"), 18, 100, 100) &&
              DrawGlyphStrip(file("GLYPHIMAGES03.png"), 18, 200, 23) &&
              DrawStrip(file("IMAGES32.png"), 32, 0, 3) && DrawStateStrip(file("STATEIMAGES.png")) &&
              DrawStrip(file("GLYPHIMAGES2.png"), 16, 0, 16);
    for (int number = 1; ok && number <= 41; ++number)
        ok = DrawCursor(out.filePath(QStringLiteral("CUR_%1.png").arg(number)), number);
    return ok ? 0 : 1;
}
