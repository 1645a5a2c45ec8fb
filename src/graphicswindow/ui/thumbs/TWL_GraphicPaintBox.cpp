/*
 * Draws a live preview of one graphic document on a paint box that fills the panel. The setters
 * store their value and request a repaint; the paint box then calls PaintPreview, which maps the
 * page into the rectangle and lets the document's objects draw themselves. PaintPreview changes no
 * member, so it can also be called with another painter.
 */
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "gui/TBorlexPaintBox.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWL_GraphicPaintBox::TWL_GraphicPaintBox(QWidget* parent) : TBorlexPanel(parent)
{
    setObjectName(u"GraphicBox"_s);
    // The three settings below follow this call so that they hold whatever it puts into DrawOpt.
    InitDrawOptions(0, DrawOpt);
    DrawOpt.NoDataScreen = true;
    DrawOpt.NoDataOther = false;
    DrawOpt.DrawGroup = false;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPaintBox = new TBorlexPaintBox(this);
    FPaintBox->setObjectName(u"PaintBox"_s);
    FPaintBox->OnPaint = [this](QPainter& painter, const QRect& rect) { PaintPreview(painter, rect); };
    // Double-clicks land on the paint box, not on this panel, so the filter is what brings them to
    // OnDblClick.
    FPaintBox->installEventFilter(this);
    layout->addWidget(FPaintBox);
}

void TWL_GraphicPaintBox::SetShowWorldPage(bool value)
{
    FShowWorldPage = value;
    FPaintBox->update();
}

void TWL_GraphicPaintBox::SetTransparentDrawing(bool value)
{
    FTransparentDrawing = value;
    FPaintBox->update();
}

void TWL_GraphicPaintBox::SetBorlexGraphic(TWClass_Graphic* graphic)
{
    // Only the pointer is kept: set another graphic or null before this one is destroyed, since
    // the next paint uses it.
    FBorlexGraphic = graphic;
    FPaintBox->update();
}

void TWL_GraphicPaintBox::PaintPreview(QPainter& painter, const QRect& rect) const
{
    if (!FTransparentDrawing)
        painter.fillRect(rect, Qt::white);
    if (!FBorlexGraphic)
        return;
    // A rectangle of 100 by 60 leaves 80 by 40; one narrower or lower than 22 pixels draws no
    // page.
    const QRect area = rect.adjusted(10, 10, -10, -10);
    if (area.width() < 2 || area.height() < 2)
        return;
    // At least 1, so that a page without a size still gives the mapping a range that is not empty.
    const int32_t pageX = std::max(FBorlexGraphic->GetPageSizeX(), 1);
    const int32_t pageY = std::max(FBorlexGraphic->GetPageSizeY(), 1);
    const TWO_System world(0, pageY, pageX, 0, area.left(), area.bottom(), area.right(), area.top(), true, Center);
    TWO_DeviceContext dc(&painter);
    if (FShowWorldPage) {
        painter.save();
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        world.Rectangle(dc, 0, 0, pageX, pageY);
        painter.restore();
    }
    // The clip depends on the current page, so it goes into a copy and DrawOpt stays as the owner
    // set it. It reaches one unit past the page on each side, which keeps lines on the page edge
    // inside.
    TWL_DrawOptions options = DrawOpt;
    options.ClipRect = TWRect{-1, -1, pageX + 1, pageY + 1};
    // A document that fails to draw leaves the preview as far as it came.
    try {
        if (TWClass_GraphicObjects* objects = FBorlexGraphic->GraphicObjects())
            objects->DrawAll(&dc, nullptr, options, world);
    } catch (...) {
    }
}

bool TWL_GraphicPaintBox::eventFilter(QObject* watched, QEvent* event)
{
    // Without a handler the double-click goes on to the base class like other events.
    if (watched == FPaintBox && event->type() == QEvent::MouseButtonDblClick && OnDblClick) {
        OnDblClick();
        return true;
    }
    return TBorlexPanel::eventFilter(watched, event);
}
