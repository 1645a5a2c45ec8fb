/*
 * Delegates drawing to the OnPaint callback, both for the screen and for the image that Picture
 * builds; without a callback both are plain white.
 */
#include "gui/TBorlexPaintBox.h"

#include <QImage>
#include <QPainter>

TBorlexPaintBox::TBorlexPaintBox(QWidget* parent) : QWidget(parent) {}

void TBorlexPaintBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (OnPaint)
        OnPaint(painter, rect());
    else
        painter.fillRect(rect(), Qt::white);
}

QImage TBorlexPaintBox::Picture()
{
    QImage image(size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so white is what stays where OnPaint draws nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    if (OnPaint)
        OnPaint(painter, rect());
    return image;
}
