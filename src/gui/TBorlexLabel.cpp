/*
 * Extends QLabel with letter spacing and with sizing itself to its text. Changes of caption,
 * tracing or font made through the methods here end in AdjustBounds, which measures the text with
 * GetRect and resizes the label if FAutoSize is set. Tracing 0 leaves size hints and painting to
 * QLabel; any other value makes the label measure and draw the text itself, with the font from
 * SpacedFont.
 */
#include "gui/TBorlexLabel.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

#include <cmath>

TBorlexLabel::TBorlexLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(false);
}

void TBorlexLabel::SetTracing(int tracing)
{
    if (tracing == FTracing)
        return;
    FTracing = tracing;
    // The size hints depend on the tracing, so a layout has to ask for them again.
    updateGeometry();
    AdjustBounds();
    update();
}

void TBorlexLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    AdjustBounds();
}

TBorlexLabel* TBorlexLabel::Place(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    // Moved last, because SetCaption may shift the left edge of a right-justified label, as in a
    // right-to-left layout.
    label->move(x, y);
    return label;
}

void TBorlexLabel::SetCaption(const QString& caption)
{
    setText(caption);
    AdjustBounds();
}

void TBorlexLabel::CaptionCEnd(uint16_t textNumber, int& maxRightEnd)
{
    SetCaption(LocalizedStringColon(textNumber));
    // Read after SetCaption, which may have resized the label. Called for a column of labels
    // ending at 80, 120 and 95, this leaves 120.
    maxRightEnd = std::max(maxRightEnd, RightEnd());
}

void TBorlexLabel::SetMaskEditStyles(const QString& fontName, int fontSize, uint32_t fontColor)
{
    QFont labelFont = font();
    labelFont.setFamily(fontName);
    labelFont.setPointSize(fontSize);
    setFont(labelFont);
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    Ext_ColorToRGB(fontColor, red, green, blue);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(red, green, blue));
    setPalette(colours);
    AdjustBounds();
}

void TBorlexLabel::SetFontClassAlignment(bool left, bool center, bool right)
{
    Q_UNUSED(right);
    // Left wins over center; with neither set the text goes to the right, so the third flag is not
    // needed.
    setAlignment(left ? Qt::AlignLeft : center ? Qt::AlignHCenter : Qt::AlignRight);
}

QFont TBorlexLabel::SpacedFont() const
{
    // Works on a copy: the widget's own font stays without spacing.
    QFont spaced = font();
    if (FTracing != 0)
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, FTracing);
    return spaced;
}

QRect TBorlexLabel::GetRect() const
{
    if (textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))) {
        // Marked-up text is measured as the label lays it out: bold parts are wider.
        QTextDocument document;
        // The default margin would be added to the measured size on every side.
        document.setDocumentMargin(0);
        document.setDefaultFont(SpacedFont());
        document.setHtml(text());
        if (wordWrap() && width() > 0)
            document.setTextWidth(width());
        else
            document.setTextWidth(document.idealWidth());
        // Rounded up so that no fraction of a pixel is cut off: 41.2 becomes 42.
        const QSizeF size = document.size();
        return QRect(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height())));
    }
    const QFontMetrics metrics(SpacedFont());
    int flags = Qt::TextExpandTabs;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    // Without wrapping, or before the label has a width, the text gets practically unlimited room.
    const int available = wordWrap() && width() > 0 ? width() : QWIDGETSIZE_MAX / 4;
    QRect measured = metrics.boundingRect(QRect(0, 0, available, QWIDGETSIZE_MAX / 4), flags, text());
    measured.moveTopLeft(QPoint(0, 0));
    // Extra room of 2 pixels per character whatever the tracing is: 10 characters add 20. Negative
    // tracing adds none.
    if (FTracing > 0)
        measured.setWidth(measured.width() + 2 * static_cast<int>(text().size()));
    return measured;
}

QSize TBorlexLabel::sizeHint() const
{
    return FTracing != 0 ? GetRect().size() : QLabel::sizeHint();
}

QSize TBorlexLabel::minimumSizeHint() const
{
    return FTracing != 0 ? GetRect().size() : QLabel::minimumSizeHint();
}

void TBorlexLabel::AdjustBounds()
{
    if (!FAutoSize)
        return;
    const QSize needed = GetRect().size();
    // visualAlignment mirrors left and right for right-to-left layouts, so the test is for the
    // side actually seen.
    const bool rightJustified =
        (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignRight) != 0;
    // Keeps the right edge in place: x 100 and width 60 with 40 needed give x 120, still ending at
    // 160.
    if (rightJustified)
        setGeometry(x() + width() - needed.width(), y(), needed.width(), needed.height());
    else
        resize(needed);
}

void TBorlexLabel::paintEvent(QPaintEvent* event)
{
    // QLabel would draw with the unspaced font, so it paints only when there is no tracing.
    if (FTracing == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (autoFillBackground())
        painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.setFont(SpacedFont());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // One line at the top left: spaced headings are never aligned or wrapped.
    painter.drawText(contentsRect().topLeft() + QPoint(0, QFontMetrics(SpacedFont()).ascent()), text());
}
