#include "gui/TBorlexButtonEdit.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexPictures.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace TBorlexButtonEditDetail {

constexpr int MinimumHeight = 5;

// The three button pictures, drawn rather than loaded, in the palette's text colour.
QIcon GlyphIcon(TBorlexButtonEditGlyph glyph, const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(colour);
    painter.setBrush(colour);
    switch (glyph) {
    case btglyph_3Dots:
        for (int x : {3, 7, 11})
            painter.drawRect(x, 11, 1, 1);
        break;
    case btglyph_Calc:
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(3, 1, 10, 13);
        painter.drawLine(5, 4, 11, 4);
        for (int y : {7, 9, 11})
            for (int x : {5, 8, 11})
                painter.drawPoint(x, y);
        break;
    case btglyph_Dictionar:
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(3, 2, 9, 12);
        painter.drawLine(5, 2, 5, 14);
        painter.drawLine(7, 5, 10, 5);
        painter.drawLine(7, 7, 10, 7);
        break;
    }
    return QIcon(pixmap);
}

} // namespace TBorlexButtonEditDetail

QIcon TBorlexButtonEdit::GlyphIcon(TBorlexButtonEditGlyph glyph, const QColor& colour)
{
    return TBorlexButtonEditDetail::GlyphIcon(glyph, colour);
}

QIcon TBorlexButtonEdit::CodeSearchIcon()
{
    // A code list with the search badge.
    constexpr TBorlexPicture Picture{0, u"", u"dictionary", u"search"};
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        icon.addPixmap(RenderBorlexPicture(Picture, QSize(size, size), false), QIcon::Normal);
        icon.addPixmap(RenderBorlexPicture(Picture, QSize(size, size), true), QIcon::Disabled);
    }
    return icon;
}

QString TBorlexButtonEdit::CodeSearchHint()
{
    // F2 in the field works like a click on the button.
    return LocalizedString(1747) + u" (F2)"_s;
}

void TBorlexButtonEdit::SetCodeSearchButton()
{
    SetButtonGlyph(btglyph_Dictionar);
    FButton->setIcon(CodeSearchIcon());
    FButton->setToolTip(CodeSearchHint());
}

TBorlexButtonEdit::TBorlexButtonEdit(QWidget* parent) : TBorlexCustomEdit(parent)
{
    FButton = addAction(TBorlexButtonEditDetail::GlyphIcon(FButtonGlyph, palette().color(QPalette::Text)),
                        QLineEdit::TrailingPosition);
    connect(FButton, &QAction::triggered, this, [this] {
        if (OnButtonClick)
            OnButtonClick(FButton);
    });
}

void TBorlexButtonEdit::SetButtonGlyph(TBorlexButtonEditGlyph glyph)
{
    if (glyph == FButtonGlyph)
        return;
    FButtonGlyph = glyph;
    FButton->setIcon(TBorlexButtonEditDetail::GlyphIcon(glyph, palette().color(QPalette::Text)));
}

void TBorlexButtonEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT returnPressed();
        event->ignore();
        return;
    case Qt::Key_PageDown:
        event->accept();
        return;
    case Qt::Key_F2:
        if (event->modifiers() == Qt::NoModifier) {
            if (OnButtonClick && isEnabled())
                OnButtonClick(this);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    TBorlexCustomEdit::keyPressEvent(event);
}

void TBorlexButtonEdit::resizeEvent(QResizeEvent* event)
{
    if (height() < TBorlexButtonEditDetail::MinimumHeight) {
        resize(width(), TBorlexButtonEditDetail::MinimumHeight);
        return;
    }
    TBorlexCustomEdit::resizeEvent(event);
}
