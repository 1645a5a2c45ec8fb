#pragma once

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "graphicswindow/hooks/IBorlexSurfaceSink.h"
#include "graphicswindow/surface/TWG_PropChangeDispatch.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QTimer>

#include <functional>
#include <memory>

class IBorlexDocumentPlayer;
class QMenu;
class TGraphicMouseEditor;
struct TGraphicMouseKeys;

// The drawing surface of one page of the graphics window: a scroll area showing one graphic
// document on white. The page is painted from a cached image of the view at the current zoom and
// scroll position; edits rebuild only the rectangles they invalidate. Over it the overlay shows the
// feedback of the mouse editing (rubber bands, outlines, alignment lines) and the highlight pulse,
// so drawing and erasing them never touches the page pixels. Mouse and wheel input become zooming,
// panning and the document's editing operations; every change of state goes to the window as a
// notice.
class TWGPaintForm : public QAbstractScrollArea, private IBorlexSurfaceSink
{
public:
    // Tools the surface handles itself (the others are element kinds to insert).
    static constexpr uint16_t ToolNull = 0;
    static constexpr uint16_t ToolZoomIn = 1;
    static constexpr uint16_t ToolZoomOut = 2;
    static constexpr uint16_t ToolPolyEdit = 12;
    static constexpr uint16_t ToolDrawPolyLine = 26;
    static constexpr uint16_t ToolPan = 47;
    static constexpr uint16_t ToolSectionTool = 49;
    static constexpr uint16_t ToolPen = 51;
    // The long press: ticks of 150 ms; the eleventh acts as a double-click.
    static constexpr int LongPressIntervalMs = 150;
    static constexpr int LongPressTicks = 11;

    explicit TWGPaintForm(QWidget* parent = nullptr);
    ~TWGPaintForm() override;

    TWG_SurfaceModel& Model() { return FModel; }
    TWG_PropChangeDispatch& Dispatch() { return FDispatch; }
    // The notices for the window ("Borlex-MWW" code and detail; the property-tree notice as
    // code -1 with its code as the detail).
    using TNoticeHandler = std::function<void(int32_t code, int32_t detail)>;
    void SetNoticeHandler(TNoticeHandler handler) { FNoticeHandler = std::move(handler); }
    // Told before the surface's document is replaced, while it still exists.
    void SetDocumentGoingHandler(std::function<void()> handler) { FDocumentGoingHandler = std::move(handler); }

    // The tool (see the cursor table of the surface).
    void SetObjectType(uint16_t tool);
    uint16_t ObjectType() const { return FTool; }
    // The cursor id a tool shows; -2 the standard arrow, 0 keeps the current one.
    static int CursorIdOfTool(uint16_t tool);

    // Moves the selection by page units (the window's arrow keys); true when something moved.
    bool KeyboardMoveSelected(int32_t byX, int32_t byY);

    // The page image as painted now (the page pixels without the overlay).
    const QImage& PageImage();
    // The view as the user sees it: page image and overlay.
    QImage GrabView();

    // A link address chosen on the surface goes to the desktop only when it is a web or mail
    // address; true when it was handed over.
    static bool OpenLinkAddress(const QString& address);

    // The mouse state, for the window and the tests.
    bool MouseTimerActive() const { return FMouseTimer.isActive(); }
    int MouseTimerTicks() const { return FMouseTimerTicks; }
    // The long-press timer's tick (the timer calls it every 150 ms).
    void MouseTimerTick();
    // The highlight timer's tick.
    void HighlightTimerTick();
    bool HighlightTimerActive() const { return FHighlightTimer.isActive(); }
    // How often a right click asked the document what lies under it.
    int PopupRequests() const { return FPopupRequests; }
    QMenu* PopupMenu() const { return FPopup; }
    const TWL_RightInfo& RightInfo() const { return FRightInfo; }
    // The full address of the link whose hint is shown; empty for none.
    const QString& LastHint() const { return FLastHint; }
    TGraphicMouseEditor& MouseEditor();

    // --- Layout lists (surface) -----------------------------------------------------------------
    // The fill-pattern definition of the document, read-only in the text dialog (459 x 331)
    // centred on the surface.
    void ShowAsciiSignDef();
    // The list of the page in the class-properties dialog with its file name, centred on the
    // surface; afterwards the layout shown before is shown again.
    void ConfigureLayoutList();
    // The layout selection dialog for the list at the screen point; the chosen layout id (the
    // active report may change), -1 when cancelled or without a list.
    int32_t CallLayoutListManager(const QPoint& leftTopPos);
    // The element under the last right click is a variable picture.
    bool DOCUMENTS_CanPlaySelectedElement() const;
    // That element's rectangle in screen coordinates; empty without one.
    QRect DOCUMENTS_GetSelectedObjectScreenRect() const;
    // The variable picture plays (or shows) its current document in the player, centred on the
    // surface; false without one or without document.
    bool DOCUMENTS_PlaySelectedElement(IBorlexDocumentPlayer& player);
    // The screen point at the surface's centre.
    QPoint ScreenCenter() const;

    // --- Layer joining -----------------------------------------------------------------------------
    // Ends the layer choice of the layer-joining tool: the picked layers are joined by a filled
    // polyline (its fill found by the tool or chosen in "Join layers", centred on the surface), the
    // picks are dropped and the tool starts again. Fewer than two picks: nothing happens.
    void SectionToolEnd();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // IBorlexSurfaceSink
    void RepaintRect(const QRect& pixels) override;
    void RepaintAll() override;
    void PostCode(int32_t code, int32_t detail) override;
    void PostPropertyChange(int32_t code) override;
    void HighlightStarted() override;
    void DocumentGoing() override;

    void SyncScrollBars();
    void RebuildPage();
    void PaintOverlay(QPainter& painter);
    void DoDoubleClick(const QPoint& pos);
    void InvalidateEditorRegion();
    void ShowPopup(const QPoint& globalPos);
    void PopupCommand(const QString& name);
    // During a drag or while a polyline is drawn, the mouse in the border zone of 10 pixels
    // scrolls the view by 16 pixels; true when it scrolled.
    bool AutoScroll(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    // With the select tool over a link of a page with portal functions: the link's hint, and the
    // hand cursor in a quick layout (elsewhere while Alt and Ctrl are held).
    void LinkHover(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    // A left click on a link area: in a quick layout, or with Ctrl and Alt held, the document's
    // link map keeps the hit and the window hears code 30; true then.
    bool LinkClick(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    bool PolyLineFull() const;
    TGraphicMouseKeys KeysOf(Qt::KeyboardModifiers modifiers) const;

    TWG_SurfaceModel FModel;
    TWG_PropChangeDispatch FDispatch{FModel};
    std::unique_ptr<TGraphicMouseEditor> FEditor;
    TWClass_Graphic* FEditorGraphic = nullptr;
    TNoticeHandler FNoticeHandler;
    std::function<void()> FDocumentGoingHandler;
    uint16_t FTool = ToolNull;
    // The page image and what of it must be drawn again; the zoom and scroll it was drawn for.
    QImage FPage;
    QRegion FInvalid;
    double FPageZoom = 0;
    QPoint FPageScroll;
    bool FSyncing = false;
    // Mouse state.
    QPoint FMousePosDown;
    QPoint FLastMousePos;
    QPoint FPanStartPosition;
    bool FMouseLButtonDown = false;
    bool FInMouseMove = false;
    bool FMouseUpAfterPolyInsert = false;
    bool FMouseUpAfterLinkClick = false;
    QTimer FMouseTimer;
    int FMouseTimerTicks = 0;
    QPoint FMouseTimerMousePos;
    QTimer FHighlightTimer;
    TWL_RightInfo FRightInfo;
    int FPopupRequests = 0;
    QString FLastHint;
    QMenu* FPopup = nullptr;
};
