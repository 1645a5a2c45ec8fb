/*
 * Shows a caption in a child label that the panel positions itself. Setters store a value, here or
 * in the label, and call AdjustLabel, which measures the text and places the label; a resize of
 * the panel does the same. Clicks on the panel and on the label both end in OnClick, with the
 * clicked widget as sender.
 */
#include "gui/TBorlexCaptionPanel.h"

#include "gui/TBorlexLabel.h"

#include <QMouseEvent>

TBorlexCaptionPanel::TBorlexCaptionPanel(QWidget* parent) : TBorlexPanel(parent)
{
    FCaptionLabel = new TBorlexLabel(this);
    FCaptionLabel->SetAutoSize(false);
    FCaptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label covers part of the panel and gets the mouse events there, so its releases are
    // caught in eventFilter.
    FCaptionLabel->installEventFilter(this);
}

QString TBorlexCaptionPanel::Caption() const
{
    return FCaptionLabel->text();
}

void TBorlexCaptionPanel::SetCaption(const QString& caption)
{
    if (caption == Caption())
        return;
    FCaptionLabel->setText(caption);
    AdjustLabel();
}

void TBorlexCaptionPanel::SetHAlignment(TBorlexTextAlignment alignment)
{
    if (alignment != FHAlignment) {
        FHAlignment = alignment;
        AdjustLabel();
    }
}

void TBorlexCaptionPanel::SetVAlignment(TBorlexTextAlignment alignment)
{
    if (alignment != FVAlignment) {
        FVAlignment = alignment;
        AdjustLabel();
    }
}

void TBorlexCaptionPanel::SetHTextOffset(int offset)
{
    if (offset != FHTextOffset) {
        FHTextOffset = offset;
        AdjustLabel();
    }
}

void TBorlexCaptionPanel::SetVTextOffset(int offset)
{
    if (offset != FVTextOffset) {
        FVTextOffset = offset;
        AdjustLabel();
    }
}

int TBorlexCaptionPanel::Tracing() const
{
    return FCaptionLabel->Tracing();
}

void TBorlexCaptionPanel::SetTracing(int tracing)
{
    if (tracing != Tracing()) {
        FCaptionLabel->SetTracing(tracing);
        AdjustLabel();
    }
}

bool TBorlexCaptionPanel::WordWrap() const
{
    return FCaptionLabel->wordWrap();
}

void TBorlexCaptionPanel::SetWordWrap(bool wordWrap)
{
    if (wordWrap != WordWrap()) {
        FCaptionLabel->setWordWrap(wordWrap);
        AdjustLabel();
    }
}

void TBorlexCaptionPanel::SetCaptionFont(const QFont& captionFont)
{
    setFont(captionFont);
    FCaptionLabel->setFont(captionFont);
    AdjustLabel();
}

// Works in two passes: the label first gets all the room there is, GetRect then tells what the
// text needs, and only after that is the label put in its final place.
void TBorlexCaptionPanel::AdjustLabel()
{
    const int w = FHAlignment == bta_Center ? width() : width() - FHTextOffset;
    const int h = FVAlignment == bta_Center ? height() : height() - FVTextOffset;
    FCaptionLabel->setGeometry(0, 0, w, h);
    const QRect needed = FCaptionLabel->GetRect();
    const int tw = needed.width();
    const int th = needed.height();
    // Serves both directions, so left means top and right means bottom when used vertically. With
    // extent 200, size 60 and offset 10 the results are 10 for left, 70 for centre, where the
    // offset plays no part, and 130 for right.
    const auto place = [](TBorlexTextAlignment alignment, int offset, int extent, int size) {
        switch (alignment) {
        case bta_LeftJustify:
            return offset;
        case bta_Center:
            return (extent - size) / 2;
        case bta_RightJustify:
            break;
        }
        return extent - size - offset;
    };
    int labelWidth = tw;
    int labelHeight = th;
    // Text larger than the panel gets a label 4 pixels smaller than the text: panel width 50 and
    // text width 60 give 56. The height follows the same rule.
    if (width() < tw)
        labelWidth = tw - 4;
    if (height() < th)
        labelHeight = th - 4;
    FCaptionLabel->setGeometry(place(FHAlignment, FHTextOffset, width(), tw),
                               place(FVAlignment, FVTextOffset, height(), th), labelWidth, labelHeight);
}

void TBorlexCaptionPanel::AdjustPanelHeight()
{
    // The height computed below is the offset from the top plus the text, which fits only text at
    // the top left; other alignments leave the panel as it is.
    if (FHAlignment != bta_LeftJustify || FVAlignment != bta_LeftJustify)
        return;
    FCaptionLabel->setGeometry(FHTextOffset, FVTextOffset, width() - FHTextOffset, height());
    // An offset of 5 and a text height of 30 make the panel 35 high.
    resize(width(), FVTextOffset + FCaptionLabel->GetRect().height());
}

void TBorlexCaptionPanel::resizeEvent(QResizeEvent* event)
{
    TBorlexPanel::resizeEvent(event);
    AdjustLabel();
}

void TBorlexCaptionPanel::mouseReleaseEvent(QMouseEvent* event)
{
    TBorlexPanel::mouseReleaseEvent(event);
    // A release outside the panel does not count, so the user can still drag away to call off a
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick(this);
}

bool TBorlexCaptionPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Without a handler, or for another mouse button, the event takes its normal way through the
    // label.
    if (watched == FCaptionLabel && event->type() == QEvent::MouseButtonRelease && OnClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            OnClick(FCaptionLabel);
            // One click, not a second one of the panel below.
            return true;
        }
    }
    return TBorlexPanel::eventFilter(watched, event);
}
