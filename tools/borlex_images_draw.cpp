// Draws the pictures of the program's image lists and cursors as PNG files: each image list as
// horizontal strips of equally sized images with the counts the program's indexes count into, each
// cursor as a file of its own. Most list pictures only tell the images apart until real ones are
// drawn; the check-state images and the cursors of the drawing-surface tools show what they stand
// for.
//
//   borlex_images_draw <output folder>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>

namespace BorlexImagesDrawDetail {

// The hue advances 47 degrees per index. 47 and 360 share no factor, so indexes 0 to 359 all get
// different hues, while neighbours stay well apart: index 1 gives 47, index 8 gives 376 % 360 =
// 16. Index 360 starts the cycle again. The index must not be negative, since the remainder would
// then be no valid hue.
QColor ColourOf(int index, bool enabled)
{
    const QColor colour = QColor::fromHsv((index * 47) % 360, 160, 200);
    if (enabled)
        return colour;
    // The disabled colour is the weighted grey of the enabled one, so a disabled glyph keeps the
    // brightness of its normal twin and loses only the hue.
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey);
}

// One image: a coloured tile on white with a white mark whose shape and count follow the index.
void DrawImage(QPainter& painter, const QRectF& box, int index, bool enabled)
{
    // Pen, brush and render hint are changed below. The save and the restore at the end keep these
    // changes from the caller, which uses the same painter for the next image.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // All measures derive from the box width, so one routine serves every image size. A box of 64
    // gives a margin of 8, a tile of 48 and a mark of 16; a box of 18 gives 2.25, 13.5 and 4.5,
    // which is why the sizes are kept as fractions.
    const qreal margin = box.width() / 8;
    const QRectF tile = box.adjusted(margin, margin, -margin, -margin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColourOf(index, enabled));
    painter.drawRoundedRect(tile, tile.width() / 6, tile.height() / 6);
    painter.setBrush(Qt::white);
    const qreal size = tile.width() / 3;
    const QPointF centre = tile.center();
    const QRectF mark(centre.x() - size / 2, centre.y() - size / 2, size, size);
    // The shape repeats every four indexes: ellipse, square, triangle, diamond. As 360 is
    // divisible by 4, shape and hue repeat together, so index 360 draws the same picture as index
    // 0.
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

// The format is named explicitly, so it does not depend on the file's suffix. A failure is
// reported here with the file name; callers only pass the result on, and main turns it into the
// exit code.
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
    // Image i occupies the pixels from i * size to (i + 1) * size - 1. Only the drawn index is
    // shifted by first, so a list split over several files goes on counting: with first 80, the
    // leftmost image of the second file shows index 80.
    QImage strip(size * count, size, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the tiles leave a margin uncovered, so the background
    // must be filled before painting.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i)
        DrawImage(painter, QRectF(i * size, 0, size, size), first + i, true);
    // Painting is finished explicitly before the image is handed to Save, as the painter would
    // otherwise stay active on it until the function returns.
    painter.end();
    return Save(strip, fileName);
}

// Tool glyph pairs: the normal glyph left, the disabled one right, each size x size.
bool DrawGlyphStrip(const QString& fileName, int size, int first, int count)
{
    // Each glyph takes two cells, so 100 glyphs of size 18 make a strip 3600 pixels wide and 18
    // high. Glyph 3 has its normal picture at x = 108 and its disabled one at x = 126. Both halves
    // get the same index and so the same mark.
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
    // State 0 is never drawn, but its cell exists: the strip is five cells wide, and the first
    // stays white so that the state number can serve directly as the image index.
    for (int state = 1; state <= 4; ++state) {
        const bool disabled = state >= 3;
        const bool checked = state == 1 || state == 3;
        // The half-pixel offset puts the centre of the one-pixel pen in the middle of a pixel,
        // which keeps the outline sharp under antialiasing. For state 1 the box runs from 18.5 to
        // 29.5 across and from 2.5 to 13.5 down.
        const QRectF box(state * size + 2.5, 2.5, size - 5, size - 5);
        painter.setPen(QPen(disabled ? QColor(160, 160, 160) : QColor(40, 40, 40), 1));
        painter.setBrush(disabled ? QColor(230, 230, 230) : QColor(250, 250, 250));
        painter.drawRect(box);
        if (checked) {
            // The thicker pen is for the tick only; the next pass sets the box pen again. In state
            // 1 the tick goes through (20.5, 8), (23, 11.5) and (27.5, 4.5), which stays inside
            // the box outline.
            painter.setPen(QPen(disabled ? QColor(150, 150, 150) : QColor(0, 110, 0), 2));
            painter.drawPolyline(QPolygonF({QPointF(box.left() + 2, box.center().y()),
                                            QPointF(box.center().x() - 1, box.bottom() - 2),
                                            QPointF(box.right() - 2, box.top() + 2)}));
        }
    }
    painter.end();
    return Save(strip, fileName);
}

// The picture of a drawing-surface tool in the box beside a cursor's hot spot (cursor numbers 1
// to 28): what the tool makes or does. False for the other numbers.
bool DrawToolSymbol(QPainter& painter, const QRectF& box, int number)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 160), 1.2));
    painter.setBrush(Qt::NoBrush);
    // One unit is taken off each side so that strokes along the edge stay inside the box.
    // DrawCursor passes a box of 13 x 13 from (18, 18), which leaves an area of 11 x 11 from 19 to
    // 30 with its centre at 24.5. The fixed offsets in the cases below are chosen for about this
    // size and do not scale with the box.
    const QRectF b = box.adjusted(1, 1, -1, -1);
    const qreal l = b.left(), t = b.top(), r = b.right(), bt = b.bottom(), w = b.width(), h = b.height();
    const QPointF c = b.center();
    const auto magnifier = [&](bool plus) {
        // With a width of 11 the lens is 7.7 across. Its rim crosses the diagonal about 6.6 from
        // the corner and the handle starts at 6.7, so the two appear joined.
        const QRectF lens(l, t, w * 0.7, h * 0.7);
        painter.drawEllipse(lens);
        painter.drawLine(QPointF(lens.right() - 1, lens.bottom() - 1), QPointF(r, bt));
        const QPointF m = lens.center();
        painter.drawLine(QPointF(m.x() - 2.5, m.y()), QPointF(m.x() + 2.5, m.y()));
        if (plus)
            painter.drawLine(QPointF(m.x(), m.y() - 2.5), QPointF(m.x(), m.y() + 2.5));
    };
    // A frame with a mark inside: one stroke (one object), a V (variable), two strokes (many).
    const auto frame = [&](const QRectF& f, int mark) {
        // The frame takes its own rectangle instead of using b, because the multi-object case
        // passes a smaller one. Any mark other than 1 and 2 draws the two strokes.
        painter.drawRect(f);
        const QPointF m = f.center();
        if (mark == 1)
            painter.drawLine(QPointF(m.x(), f.top() + 2), QPointF(m.x(), f.bottom() - 2));
        else if (mark == 2)
            painter.drawPolyline(QPolygonF({QPointF(m.x() - 2.5, f.top() + 2), QPointF(m.x(), f.bottom() - 2),
                                            QPointF(m.x() + 2.5, f.top() + 2)}));
        else
            for (const qreal dx : {-1.5, 1.5})
                painter.drawLine(QPointF(m.x() + dx, f.top() + 2), QPointF(m.x() + dx, f.bottom() - 2));
    };
    bool drawn = true;
    switch (number) {
    case 1: magnifier(true); break;                                        // zoom in
    case 2: magnifier(false); break;                                       // zoom out
    case 3: painter.drawLine(QPointF(l, bt), QPointF(r, t)); break;        // line
    case 4:                                                                // polyline
        painter.drawPolyline(QPolygonF({QPointF(l, bt), QPointF(l + w / 3, t), QPointF(l + 2 * w / 3, bt - 3),
                                        QPointF(r, t + 2)}));
        break;
    case 5:                                                                // polyline nodes
        painter.drawPolyline(QPolygonF({QPointF(l, bt), QPointF(c.x(), t), QPointF(r, bt)}));
        for (const QPointF& p : {QPointF(l, bt), QPointF(c.x(), t), QPointF(r, bt)})
            painter.drawRect(QRectF(p.x() - 1.5, p.y() - 1.5, 3, 3));
        break;
    case 6: painter.drawRect(b.adjusted(0, 2, 0, -2)); break;              // rectangle
    // Both radii come from the width, so the shape stays a circle even in a box that is not
    // square.
    case 7: painter.drawEllipse(c, w / 2, w / 2); break;                   // circle
    case 8: painter.drawEllipse(b.adjusted(0, 3, 0, -3)); break;           // ellipse
    case 9:                                                                // text
        painter.drawLine(QPointF(l + 1, t + 1), QPointF(r - 1, t + 1));
        painter.drawLine(QPointF(c.x(), t + 1), QPointF(c.x(), bt));
        break;
    case 10:                                                               // picture
        painter.drawRect(b);
        painter.drawPolyline(QPolygonF({QPointF(l, bt), QPointF(l + w / 3, c.y()), QPointF(c.x(), bt - 3),
                                        QPointF(r - 3, t + 3), QPointF(r, bt - 4)}));
        break;
    case 11: {                                                             // symbol
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // The ten corners alternate between the outer radius (even i) and the inner one (odd
            // i), 36 degrees apart. The start at -90 degrees puts the first tip at the top,
            // because y grows downwards. With w = 11 the radii are 5.5 and 2.2.
            const qreal radius = i % 2 ? w / 5 : w / 2;
            const qreal angle = -M_PI / 2 + i * M_PI / 5;
            star << QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        }
        painter.drawPolygon(star);
        break;
    }
    case 12: frame(b, 1); break;                                         // single-object frame
    case 13:                                                               // layer column
        painter.drawRect(QRectF(c.x() - 3, t, 6, h));
        for (int i = 1; i < 4; ++i)
            painter.drawLine(QPointF(c.x() - 3, t + i * h / 4), QPointF(c.x() + 3, t + i * h / 4));
        break;
    case 14:                                                               // well
        painter.drawLine(QPointF(c.x() - 3, t), QPointF(c.x() - 3, bt));
        painter.drawLine(QPointF(c.x() + 3, t), QPointF(c.x() + 3, bt));
        painter.drawLine(QPointF(c.x() - 3, bt), QPointF(c.x() + 3, bt));
        painter.drawLine(QPointF(l, t), QPointF(r, t));
        break;
    case 15:                                                               // samples
        // The dots are filled, unlike the outlines of most other symbols. The brush needs no reset
        // here, since the restore at the end brings back the caller's.
        painter.setBrush(QColor(0, 0, 160));
        for (int i = 0; i < 3; ++i)
            painter.drawEllipse(QPointF(c.x(), t + 2 + i * (h - 4) / 2), 1.6, 1.6);
        break;
    case 16: frame(b, 2); break;                                         // variable text
    case 17:                                                               // depth scale
        painter.drawLine(QPointF(c.x(), t), QPointF(c.x(), bt));
        // Five ticks divide the height into quarters. Those at the ends and in the middle (even i)
        // are 4 long, the ones between them 2.
        for (int i = 0; i <= 4; ++i)
            painter.drawLine(QPointF(c.x(), t + i * h / 4), QPointF(c.x() + (i % 2 ? 2 : 4), t + i * h / 4));
        break;
    case 18:                                                               // groundwater
        painter.drawPolygon(QPolygonF({QPointF(l + 2, t + 2), QPointF(r - 2, t + 2), QPointF(c.x(), c.y() + 1)}));
        painter.drawLine(QPointF(l, c.y() + 3), QPointF(r, c.y() + 3));
        painter.drawLine(QPointF(l + 3, bt - 1), QPointF(r - 3, bt - 1));
        break;
    case 19: {                                                             // measured curve
        QPainterPath path(QPointF(l + 2, t));
        // The first control point lies at the right edge and the second at the left, which bends
        // the curve into an S.
        path.cubicTo(QPointF(r, t + h / 3), QPointF(l, t + 2 * h / 3), QPointF(r - 2, bt));
        painter.drawPath(path);
        painter.drawLine(QPointF(l, t), QPointF(l, bt));
        break;
    }
    case 20:                                                               // symbol column
        painter.drawRect(QRectF(c.x() - 4, t, 8, h));
        painter.drawEllipse(QPointF(c.x(), t + h / 4), 1.5, 1.5);
        painter.drawLine(QPointF(c.x() - 2, t + 3 * h / 4), QPointF(c.x() + 2, t + 3 * h / 4));
        break;
    case 21:                                                               // variable picture
        painter.drawRect(b);
        painter.drawPolyline(QPolygonF({QPointF(l, bt), QPointF(c.x(), c.y()), QPointF(r, bt)}));
        // The small V at the top marks the picture as variable, like the V inside the frame of the
        // variable text.
        painter.drawPolyline(QPolygonF({QPointF(c.x() - 2, t + 1), QPointF(c.x(), t + 4), QPointF(c.x() + 2, t + 1)}));
        break;
    case 22:                                                               // report table
        painter.drawRect(b);
        painter.drawLine(QPointF(l, t + h / 3), QPointF(r, t + h / 3));
        painter.drawLine(QPointF(l, t + 2 * h / 3), QPointF(r, t + 2 * h / 3));
        painter.drawLine(QPointF(c.x(), t), QPointF(c.x(), bt));
        break;
    case 23:                                                               // chart
        painter.drawLine(QPointF(l, bt), QPointF(r, bt));
        painter.setBrush(QColor(0, 0, 160));
        // The bars are h / 3.5 higher from one to the next. A rectangle extends downwards from its
        // top, so each one starts its own height above the base line. For h = 11 the heights are
        // about 3.1, 6.3 and 9.4, so the tallest stays within the area.
        for (int i = 0; i < 3; ++i)
            painter.drawRect(QRectF(l + 1 + i * w / 3, bt - (i + 1) * h / 3.5, w / 5, (i + 1) * h / 3.5));
        break;
    case 24:                                                               // pan: four arrows
        painter.drawLine(QPointF(c.x(), t), QPointF(c.x(), bt));
        painter.drawLine(QPointF(l, c.y()), QPointF(r, c.y()));
        painter.drawPolyline(QPolygonF({QPointF(c.x() - 2, t + 2), QPointF(c.x(), t), QPointF(c.x() + 2, t + 2)}));
        painter.drawPolyline(QPolygonF({QPointF(c.x() - 2, bt - 2), QPointF(c.x(), bt), QPointF(c.x() + 2, bt - 2)}));
        painter.drawPolyline(QPolygonF({QPointF(l + 2, c.y() - 2), QPointF(l, c.y()), QPointF(l + 2, c.y() + 2)}));
        painter.drawPolyline(QPolygonF({QPointF(r - 2, c.y() - 2), QPointF(r, c.y()), QPointF(r - 2, c.y() + 2)}));
        break;
    case 25:                                                               // multi-object frame
        // Two frames of 8 x 8 overlap: the rear one at the upper right, the front one with its
        // strokes at the lower left. No brush is set, so the outline of the rear frame shows
        // through the front one.
        painter.drawRect(b.adjusted(3, 0, 0, -3));
        frame(b.adjusted(0, 3, -3, 0), 3);
        break;
    case 27:                                                               // section tool
        painter.drawPolygon(QPolygonF({QPointF(l, c.y()), QPointF(c.x(), t + 2), QPointF(r, c.y() - 2),
                                       QPointF(r, bt), QPointF(l, bt)}));
        painter.drawLine(QPointF(l, c.y() + 3), QPointF(r, c.y() + 1));
        break;
    case 28:                                                               // legend
        for (int i = 0; i < 3; ++i) {
            painter.drawRect(QRectF(l, t + i * h / 3, 3, 3));
            // The added 1.5 is half the height of the 3 x 3 key box, so each line sits level with
            // the middle of its box.
            painter.drawLine(QPointF(l + 5, t + 1.5 + i * h / 3), QPointF(r, t + 1.5 + i * h / 3));
        }
        break;
    // Number 26 and the numbers from 29 on end here. Nothing has been painted by then, so the
    // caller can still fill the area with a numbered tile.
    default:
        drawn = false;
        break;
    }
    painter.restore();
    return drawn;
}

// A cursor: a cross-hair through the hot spot in the middle with the tool's picture beside it
// (a numbered tile for the cursors that are no tool).
bool DrawCursor(const QString& fileName, int number)
{
    constexpr int size = 32;
    // Unlike the strips, a cursor needs an alpha channel: everything except the cross-hair and the
    // picture beside it must stay transparent.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    // The lines run from 2 to 29 and cross at (16, 16), which is the hot spot.
    painter.drawLine(size / 2, 2, size / 2, size - 3);
    painter.drawLine(2, size / 2, size - 3, size / 2);
    const QRectF box(size / 2 + 2, size / 2 + 2, size / 2 - 3, size / 2 - 3);
    // A nearly opaque white patch lies under the picture so that its thin lines stay readable on a
    // dark background. It has to be painted before the symbol or tile.
    painter.fillRect(box, QColor(255, 255, 255, 220));
    if (!DrawToolSymbol(painter, box, number))
        DrawImage(painter, QRectF(size / 2 + 2, size / 2 + 2, size / 2 - 2, size / 2 - 2), number, true);
    painter.end();
    return Save(image, fileName);
}

} // namespace BorlexImagesDrawDetail

// The exit code is 2 for a wrong call and 1 when the folder or a picture cannot be written. No
// QGuiApplication is created, which is enough for shapes on a QImage; drawing text would need one.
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
    // The chain stops at the first strip that cannot be written; files written before it remain.
    // Where a list is split, each first equals the sum of the counts before it: the property
    // images start at 0, 240 and 480 and number 531 in all. A changed count must therefore be
    // carried into the following calls.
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
    // Cursor numbers start at 1 and appear unpadded in the file names. The test of ok skips all
    // cursors after a failed strip and ends the loop at the first failed cursor.
    for (int number = 1; ok && number <= 41; ++number)
        ok = DrawCursor(out.filePath(QStringLiteral("CUR_%1.png").arg(number)), number);
    return ok ? 0 : 1;
}
