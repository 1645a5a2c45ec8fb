/*
 * Paints a viewer's map from a kept picture and lays the overlays over it. A change reported by
 * the viewer's listener, a resize or a new viewer marks the picture as out of date, and the next
 * paint draws it again through ViewerImage. Two cases show the old picture instead: a drag with a
 * pan offset, and visible web layers, whose drawing is put off to a timer. Input is passed to the
 * handlers inside ApplicationRunGuarded.
 */
#include "gis/ui/TW_MapCanvas.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "gis/kernel/TW_GisViewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

TW_MapCanvas::TW_MapCanvas(QWidget* parent) : QWidget(parent)
{
    // Without tracking Qt reports moves only while a button is held, and OnMouseMove would miss
    // plain hovering.
    setMouseTracking(true);
    // Promises Qt that each paint covers the whole widget, so no background is erased first; the
    // white fill in paintEvent keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

TW_MapCanvas::~TW_MapCanvas()
{
    SetViewer(nullptr);
}

void TW_MapCanvas::SetViewer(TW_GisViewer* viewer)
{
    // The listener captures this canvas, so it is taken off the old viewer before the pointer
    // changes. The viewer has to outlive the canvas or be detached with null first.
    if (FViewer && FListener)
        FViewer->RemoveListener(FListener);
    FViewer = viewer;
    FListener = 0;
    if (FViewer) {
        // A widget may still have a width or height of 0; the viewer then gets 1.
        FViewer->SetPixelSize(std::max(width(), 1), std::max(height(), 1));
        FListener = FViewer->AddListener([this](TW_GisViewer&) { Invalidate(); });
    }
    Invalidate();
}

void TW_MapCanvas::SetOverlays(std::vector<TGisOverlay> overlays)
{
    // The mouse moves over the map all the time: nothing drawn before or now is no repaint.
    if (overlays.empty() && FOverlays.empty())
        return;
    FOverlays = std::move(overlays);
    update();
}

void TW_MapCanvas::SetPanOffset(const QPointF& offset)
{
    if (offset == FPanOffset)
        return;
    FPanOffset = offset;
    update();
}

void TW_MapCanvas::Invalidate()
{
    // Only the flag falls. The old picture stays, as paintEvent still shows it during a drag or
    // while web layers are waiting.
    FImageValid = false;
    update();
}

const QImage& TW_MapCanvas::ViewerImage()
{
    if (!FImageValid) {
        if (FViewer) {
            FImage = TW_GisRenderer(*FViewer).RenderVisible();
            ++FRenderCount;
        } else {
            FImage = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32_Premultiplied);
            FImage.fill(Qt::white);
        }
        // Set after the drawing, so an exception from the renderer leaves the picture marked as
        // out of date.
        FImageValid = true;
    }
    return FImage;
}

void TW_MapCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    bool web = false;
    // Web layers matter only while the picture is out of date; with a valid one the loop does not
    // run and the kept picture is painted below.
    for (qsizetype i = 0; FViewer && !FImageValid && i < FViewer->LayerCount(); ++i)
        web = web || (FViewer->Layer(i)->AsWeb() && FViewer->Layer(i)->IsVisible());
    if (web) {
        // The last picture until the new one is drawn.
        if (!FRenderPending) {
            FRenderPending = true;
            // Runs once control is back in the event loop, outside this paint; with the canvas as
            // its context it is dropped if the canvas is deleted first.
            QTimer::singleShot(0, this, [this] {
                ApplicationRunGuarded([this] {
                    // Cleared before the drawing, so that a later paint can queue a new one even
                    // if this one fails.
                    FRenderPending = false;
                    ViewerImage();
                    update();
                });
            });
        }
        if (!FImage.isNull())
            painter.drawImage(FPanOffset, FImage);
    } else if (!FPanOffset.isNull() && !FImage.isNull()) {
        // While dragged the map shows its kept picture only.
        painter.drawImage(FPanOffset, FImage);
    } else {
        painter.drawImage(FPanOffset, ViewerImage());
    }
    // Called before the list below, whose overlays therefore lie on top.
    if (FViewer && FViewer->OnPaintOverlays)
        FViewer->OnPaintOverlays(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const TGisOverlay& overlay : FOverlays) {
        switch (overlay.Kind) {
        case TGisOverlay::TKind::Band:
            // Seen on any background: a white line under a dashed one.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, 1));
            painter.drawRect(overlay.Rect);
            painter.setPen(QPen(overlay.Color, 1, Qt::DashLine));
            painter.drawRect(overlay.Rect);
            break;
        case TGisOverlay::TKind::Line:
            painter.setPen(QPen(overlay.Color, 2));
            painter.drawPolyline(overlay.Line.constData(), static_cast<int>(overlay.Line.size()));
            break;
        case TGisOverlay::TKind::Cross: {
            painter.setPen(QPen(overlay.Color, 2));
            // Size is the half length of an arm: size 5 at 10, 10 draws from 5 to 15 both ways.
            const QPointF p = overlay.Point;
            painter.drawLine(QPointF(p.x() - overlay.Size, p.y()), QPointF(p.x() + overlay.Size, p.y()));
            painter.drawLine(QPointF(p.x(), p.y() - overlay.Size), QPointF(p.x(), p.y() + overlay.Size));
            break;
        }
        case TGisOverlay::TKind::Flash:
            painter.setPen(QPen(overlay.Color, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(overlay.Point, overlay.Size, overlay.Size);
            break;
        case TGisOverlay::TKind::Area: {
            QColor fill = overlay.Color;
            fill.setAlphaF(0.2);
            painter.setBrush(fill);
            painter.setPen(QPen(QColor(128, 0, 0), 2));
            painter.drawRect(overlay.Rect);
            break;
        }
        }
    }
}

void TW_MapCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (FViewer) {
        FViewer->SetPixelSize(std::max(width(), 1), std::max(height(), 1));
        // The same centre and zoom in the new size.
        if (!FViewer->VisibleExtent().Empty && event->oldSize().isValid() && event->oldSize().width() > 0) {
            // Map units per pixel: an extent 800 wide on 400 pixels gives 2. At 600 pixels the
            // half width is 600, so 1200 units are shown around the same centre. The check above
            // keeps out a first resize, which has no valid old size, and a division by 0.
            const double zoom = FViewer->VisibleExtent().Width() / event->oldSize().width();
            const double cx = FViewer->VisibleExtent().CenterX();
            const double cy = FViewer->VisibleExtent().CenterY();
            const double w = zoom * width() / 2;
            const double h = zoom * height() / 2;
            FViewer->SetVisibleExtent(TGisExtent::Of(cx - w, cy - h, cx + w, cy + h));
        }
    }
    Invalidate();
}

void TW_MapCanvas::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        ApplicationRunGuarded([this, event] { OnMouseDown(*event); });
}

void TW_MapCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event, not as a press; passing it on
    // keeps quick clicks from being lost.
    if (!OnDoubleClick) {
        mousePressEvent(event);
        return;
    }
    ApplicationRunGuarded([this, event] { OnDoubleClick(*event); });
}

void TW_MapCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        ApplicationRunGuarded([this, event] { OnMouseMove(*event); });
}

void TW_MapCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        ApplicationRunGuarded([this, event] { OnMouseUp(*event); });
}

void TW_MapCanvas::wheelEvent(QWheelEvent* event)
{
    // A purely sideways turn has a y of 0 and is no zoom.
    if (OnWheel && event->angleDelta().y() != 0) {
        const QPointF at = event->position();
        const bool zoomIn = event->angleDelta().y() > 0;
        ApplicationRunGuarded([this, zoomIn, at] { OnWheel(zoomIn, at.x(), at.y()); });
    }
    // Accepted even without a handler, so the turn does not go on to a parent such as a scroll
    // area.
    event->accept();
}
