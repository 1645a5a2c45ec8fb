/*
 * Shows a graphic document in a scrolling view and turns mouse, wheel and menu input into changes
 * of it. FModel holds the document, zoom and scroll position and calls back through the sink
 * methods; TGraphicMouseEditor does the actual editing. Painting has two layers: RebuildPage
 * redraws the parts listed in FInvalid into the cached image FPage, and PaintOverlay puts
 * feedback, marks and highlight over it on the viewport. So a bare viewport update refreshes only
 * the overlay, while changed page content must be added to FInvalid first. Mouse handlers share
 * the press point, the long-press timer and the flags that swallow a release.
 */
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include "foundation/errors/TW_ApplicationException.h"

#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphicswindow/ui/IBorlexSectionTools.h"

#include "documents/IBorlexVEZOMapLayout.h"
#include "documents/TW_DocumentHooks.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "gui/BorlexCursors.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/ui/DrawReportExportFiles.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace TWGPaintFormDetail {

constexpr uint16_t TextEditPolygon = 1526;
constexpr int HighlightPenColor = 0x6060FF;

// Pairs a tool with a cursor number. SetObjectType shows the arrow for -2 and passes other numbers
// to BorlexCursor.
struct TToolCursor
{
    uint16_t Tool;
    int CursorId;
};

// The tools and the cursors they show; tools not listed keep the current cursor.
constexpr std::array<TToolCursor, 28> ToolCursors{{
    {0, -2},     {1, 3401},  {2, 3402},  {25, 3403}, {26, 3404}, {12, 3405}, {21, 3406},
    {23, 3407},  {22, 3408}, {24, 3409}, {27, 3410}, {38, 3411}, {28, 3412}, {14, 3413},
    {15, 3414},  {18, 3415}, {19, 3416}, {16, 3417}, {17, 3418}, {35, 3419}, {39, 3420},
    {41, 3421},  {45, 3422}, {43, 3423}, {47, 3424}, {48, 3425}, {49, 3427}, {50, 3428},
}};

// A stored colour value 0x00BBGGRR as a Qt colour.
QColor StoredColor(uint32_t value)
{
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The corners are converted one by one and then put in order, so a rectangle whose sides come out
// swapped in pixels still has a positive width and height.
QRect PixelRect(const TWO_System& world, const TWRect& rect)
{
    return QRect(QPoint(world.ConWX(rect.Left), world.ConWY(rect.Top)),
                 QPoint(world.ConWX(rect.Right), world.ConWY(rect.Bottom)))
        .normalized();
}

// Gives 0 for a null object, for one that is no graphic element and for an element without
// Basic().
uint16_t KindOf(const TW_Borlex* object)
{
    const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(object);
    return element && element->Basic() ? element->Basic()->Ident() : 0;
}

} // namespace TWGPaintFormDetail

TWGPaintForm::TWGPaintForm(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
    viewport()->setAutoFillBackground(false);
    // Without tracking, Qt reports moves only while a button is held; the link cursor and the open
    // end of a polyline need them between clicks too.
    viewport()->setMouseTracking(true);
    // The sink is set before the first size and zoom, so any repaint the model asks for during
    // these already reaches the form.
    FModel.SetSink(this);
    FModel.SetClientSize(viewport()->width(), viewport()->height());
    FModel.ZoomToPage();
    FMouseTimer.setInterval(LongPressIntervalMs);
    QObject::connect(&FMouseTimer, &QTimer::timeout, this, [this] { MouseTimerTick(); });
    FHighlightTimer.setInterval(TWG_SurfaceModel::HighlightIntervalMs);
    QObject::connect(&FHighlightTimer, &QTimer::timeout, this, [this] { HighlightTimerTick(); });
    FPopup = new QMenu(this);
    const std::array<std::pair<const char*, uint16_t>, 9> items{{{"PopCmdRefresh", 2043},
                                                                  {"PopCmdInput", 1429},
                                                                  {"PopCmdLayerSelEnd", 3277},
                                                                  {"PopCmdExcel", 7480},
                                                                  {"PopCmdExplorer", 2890},
                                                                  {"PopCmdToSFrame", 4003},
                                                                  {"PopCmdPrintSystemFrame", 5875},
                                                                  {"PopCmdCSV", 4971},
                                                                  {"PopCmdOverlayPictures", 10217}}};
    // The object name is the key of an entry: ShowPopup decides by it whether the entry is
    // visible, and PopupCommand what it does. A new entry needs a case in both, and without one in
    // ShowPopup it stays hidden.
    for (const auto& [name, text] : items) {
        QAction* action = FPopup->addAction(LocalizedString(text));
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, this,
                         [this, action] { ApplicationRunGuarded([&] { PopupCommand(action->objectName()); }); });
    }
}

// Works on FRightInfo as the last right press left it. The document is fetched again because the
// menu stays open while the program runs on.
void TWGPaintForm::PopupCommand(const QString& name)
{
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!graphic)
        return;
    if (name == u"PopCmdLayerSelEnd")
        PostCode(IBorlexSurfaceSink::SectionToolLayersEnd, 0);
    else if (name == u"PopCmdExplorer")
        PostCode(IBorlexSurfaceSink::ShowDocument, 0);
    else if (name == u"PopCmdToSFrame")
        PostCode(IBorlexSurfaceSink::ConvertFrame, 0);
    else if (name == u"PopCmdOverlayPictures") {
        auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(FRightInfo.RightElement);
        IBorlexVEZOMapLayout* layout = picture ? picture->MapLayoutInterface() : nullptr;
        if (!layout)
            return;
        // The call reports no result here, so the number of objects before and after tells whether
        // pictures were added.
        const auto before = graphic->GraphicObjects()->Count();
        layout->VEZO_CreateMissingOverlayPictures();
        // New pictures are a change of the layout: closing asks to save them.
        if (graphic->GraphicObjects()->Count() != before)
            graphic->MarkChanged();
        graphic->W4_RefreshSelectedObjName();
        FModel.FullScreenRedraw();
    } else if (name == u"PopCmdPrintSystemFrame")
        graphic->PrintSystemFrame(dynamic_cast<TWClass_GraphicElementar*>(FRightInfo.RightElement));
    else if (name == u"PopCmdExcel" || name == u"PopCmdCSV") {
        auto* report = dynamic_cast<TWClass_DrawReport*>(FRightInfo.RightElement);
        if (!report)
            return;
        if (name == u"PopCmdExcel")
            DrawReportExportExcel(*report);
        else
            DrawReportExportCSV(*report);
    } else if (name == u"PopCmdRefresh") {
        auto* group = dynamic_cast<TWClass_GraphicGroup*>(FRightInfo.RightElement);
        if (!group)
            return;
        // Cleared first so that the messages collected below belong to this refresh alone.
        graphic->EXCEPTION_ClearStack();
        try {
            group->DATA_Refresh(true);
        } catch (const EBorlexError& error) {
            // The error is kept, not passed on, so that the names, coordinates and page count
            // below are brought up to date and redrawn even after a failed refresh.
            graphic->ExceptionStack.append(error.Message());
        }
        graphic->W4_RefreshSelectedObjName();
        graphic->W4_CoordChangedUnknown();
        graphic->SetGRLPagesC();
        FModel.FullScreenRedraw();
        if (!graphic->ExceptionStack.isEmpty()) {
            // Copied before the stack is cleared, as the exception is built from the lines. It
            // leaves through the menu handler's ApplicationRunGuarded.
            const QStringList lines = graphic->ExceptionStack;
            graphic->EXCEPTION_ClearStack();
            throw EBorlexError::CreateList(lines);
        }
    }
}

// The timer runs until a tick finds no highlighted element or a mouse press stops it.
void TWGPaintForm::HighlightStarted()
{
    FHighlightTimer.start();
}

void TWGPaintForm::DocumentGoing()
{
    if (FDocumentGoingHandler)
        FDocumentGoingHandler();
}

TWGPaintForm::~TWGPaintForm()
{
    // Detaches the form, so nothing the model still does can call back into a form that is being
    // destroyed.
    FModel.SetSink(nullptr);
}

// Needs a document: the pointer is dereferenced, and callers test it first. The editor belongs to
// one document and is replaced when the model shows another, which ends references returned
// earlier.
TGraphicMouseEditor& TWGPaintForm::MouseEditor()
{
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!FEditor || FEditorGraphic != graphic) {
        FEditor = std::make_unique<TGraphicMouseEditor>(*graphic);
        FEditorGraphic = graphic;
    }
    // Settings and screen world are handed over on each call, so a changed option, zoom or scroll
    // position applies from the next mouse event on.
    const TGraphicEditorOptions& options = GraphicEditorOptions();
    FEditor->SetSettings(TGraphicMouseSettings{options.SnapEnabled, options.SnapDistance, options.MarkerWide,
                                               options.ShowAlignLines});
    FEditor->SetScreenWorld(FModel.ScreenWorld());
    return *FEditor;
}

// --- Sink ----------------------------------------------------------------------------------------------

void TWGPaintForm::RepaintRect(const QRect& pixels)
{
    // Both steps are needed: update() only schedules a paint, and without the entry in FInvalid
    // that paint would copy the old pixels from FPage.
    FInvalid += pixels;
    viewport()->update(pixels);
}

void TWGPaintForm::RepaintAll()
{
    FInvalid = QRegion(viewport()->rect());
    SyncScrollBars();
    viewport()->update();
}

// Calls the handler directly, so its work is done before this returns. Without a handler the
// notice is lost.
void TWGPaintForm::PostCode(int32_t code, int32_t detail)
{
    if (FNoticeHandler)
        FNoticeHandler(code, detail);
}

void TWGPaintForm::PostPropertyChange(int32_t code)
{
    // The code -1 marks a property change for the handler; the actual change code travels as the
    // detail.
    if (FNoticeHandler)
        FNoticeHandler(-1, code);
}

// --- Geometry --------------------------------------------------------------------------------------------

void TWGPaintForm::SyncScrollBars()
{
    if (FSyncing)
        return;
    // Setting ranges and values makes Qt call scrollContentsBy. The flag stops that call from
    // sending half-updated bar positions back to the model.
    FSyncing = true;
    const int32_t width = viewport()->width();
    const int32_t height = viewport()->height();
    horizontalScrollBar()->setPageStep(width);
    verticalScrollBar()->setPageStep(height);
    // The range ends where the last page pixel meets the view's edge: a model range of 2000 in a
    // view 800 wide gives 0 to 1200. A page smaller than the view gives 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(FModel.HorzRange() - width, 0));
    verticalScrollBar()->setRange(0, std::max(FModel.VertRange() - height, 0));
    horizontalScrollBar()->setValue(FModel.HorzPos());
    verticalScrollBar()->setValue(FModel.VertPos());
    FSyncing = false;
}

void TWGPaintForm::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The model counts in viewport pixels, without the scroll bars, and needs the new size before
    // Resized() works with it.
    FModel.SetClientSize(viewport()->width(), viewport()->height());
    FModel.Resized();
}

void TWGPaintForm::scrollContentsBy(int, int)
{
    if (FSyncing)
        return;
    FModel.SetScrollPos(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // After scrolling, each pixel of the view shows another page point, so the whole cached image
    // is out of date.
    FInvalid = QRegion(viewport()->rect());
    viewport()->update();
}

// --- Painting --------------------------------------------------------------------------------------------

void TWGPaintForm::RebuildPage()
{
    const QSize size = viewport()->size();
    const QPoint scroll(FModel.HorzPos(), FModel.VertPos());
    // The cached image fits only one size, zoom and scroll position. When any of them differs it
    // is created anew, and as a new QImage has undefined content, all of it is marked for drawing.
    if (FPage.size() != size || FPageZoom != FModel.ZoomFactor() || FPageScroll != scroll) {
        FPage = QImage(size, QImage::Format_RGB32);
        FPageZoom = FModel.ZoomFactor();
        FPageScroll = scroll;
        FInvalid = QRegion(QRect(QPoint(0, 0), size));
    }
    const QRegion dirty = FInvalid.intersected(QRect(QPoint(0, 0), size));
    // Emptied before drawing starts, so an area reported while the elements draw themselves is
    // kept for the next pass.
    FInvalid = QRegion();
    if (dirty.isEmpty())
        return;
    TWClass_Graphic* graphic = FModel.Graphic();
    QPainter painter(&FPage);
    // The region may consist of several separate pieces. The clip keeps the fill of its bounding
    // rectangle, and the drawing after it, away from the still valid pixels between them.
    painter.setClipRegion(dirty);
    painter.fillRect(dirty.boundingRect(), Qt::white);
    // Without a document the changed area stays white.
    if (!graphic)
        return;
    const TWO_System world = FModel.ScreenWorld();
    TWL_DrawOptions options;
    InitDrawOptions(graphic->ActLayer(), options);
    // The kind of document picks the options: quick layouts follow the user's display settings,
    // sample descriptions show neither groups nor empty frames, and other documents may show their
    // polygon points.
    if (graphic->IsQuickLayout()) {
        options.NoDataScreen = GraphicEditorOptions().QVDisplayEmpty;
        options.DrawGroup = GraphicEditorOptions().QVDisplayGroups;
    } else if (graphic->IsSampleDescriptionLayout()) {
        options.NoDataScreen = false;
        options.DrawGroup = false;
        options.DrawEmptyFrames = false;
    } else {
        options.PolyKnoten = GraphicEditorOptions().ShowAllPolyPoints;
    }
    const QRect bounds = dirty.boundingRect();
    const QPoint topLeft = FModel.ClientToPage(bounds.topLeft());
    const QPoint bottomRight = FModel.ClientToPage(bounds.bottomRight() + QPoint(1, 1));
    // Elements outside this rectangle need no drawing. Either corner may have the larger
    // coordinate, hence min and max, and one unit is added on each side against rounding: corners
    // at y 500 and 300 give 299 to 501.
    options.ClipRect = TWRect{std::min(topLeft.x(), bottomRight.x()) - 1, std::min(topLeft.y(), bottomRight.y()) - 1,
                              std::max(topLeft.x(), bottomRight.x()) + 1, std::max(topLeft.y(), bottomRight.y()) + 1};
    TWO_DeviceContext dc(&painter);
    // A faulty element never blocks the window: its failure is dropped and the page goes on.
    try {
        if (TWClass_GraphicObjects* objects = graphic->GraphicObjects())
            objects->DrawAll(&dc, nullptr, options, world);
        // Drawn after the objects, so the selection marks lie on top of them.
        graphic->DrawTheSelection(&dc, &world);
        if (FTool == ToolPolyEdit)
            graphic->ShowPolyPoints(dc, world, false);
    } catch (const std::exception&) {
    }
    // Stands after the try block, so it is drawn even when an element has failed.
    world.DrawWorldPage(dc);
}

const QImage& TWGPaintForm::PageImage()
{
    // Brings the image up to date first, so callers get the current page without waiting for a
    // paint event. The reference is to the cache itself and changes with the next rebuild.
    RebuildPage();
    return FPage;
}

// Draws over the finished page and never into FPage. Feedback that follows the pointer can
// therefore come and go without the page's elements being drawn again.
void TWGPaintForm::PaintOverlay(QPainter& painter)
{
    using namespace TWGPaintFormDetail;
    const TWO_System world = FModel.ScreenWorld();
    // The editor is replaced only when MouseEditor() is called, so after a change of document it
    // can still hold the shapes of the former one; these are skipped.
    if (FEditor && FEditorGraphic == FModel.Graphic()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setBrush(Qt::NoBrush);
        for (const TGraphicFeedbackShape& shape : FEditor->Feedback()) {
            const QRect r = PixelRect(world, shape.Rect);
            switch (shape.Kind) {
            case TGraphicFeedbackShape::AlignLine:
            case TGraphicFeedbackShape::Segment:
                painter.setPen(QPen(shape.Kind == TGraphicFeedbackShape::AlignLine ? Qt::blue : Qt::black, 1,
                                    Qt::DashLine));
                // Uses the two end points and not r, because ordering the corners would change the
                // slope: a line from (10, 50) to (60, 20) would run from (10, 20) to (60, 50).
                painter.drawLine(QPoint(world.ConWX(shape.Rect.Left), world.ConWY(shape.Rect.Top)),
                                 QPoint(world.ConWX(shape.Rect.Right), world.ConWY(shape.Rect.Bottom)));
                break;
            case TGraphicFeedbackShape::Handle:
                painter.setPen(QPen(Qt::black, 1));
                painter.drawRect(r);
                break;
            default:
                painter.setPen(pen);
                painter.drawRect(r);
                break;
            }
        }
    }
    // The layers the layer-joining tool picked so far.
    if (const TWClass_Graphic* graphic = FModel.Graphic(); graphic && graphic->SectionToolStarted()) {
        std::vector<TGraphicFeedbackShape> marks;
        graphic->ShowSelectedSectionToolLayers(0, marks);
        const QColor color = StoredColor(GraphicEditorOptions().SectionToolColor);
        const int size = GraphicEditorOptions().MarkerWide;
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        for (const TGraphicFeedbackShape& mark : marks) {
            const QPoint at(world.ConWX(mark.Rect.Left), world.ConWY(mark.Rect.Top));
            // A square centred on the picked point: a size of 3 gives 7 pixels a side.
            painter.drawRect(QRect(at - QPoint(size, size), QSize(2 * size + 1, 2 * size + 1)));
        }
    }
    if (const TWClass_GraphicElementar* element = FModel.HighlightElement()) {
        // At least 1 keeps the frame visible and the rectangle below growing outwards, so the pen
        // doesn't cover the element.
        const int32_t size = std::max(FModel.ActHighlightSize(), 1);
        const QRect r = PixelRect(world, element->ExtR);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(StoredColor(GraphicEditorOptions().HighlightColor), size));
        painter.drawRect(r.adjusted(-size, -size, size, size));
    }
}

void TWGPaintForm::paintEvent(QPaintEvent* event)
{
    // While the document is being removed from the window nothing is drawn.
    if (!FModel.CanPaint())
        return;
    RebuildPage();
    QPainter painter(viewport());
    // Only the exposed part is copied from the cache; the overlay then goes on top of it.
    painter.drawImage(event->rect(), FPage, event->rect());
    PaintOverlay(painter);
    // Ended by hand before the notice, because the handler runs at once and must not meet a
    // painter still active on the viewport.
    painter.end();
    PostCode(IBorlexSurfaceSink::PropertiesRefresh, 7);
}

QImage TWGPaintForm::GrabView()
{
    // Works on a deep copy; otherwise the overlay would stay in the cached page.
    QImage view = PageImage().copy();
    QPainter painter(&view);
    PaintOverlay(painter);
    return view;
}

bool TWGPaintForm::OpenLinkAddress(const QString& address)
{
    return ShowDocumentItem(address, true);
}

bool TWGPaintForm::KeyboardMoveSelected(int32_t byX, int32_t byY)
{
    // Tested before MouseEditor(), which needs a document. The result tells the caller whether
    // something was moved.
    if (!FModel.Graphic() || (byX == 0 && byY == 0))
        return false;
    TGraphicMouseEditor& editor = MouseEditor();
    if (!editor.KeyboardMove(byX, byY))
        return false;
    InvalidateEditorRegion();
    editor.CheckShowPositionAligns();
    // The alignment lines found just before may lie outside the moved region, so the whole overlay
    // is repainted.
    viewport()->update();
    return true;
}

// --- Tools ---------------------------------------------------------------------------------------------------

int TWGPaintForm::CursorIdOfTool(uint16_t tool)
{
    for (const auto& entry : TWGPaintFormDetail::ToolCursors)
        if (entry.Tool == tool)
            return entry.CursorId;
    // 0 means the tool has no entry, and the caller keeps the current cursor.
    return 0;
}

// Runs in three steps: close the old tool while FTool still names it, set the new one, then
// prepare the new tool and its cursor. RebuildPage reads FTool to decide about the polygon points,
// so a change into or out of polygon editing also needs a full redraw.
void TWGPaintForm::SetObjectType(uint16_t tool)
{
    using namespace TWGPaintFormDetail;
    TWClass_Graphic* graphic = FModel.Graphic();
    if (graphic) {
        graphic->UIScreenWorld = FModel.ScreenWorld();
        if (FTool == ToolPolyEdit && tool != ToolPolyEdit) {
            // Stored when polygon editing is left for another tool; choosing the same tool again
            // stores nothing here.
            graphic->StoreToBackStream(QString(), TextEditPolygon, true);
            FModel.FullScreenRedraw();
        }
        // Zooming and panning keep the picks of the section tool; any other tool drops them, also
        // after a zoom or pan step taken between the picks.
        if ((FTool == ToolSectionTool || graphic->SectionToolStarted()) && tool != ToolZoomIn &&
            tool != ToolZoomOut && tool != ToolPan && tool != ToolSectionTool) {
            graphic->ResetSectionTool();
            FModel.FullScreenRedraw();
        }
    }
    FTool = tool;
    if (graphic) {
        if (tool == ToolNull)
            graphic->W4_SelectionChangedSelectUnknown();
        else if (tool == ToolPolyEdit)
            FModel.FullScreenRedraw();
        else if (tool == ToolSectionTool) {
            // The selection is dropped so that the marks on the page are those of the layers
            // picked with this tool.
            graphic->UI_UnselectAll();
            graphic->SetSectionToolStarted(true);
            FModel.FullScreenRedraw();
        }
    }
    const int cursorId = CursorIdOfTool(tool);
    if (cursorId == -2)
        viewport()->setCursor(Qt::ArrowCursor);
    else if (cursorId != 0)
        viewport()->setCursor(BorlexCursor(cursorId));
}

// --- Mouse -----------------------------------------------------------------------------------------------------

TGraphicMouseKeys TWGPaintForm::KeysOf(Qt::KeyboardModifiers modifiers) const
{
    return TGraphicMouseKeys{modifiers.testFlag(Qt::AltModifier), modifiers.testFlag(Qt::ControlModifier),
                             modifiers.testFlag(Qt::ShiftModifier)};
}

// Hands the region the editor has changed to the page cache. Callers that also changed feedback
// update the viewport afterwards, since feedback may lie outside that region.
void TWGPaintForm::InvalidateEditorRegion()
{
    if (!FEditor)
        return;
    const QRegion region = FEditor->InvalidRegion();
    if (!region.isEmpty()) {
        FInvalid += region;
        viewport()->update(region);
    }
}

void TWGPaintForm::mousePressEvent(QMouseEvent* event)
{
    // A press of any button ends the highlight and a running long press, before the test for a
    // document.
    FModel.ClearHighlightElement();
    FHighlightTimer.stop();
    FMouseTimer.stop();
    TWClass_Graphic* graphic = FModel.Graphic();
    const QPoint pos = event->position().toPoint();
    FMousePosDown = pos;
    FLastMousePos = pos;
    if (!graphic)
        return;
    if (event->button() == Qt::MiddleButton) {
        // The scroll position at the press is the base for panning. The detail tells the handler
        // whether the pan tool was already active (0) or not (1).
        FPanStartPosition = QPoint(FModel.HorzPos(), FModel.VertPos());
        PostCode(IBorlexSurfaceSink::MiddleButtonPan, FTool == ToolPan ? 0 : 1);
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (FTool == ToolPolyEdit || FTool == ToolDrawPolyLine)
            return;
        // Quick layouts offer their menu even when they can't be edited; other documents must be
        // editable.
        if (!graphic->IsQuickLayout() && !graphic->CanEdit())
            return;
        ++FPopupRequests;
        const bool found = graphic->W4_RightInfoOK(FModel.ScreenWorld(), pos, FRightInfo);
        // The section tool opens its menu without an element under the pointer too, since its end
        // command needs none.
        if (found || FTool == ToolSectionTool)
            ShowPopup(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (FTool == ToolNull && LinkClick(pos, event->modifiers())) {
        // The link was handled on the press, so the matching release must do nothing.
        // FMouseLButtonDown stays false, and a following move starts no drag.
        FMouseUpAfterLinkClick = true;
        return;
    }
    FMouseLButtonDown = true;
    if (FTool == ToolPan) {
        FPanStartPosition = QPoint(FModel.HorzPos(), FModel.VertPos());
        return;
    }
    if (FTool == ToolZoomOut) {
        // Zooming out happens on the press; the release only sends the notices.
        FModel.ZoomOutAt(pos);
        return;
    }
    FMouseTimerTicks = 0;
    // The long press counts only if the pointer is still at this position when the ticks have
    // passed.
    FMouseTimerMousePos = pos;
    FMouseTimer.start();
    TGraphicMouseEditor& editor = MouseEditor();
    editor.ButtonDown(FTool, pos, KeysOf(event->modifiers()));
    // These presses change what the page itself shows, so it is redrawn beyond the region the
    // editor reports below.
    if ((FTool == ToolPolyEdit && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) ||
        FTool == ToolSectionTool)
        FModel.GraphicUpdRectNewRedraw();
    InvalidateEditorRegion();
    viewport()->update();
}

void TWGPaintForm::mouseMoveEvent(QMouseEvent* event)
{
    // Guards against a move event that arrives while another is being handled, for instance
    // through scrolling or a notice. Each way out below must reset the flag, or all later moves
    // would be ignored.
    if (FInMouseMove)
        return;
    FInMouseMove = true;
    const QPoint pos = event->position().toPoint();
    FLastMousePos = pos;
    if (FTool == ToolPan) {
        if (FMouseLButtonDown) {
            // Always measured from the press, so rounding can't add up. With the scroll position
            // at 500, a press at x 200 and the pointer now at 150, the new position is 550.
            FModel.SetScrollPos(FPanStartPosition.x() + FMousePosDown.x() - pos.x(),
                                FPanStartPosition.y() + FMousePosDown.y() - pos.y());
            FModel.FullScreenRedraw();
        }
        FInMouseMove = false;
        return;
    }
    // True means the view has scrolled and the feedback is already drawn at the new place, so the
    // ordinary move is skipped.
    if (AutoScroll(pos, event->modifiers())) {
        FInMouseMove = false;
        return;
    }
    // A polyline in progress follows the pointer between clicks as well, with no button held.
    if (FModel.Graphic() && (FMouseLButtonDown || FModel.Graphic()->W4_PolyStarted)) {
        // Small jitters in the first 150 ms after a press move nothing.
        const QPoint passed = FMouseTimer.isActive() && FMouseTimerTicks == 0 ? FMousePosDown : pos;
        MouseEditor().MouseMove(FTool, passed, KeysOf(event->modifiers()));
        viewport()->update();
    }
    if (FTool == ToolNull)
        LinkHover(pos, event->modifiers());
    FInMouseMove = false;
}

// Scrolls the view when the pointer nears its border during a drag or while a polyline is drawn,
// and returns whether the view really moved.
bool TWGPaintForm::AutoScroll(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!graphic || graphic->IsSampleDescriptionLayout() ||
        !(FMouseLButtonDown || (FTool == ToolDrawPolyLine && graphic->W4_PolyStarted)))
        return false;
    constexpr int32_t step = 16;
    QPoint delta;
    // The first match wins, so the top-left corner scrolls up and not sideways. In a view 600 high
    // the lower zone starts at y 591. Positions outside the view count too, as a drag can leave
    // it.
    if (pos.y() <= 9)
        delta = QPoint(0, -step);
    else if (pos.x() <= 9)
        delta = QPoint(-step, 0);
    else if (pos.y() > viewport()->height() - 10)
        delta = QPoint(0, step);
    else if (pos.x() > viewport()->width() - 10)
        delta = QPoint(step, 0);
    else
        return false;
    const QPoint before(FModel.HorzPos(), FModel.VertPos());
    TGraphicMouseEditor& editor = MouseEditor();
    // Must come before the scroll, while the feedback still matches the old position.
    editor.EraseScrollFeedback();
    FModel.Scroll(delta.x(), delta.y());
    // The real distance can be less than the step, down to 0 at the end of the range. In that case
    // false is returned and the move is handled normally.
    const QPoint moved = QPoint(FModel.HorzPos(), FModel.VertPos()) - before;
    // The pointer keeps the page point it was on: it moves against the scroll.
    const QPoint at = pos - moved;
    if (!moved.isNull()) {
        // The press point is kept in pixels and moves with the page: after a scroll of 16 to the
        // right, x 300 becomes 284. Otherwise a zoom band would start at another page point than
        // the one pressed.
        FMousePosDown -= moved;
        FLastMousePos = at;
        QCursor::setPos(viewport()->mapToGlobal(at));
        FModel.FullScreenRedraw();
    }
    // The editor is fetched again, since only that call gives it the screen world after the
    // scroll.
    MouseEditor().DrawScrollFeedback(FTool, at, KeysOf(modifiers));
    viewport()->update();
    return !moved.isNull();
}

void TWGPaintForm::LinkHover(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!graphic || !graphic->PortalEnabled())
        return;
    const TWClass_LinkMapItem* item = graphic->PORTAL_FindLinkItem(FModel.ScreenWorld(), pos);
    if (!item) {
        viewport()->setCursor(Qt::ArrowCursor);
        viewport()->setToolTip(QString());
        FLastHint.clear();
        QToolTip::hideText();
        return;
    }
    // Must stay the same condition as in LinkClick, so that the hand appears exactly where a click
    // follows the link: in quick layouts without keys, elsewhere with Ctrl and Alt held.
    const bool hand = graphic->IsQuickLayout() ||
                      (modifiers.testFlag(Qt::AltModifier) && modifiers.testFlag(Qt::ControlModifier));
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The tip is replaced only when the address changes; moving within one link leaves it
    // standing. Leaving the link clears FLastHint, so coming back sets the tip again.
    if (item->FullURL() != FLastHint) {
        QToolTip::hideText();
        viewport()->setToolTip(item->HintText());
        FLastHint = item->FullURL();
    }
}

bool TWGPaintForm::LinkClick(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!graphic || !graphic->PortalEnabled())
        return false;
    const bool followed = graphic->IsQuickLayout() ||
                          (modifiers.testFlag(Qt::AltModifier) && modifiers.testFlag(Qt::ControlModifier));
    if (!followed || !graphic->PORTAL_FindLinkItem(FModel.ScreenWorld(), pos))
        return false;
    // Only the notice is sent; following the link is up to the handler. True tells the press
    // handler to swallow the release.
    PostCode(IBorlexSurfaceSink::LinkClicked, 0);
    return true;
}

// False when the selected element is no polyline or has no points yet.
bool TWGPaintForm::PolyLineFull() const
{
    const TWClass_Graphic* graphic = FModel.Graphic();
    const auto* polyLine = graphic ? dynamic_cast<const TWClass_DrawPolyLine*>(graphic->W4_SelectedElement) : nullptr;
    return polyLine && polyLine->PolyPoints() &&
           polyLine->PolyPoints()->Count() >= TGraphicMouseEditor::MaxPolyPoints;
}

void TWGPaintForm::mouseReleaseEvent(QMouseEvent* event)
{
    // Must be read before the timer stops, which makes isActive() false. A release before the
    // first tick gives false, and the press point is then used below, so a short click never
    // shifts anything by a few pixels.
    const bool timerTicked = !FMouseTimer.isActive() || FMouseTimerTicks > 0;
    FMouseTimer.stop();
    FMouseLButtonDown = false;
    // A double click or a followed link has already done its work, and its release would otherwise
    // reach the editor as the end of a drag. Each flag holds for one release.
    if (FMouseUpAfterPolyInsert) {
        FMouseUpAfterPolyInsert = false;
        return;
    }
    if (FMouseUpAfterLinkClick) {
        FMouseUpAfterLinkClick = false;
        return;
    }
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!graphic || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const bool sectionStarted = graphic->SectionToolStarted();
    if (FTool == ToolPan) {
        // The history gets one entry for each pan, when the button is released, and not one for
        // each move.
        FModel.AddCenterToHistory();
        PostCode(IBorlexSurfaceSink::ViewChanged, 0);
        if (sectionStarted)
            PostCode(IBorlexSurfaceSink::SectionToolView, 0);
        return;
    }
    if (FTool == ToolZoomOut) {
        PostCode(sectionStarted ? IBorlexSurfaceSink::SectionToolView : IBorlexSurfaceSink::SelectionChanged, 0);
        PostCode(IBorlexSurfaceSink::ViewChanged, 0);
        return;
    }
    if (FTool == ToolSectionTool) {
        // With two layers picked the tool may end the choice by itself; Shift keeps choosing.
        if (graphic->SectionTool().CheckAutoConnect2() && !event->modifiers().testFlag(Qt::ShiftModifier))
            PostCode(IBorlexSurfaceSink::SectionToolLayersEnd, 0);
        return;
    }
    const QPoint passed = timerTicked ? pos : FMousePosDown;
    TGraphicMouseEditor& editor = MouseEditor();
    editor.ButtonUp(FTool, passed, KeysOf(event->modifiers()));
    if (FTool == ToolZoomIn) {
        // The band is erased while the zoom is still the one it was drawn in.
        editor.EraseFeedback();
        FModel.ZoomInByClickOrBand(FMousePosDown, passed);
        PostCode(sectionStarted ? IBorlexSurfaceSink::SectionToolView : IBorlexSurfaceSink::SelectionChanged, 0);
    } else if (FTool == ToolDrawPolyLine && graphic->W4_PolyStarted) {
        // When the line has reached its greatest number of points it is ended just as a double
        // click would end it.
        if (PolyLineFull())
            DoDoubleClick(passed);
    } else {
        InvalidateEditorRegion();
    }
    viewport()->update();
}

void TWGPaintForm::SectionToolEnd()
{
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!graphic)
        return;
    TGO_SectionTool& tool = graphic->SectionTool();
    auto fill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    // With nothing to connect, the method ends before the restart, and the picks stay for the user
    // to go on.
    if (!tool.PrepareConnection(*fill))
        return;
    graphic->UIScreenWorld = FModel.ScreenWorld();
    // The dialog is skipped when the tool already has its fill. Cancelling it adds nothing, but
    // the tool starts again all the same.
    const bool chosen =
        tool.AutoFillOK || IBorlexSectionTools::Current().JoinLayersDialog(*graphic, *fill, ScreenCenter());
    // The picks go and the tool starts again also when adding fails.
    const auto restart = [this, graphic] {
        graphic->ResetSectionTool();
        graphic->SetSectionToolStarted(true);
        FModel.FullScreenRedraw();
        PostCode(IBorlexSurfaceSink::SectionToolView, 0);
    };
    try {
        if (chosen)
            graphic->UI_AddSectionToolPoly(*fill);
    } catch (...) {
        restart();
        throw;
    }
    restart();
}

void TWGPaintForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Stopped so that holding the second click doesn't trigger the long press as well. Qt sends
    // this event in place of the second press, so mousePressEvent doesn't run for it.
    FMouseTimer.stop();
    DoDoubleClick(event->position().toPoint());
}

// Common end of three inputs: a real double click, a long press without movement, and a polyline
// that has become full.
void TWGPaintForm::DoDoubleClick(const QPoint& pos)
{
    TWClass_Graphic* graphic = FModel.Graphic();
    if (!graphic || FTool == ToolPolyEdit || FTool == ToolPan)
        return;
    if (!graphic->CanEdit()) {
        PostCode(IBorlexSurfaceSink::NotEditableDoubleClick, 0);
        return;
    }
    TGraphicMouseEditor& editor = MouseEditor();
    if (!editor.DoubleClick(FTool, pos))
        return;
    if (FTool == ToolNull || FTool == ToolDrawPolyLine || FTool == ToolPen) {
        // Set directly, without SetObjectType. The flag makes the release that follows the double
        // click do nothing, so it can't act as a click of the new tool.
        FTool = ToolNull;
        FMouseUpAfterPolyInsert = true;
        PostCode(IBorlexSurfaceSink::SelectionChanged, 0);
    }
    InvalidateEditorRegion();
    FModel.FullScreenRedraw();
}

void TWGPaintForm::MouseTimerTick()
{
    ++FMouseTimerTicks;
    if (FMouseTimerTicks < LongPressTicks)
        return;
    FMouseTimer.stop();
    // A pointer that is elsewhere means a drag, not a long press.
    if (FLastMousePos != FMouseTimerMousePos)
        return;
    // The press now counts as a double click, so moves before the release must not drag.
    FMouseLButtonDown = false;
    DoDoubleClick(FMouseTimerMousePos);
}

void TWGPaintForm::HighlightTimerTick()
{
    FModel.HighlightTick();
    // The tick may end the highlight. The update below then paints once more without the frame and
    // so removes it.
    if (!FModel.HighlightElement())
        FHighlightTimer.stop();
    viewport()->update();
}

void TWGPaintForm::wheelEvent(QWheelEvent* event)
{
    // Zero for purely horizontal wheel movement. Only the sign is used: one event is one zoom
    // step, however large the turn.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    FModel.MouseWheelZoom(event->position().toPoint(), delta > 0);
    event->accept();
}

// Needs a document, which mousePressEvent has tested, and FRightInfo filled for this press.
void TWGPaintForm::ShowPopup(const QPoint& globalPos)
{
    using namespace TWGPaintFormDetail;
    const TWClass_Graphic* graphic = FModel.Graphic();
    const uint16_t kind = KindOf(FRightInfo.RightElement);
    const bool quick = graphic->IsQuickLayout();
    const bool frame = kind == WLOT_SObjectFrame || kind == WLOT_MObjectFrame;
    const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(FRightInfo.RightElement);
    const auto visible = [&](const QString& name) {
        if (name == u"PopCmdRefresh")
            return !quick && frame;
        // Joining needs at least two picked layers.
        if (name == u"PopCmdLayerSelEnd")
            return FTool == ToolSectionTool && graphic->SectionToolStarted() &&
                   FModel.Graphic()->SectionTool().Count() > 1;
        if (name == u"PopCmdExplorer")
            return kind == WLOT_DrawVarPicture && FRightInfo.RightIParam != -1;
        if (name == u"PopCmdToSFrame")
            return frame;
        if (name == u"PopCmdPrintSystemFrame")
            return kind == WLOT_DrawRectangle && element && element->Basic() &&
                   element->Basic()->ElementName() == u"system print frame";
        if (name == u"PopCmdOverlayPictures") {
            const auto* picture = dynamic_cast<const TWClass_DrawVarPicture*>(element);
            const IBorlexVEZOMapLayout* layout = picture ? picture->MapLayoutInterface() : nullptr;
            return !quick && layout && layout->VEZO_HasOverlays();
        }
        if (name == u"PopCmdExcel" || name == u"PopCmdCSV")
            return element && element->CanExportToExcel() &&
                   dynamic_cast<const TWClass_DrawReport*>(element) != nullptr;
        // Data input needs a layout list, which this surface does not show yet.
        return false;
    };
    bool any = false;
    // The menu is built once and reused, so the visibility of all entries is set again before each
    // showing.
    for (QAction* action : FPopup->actions()) {
        const bool show = visible(action->objectName());
        action->setVisible(show);
        any = any || show;
    }
    // With no entry to offer, neither menu nor highlight appears.
    if (!any)
        return;
    // Shows which element the menu applies to; the next mouse press clears the highlight. Without
    // an element nothing is marked.
    if (auto* highlighted = dynamic_cast<TWClass_GraphicElementar*>(FRightInfo.RightElement)) {
        FModel.SetHighlightElement(highlighted, 1);
    }
    // popup() returns at once, and the chosen command arrives later through the entry's triggered
    // signal.
    FPopup->popup(globalPos);
}
