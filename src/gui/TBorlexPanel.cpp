/*
 * Splits the look of a panel between two places. SetPanelStyle gives the styles that QFrame can
 * draw their frame and, for the highlight styles, a background; paintEvent draws the remaining
 * outlines over the frameless base according to FPanelStyle. The placement helpers build on each
 * other, from margins to height to colour, and end in TBorlexAlignment::Apply.
 */
#include "gui/TBorlexPanel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOption>

TBorlexPanel::TBorlexPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
}

void TBorlexPanel::SetPanelStyle(TBorlexPanelStyle style)
{
    // The early return also keeps a colour that ForceColor has set in the meantime.
    if (style == FPanelStyle)
        return;
    // Only the highlight styles bring their own colour; leaving one gives the parent's back.
    if (FPanelStyle == wps_HighlightBorder || FPanelStyle == wps_HighlightPanel) {
        setAutoFillBackground(false);
        // An empty palette sets no roles, so the colours are inherited again. This comes before
        // the switch, because a change from one highlight style to the other must read the
        // inherited Light colour and not the forced one.
        setPalette(QPalette());
    }
    FPanelStyle = style;
    switch (style) {
    case wps_Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case wps_Lowered:
    case wps_StatusPanel:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case wps_Frame:
        setFrameStyle(QFrame::Box | QFrame::Sunken);
        break;
    case wps_Border:
        setFrameStyle(QFrame::Box | QFrame::Raised);
        break;
    case wps_HighlightBorder:
        setFrameStyle(QFrame::Box | QFrame::Raised);
        ForceColor(palette().color(QPalette::Light));
        break;
    case wps_HighlightPanel:
        setFrameStyle(QFrame::NoFrame);
        ForceColor(palette().color(QPalette::Light));
        break;
    case wps_Single:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    default:
        // Styles such as wps_PropertyBox and wps_SingleLight also land here: they need no QFrame
        // frame, since paintEvent draws their outline.
        setFrameStyle(QFrame::NoFrame);
        break;
    }
    update();
}

QPixmap TBorlexPanel::GetImage()
{
    QPixmap picture(size());
    // A new pixmap has undefined content, and the render flags below leave out
    // DrawWindowBackground, so the background is laid down here first.
    picture.fill(palette().color(backgroundRole()));
    render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

void TBorlexPanel::ForceColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(backgroundRole(), colour);
    setPalette(colours);
    // Without this the palette entry alone would not make the panel fill its background.
    setAutoFillBackground(true);
}

void TBorlexPanel::AlignMargins(TBorlexAlign align, int left, int top, int right, int bottom)
{
    TBorlexAlignment::Apply(this, align, QMargins(left, top, right, bottom));
}

void TBorlexPanel::AlignMarginsHeight(TBorlexAlign align, int left, int top, int right, int bottom,
                                      int height)
{
    // The height is set first, so that the alignment works on the panel at its new size.
    resize(width(), height);
    AlignMargins(align, left, top, right, bottom);
}

void TBorlexPanel::AlignMarginsHeightColor(TBorlexAlign align, int left, int top, int right, int bottom,
                                           int height, const QColor& colour)
{
    AlignMarginsHeight(align, left, top, right, bottom, height);
    ForceColor(colour);
}

int TBorlexPanel::TextWidth(const QString& text) const
{
    return QFontMetrics(font()).horizontalAdvance(text);
}

void TBorlexPanel::paintEvent(QPaintEvent* event)
{
    // The base goes first, so that the outlines below lie on top of its frame.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QPalette& colours = palette();
    switch (FPanelStyle) {
    case wps_PropertyBox: {
        // A rounded box with a header bar.
        const QRect box = rect().adjusted(1, 1, -2, -2);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colours.color(QPalette::Dark));
        painter.setBrush(colours.color(QPalette::Button));
        painter.drawRoundedRect(box, 10, 10);
        // The header line is one crisp pixel row.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawLine(0, 25, width() - 1, 25);
        break;
    }
    case wps_Component: {
        QStyleOptionFrame option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        break;
    }
    case wps_SingleWithoutBottom:
        painter.setPen(colours.color(QPalette::Dark));
        // Left, top and right edge are drawn as separate lines, which leaves the bottom open.
        painter.drawLine(0, height() - 1, 0, 0);
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        break;
    case wps_SingleLight:
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height. For a panel 100 wide the rectangle is 99 wide, and its right edge falls on
        // column 99, the last visible one.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        break;
    default:
        break;
    }
}
