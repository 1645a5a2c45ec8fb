/*
 * Turns character positions into pixels by measuring text, so Content and SpellElements must
 * belong to the same text when drawing starts.
 */
#include "foundation/model/TBorlexEditSpellChecker.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

void TBorlexEditSpellChecker::DrawSpellElements(QPainter& painter, const QRect& rect,
                                                const TextWidthFunction& textWidth) const
{
    const auto widthOf = [&](const QString& text) {
        return textWidth ? textWidth(text) : painter.fontMetrics().horizontalAdvance(text);
    };
    // Exclusive, like the right edge of the edit's client rectangle.
    const int right = rect.left() + rect.width();
    const int y = rect.top() + 1;
    for (const TSpellElement& element : SpellElements) {
        // With left 10, width 100, a prefix 95 wide and a marked text 20 wide, x is 105 and end is
        // cut from 125 to 110, so pixels 105 to 109 are drawn.
        const int x = rect.left() + widthOf(Content.left(static_cast<qsizetype>(element.ErrorPosition)));
        // Elements need not be sorted by position: a later one may still be visible, so the loop
        // goes on.
        if (x >= right)
            continue;
        const int end = std::min(right, x + widthOf(element.ErrorString));
        // A text of no width would otherwise draw backwards, from x to x - 1.
        if (end <= x)
            continue;
        const QColor colour =
            element.ErrorType == TSpellErrorType::mispct_Error ? QColor(255, 0, 0) : QColor(75, 172, 198);
        const QPen previous = painter.pen();
        painter.setPen(QPen(colour, 1, Qt::SolidLine));
        // The end pixel is not part of the underline.
        painter.drawLine(x, y, end - 1, y);
        painter.setPen(previous);
    }
}
