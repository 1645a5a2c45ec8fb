#pragma once

#include "gis/kernel/TGisOverlay.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class TW_GisViewer;

// The widget a map viewer is shown in: it paints the viewer's picture, drawn by the renderer
// once per change of layers or extent and kept meanwhile, and over it the overlay list (rubber
// bands, lines, crosses, flashes) in client pixels. Mouse and wheel go to the handlers; resizing
// gives the viewer the widget's size.
class TW_MapCanvas : public QWidget
{
public:
    explicit TW_MapCanvas(QWidget* parent = nullptr);
    ~TW_MapCanvas() override;

    // The viewer shown (not owned); none shows white.
    void SetViewer(TW_GisViewer* viewer);
    TW_GisViewer* Viewer() const { return FViewer; }

    void SetOverlays(std::vector<TGisOverlay> overlays);
    const std::vector<TGisOverlay>& Overlays() const { return FOverlays; }
    void ClearOverlays() { SetOverlays({}); }
    // The kept picture drawn moved by the offset (client pixels), as while the map is dragged: no
    // new drawing of the viewer until the offset goes back to none.
    void SetPanOffset(const QPointF& offset);
    const QPointF& PanOffset() const { return FPanOffset; }

    // The kept picture of the viewer (drawn anew first when it is out of date).
    const QImage& ViewerImage();
    // How often the viewer's picture was drawn.
    int RenderCount() const { return FRenderCount; }

    std::function<void(QMouseEvent&)> OnMouseDown;
    std::function<void(QMouseEvent&)> OnMouseMove;
    std::function<void(QMouseEvent&)> OnMouseUp;
    // The second press of a double click; without it the press goes to OnMouseDown.
    std::function<void(QMouseEvent&)> OnDoubleClick;
    // The wheel at the client point: in for a turn away from the user.
    std::function<void(bool zoomIn, double x, double y)> OnWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Invalidate();

    TW_GisViewer* FViewer = nullptr;
    int FListener = 0;
    QImage FImage;
    bool FImageValid = false;
    int FRenderCount = 0;
    // A drawing of web layers waits for the end of the painting (their services answer in an event
    // loop of their own).
    bool FRenderPending = false;
    std::vector<TGisOverlay> FOverlays;
    QPointF FPanOffset;
};
