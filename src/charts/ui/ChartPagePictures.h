#pragma once

#include "charts/timeline/TW_WDTimeLineDerived.h"

#include <QPixmap>

class QPainter;
class QRect;

// The pictures of the chart pages, drawn by the program itself.

// The t distribution of the t-test page: the density curve over its axis with both tails beyond
// the critical values shaded, filling the rectangle.
void ChartPage_PaintTDistribution(QPainter& painter, const QRect& rect);

// The picture of a stack type beside its radio on the stack-graphic page: columns or areas stacked
// to 100 % or with their real values, or bars side by side; 20 x 16 pixels.
void ChartPage_PaintStackType(QPainter& painter, const QRect& rect, TWDTimeLineStackGraphicType type);
QPixmap ChartPage_StackTypePicture(TWDTimeLineStackGraphicType type);
