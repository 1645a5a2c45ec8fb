/*
 * Draws line numbers beside a plain text editor on a child widget that hands its painting and size
 * back to the editor. The room for it is a left viewport margin, worked out anew when the number
 * of lines, the gutter font or the editor's size changes. Scrolling and repainting of the text are
 * passed on to the gutter so that both stay in step.
 */
#include "gui/TBorlexCodeEdit.h"

#include <QPainter>
#include <QTextBlock>

#include <algorithm>

class TBorlexCodeEdit::TGutter : public QWidget
{
public:
    explicit TGutter(TBorlexCodeEdit& editor) : QWidget(&editor), FEditor(editor) {}
    QSize sizeHint() const override { return QSize(FEditor.GutterWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* event) override { FEditor.PaintGutter(event); }

private:
    TBorlexCodeEdit& FEditor;
};

TBorlexCodeEdit::TBorlexCodeEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    FGutter = new TGutter(*this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateGutterWidth(); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            FGutter->scroll(0, dy);
        else
            FGutter->update(0, rect.y(), FGutter->width(), rect.height());
    });
    UpdateGutterWidth();
}

void TBorlexCodeEdit::SetGutterFont(const QFont& font)
{
    FGutterFont = font;
    FOwnGutterFont = true;
    UpdateGutterWidth();
}

int TBorlexCodeEdit::GutterWidth() const
{
    const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
    const QFontMetrics metrics = FOwnGutterFont ? QFontMetrics(FGutterFont) : fontMetrics();
    return 6 + metrics.horizontalAdvance(u'9') * std::max(digits, 2);
}

void TBorlexCodeEdit::UpdateGutterWidth()
{
    setViewportMargins(GutterWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    FGutter->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void TBorlexCodeEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    UpdateGutterWidth();
}

void TBorlexCodeEdit::PaintGutter(QPaintEvent* event)
{
    QPainter painter(FGutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(QColor(128, 128, 128));
    if (FOwnGutterFont)
        painter.setFont(FGutterFont);
    QTextBlock block = firstVisibleBlock();
    // Block geometry is in document coordinates. The content offset turns it into viewport
    // coordinates, which also hold in the gutter because the viewport has no top margin.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible())
            painter.drawText(0, top, FGutter->width() - 3, height, Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}
