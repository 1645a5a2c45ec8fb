/*
 * Holds the shown document and turns user actions into zoom, scroll, page, selection, highlight,
 * undo and drop changes. FGraphic is the document in use; FOwned is set only when the surface owns
 * it, so a quick layout or a page of a list can be shown without being deleted here. Zooming
 * passes through SetZoom, which derives page pixels, scroll ranges and scroll position;
 * ScreenWorld then builds from these the mapping that clicks and repaints share. Repaints and
 * notices leave through Sink(). The raw pointers to elements of the document must be dropped
 * before the document is replaced.
 */
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageViews.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphicswindow/hooks/IBorlexSurfaceSink.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWGSurfaceModelDetail {

// The document's multi-object frames on its page, in order.
void ForEachMultiFrame(TWClass_Graphic& graphic, const std::function<void(TWClass_MObjectFrame&)>& visit)
{
    // Only direct elements of the document are visited, not frames nested in groups. ReplaceByStep
    // pairs frames of two documents by this order.
    TWClass_GraphicObjects* elements = graphic.GraphicObjects();
    for (qsizetype i = 0; elements && i < elements->Count(); ++i)
        if (auto* frame = dynamic_cast<TWClass_MObjectFrame*>(elements->ElementAt(i)))
            visit(*frame);
}

constexpr uint16_t TextCurrent = 3134;
constexpr uint16_t TextPageOfPages = 1707;
constexpr uint16_t TextMovable = 1391;
constexpr uint16_t TextFixed = 1392;
constexpr uint16_t TextVerticallyFixed = 3632;
constexpr uint16_t TextHorizontallyFixed = 3633;

// The scroll area is 30 % larger than the page, but at least the view and 30 pixels.
int32_t ScrollRange(int32_t pagePixels, int32_t viewSize)
{
    // A page of 1000 pixels in a view of 800 gives max(1300, 830) = 1300; a page of 500 gives
    // max(650, 830) = 830. The product is taken in 64 bits because 100 million pixels times 30 no
    // longer fits 32.
    const int32_t range = pagePixels + static_cast<int32_t>(int64_t(pagePixels) * 30 / 100);
    return std::max(range, viewSize + 30);
}

bool RectIsEmpty(const TWRect& rect)
{
    // A rectangle with swapped edges counts as empty too, not just one without width or height.
    return rect.Right <= rect.Left || rect.Bottom <= rect.Top;
}

} // namespace TWGSurfaceModelDetail

TWG_SurfaceModel::TWG_SurfaceModel()
{
    // The surface starts with an empty document rather than none, and with the zoom point in the
    // middle of its page.
    TakeGraphic(TW_Borlex::CreateRoot<TWClass_Graphic>());
    FZoomX = PageSizeX() / 2;
    FZoomY = PageSizeY() / 2;
}

TWG_SurfaceModel::~TWG_SurfaceModel()
{
    // Goes first because it still uses the element, which must be alive, and repaints through the
    // sink.
    ClearHighlightElement();
    FreeLayoutList();
}

void TWG_SurfaceModel::SetSink(IBorlexSurfaceSink* sink)
{
    FSink = sink;
}

IBorlexSurfaceSink& TWG_SurfaceModel::Sink() const
{
    // The quiet sink takes the calls while none is set, so callers need no null check.
    return FSink ? *FSink : IBorlexSurfaceSink::Quiet();
}

// --- The document -----------------------------------------------------------------------------------

void TWG_SurfaceModel::TakeGraphic(std::unique_ptr<TWClass_Graphic> graphic)
{
    // The pointers are dropped without touching the elements, which belong to the old document.
    FHighlightElement = nullptr;
    FDragDropDest = nullptr;
    // Sent while the old document still exists, so that the receiver can let go of it.
    if (FGraphic)
        Sink().DocumentGoing();
    // A quick layout that is not owned is only forgotten; its owner deletes it.
    if (FGraphic && FGraphic->IsQuickLayout() && !FOwned)
        FGraphic = nullptr;
    // An owned old document is destroyed by this assignment.
    FOwned = std::move(graphic);
    FGraphic = FOwned.get();
}

void TWG_SurfaceModel::AfterNewGraphic(bool prepareUndo)
{
    // Undo starts from the state just shown. Quick layouts get no undo steps.
    if (prepareUndo && FAllowBackStep && FGraphic && !FGraphic->IsQuickLayout())
        FGraphic->PrepareBackFunction();
    ZoomToPage();
    FullScreenRedraw();
}

void TWG_SurfaceModel::AssignGraphicInstance(std::unique_ptr<TWClass_Graphic> graphic, const QString& fullFileName)
{
    // A null document leaves the present one in place. Otherwise the surface becomes the owner.
    if (!graphic)
        return;
    graphic->SetClassFileName(fullFileName);
    TakeGraphic(std::move(graphic));
    AfterNewGraphic(true);
}

void TWG_SurfaceModel::SetQuickLayout(TWClass_Graphic* graphic)
{
    if (!graphic)
        return;
    FHighlightElement = nullptr;
    FDragDropDest = nullptr;
    // Ends the surface's ownership of the old document. The new one stays the caller's and must
    // live as long as it is shown.
    FOwned.reset();
    FGraphic = graphic;
    AfterNewGraphic(false);
}

void TWG_SurfaceModel::ResetGraph()
{
    TakeGraphic(TW_Borlex::CreateRoot<TWClass_Graphic>());
    AfterNewGraphic(true);
}

void TWG_SurfaceModel::LoadGraphFromFile(const QString& fileName)
{
    // The same name, in upper or lower case, is not loaded again, so changes in the open document
    // stay.
    if (FGraphic && FGraphic->ClassFileName().compare(fileName, Qt::CaseInsensitive) == 0)
        return;
    auto loaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    try {
        // Loading goes into a separate document; the shown one stays in place until the load has
        // succeeded or failed.
        loaded->LoadFromFileExt(fileName, FGraphic ? FGraphic->NotifySink() : nullptr);
    } catch (...) {
        loaded.reset();
        // A failed load leaves an empty document on the surface, and the caller still gets the
        // exception.
        ResetGraph();
        throw;
    }
    loaded->SetClassFileName(fileName);
    TakeGraphic(std::move(loaded));
    AfterNewGraphic(true);
}

void TWG_SurfaceModel::CheckFreeGraphic()
{
    // Afterwards there is no document at all, unlike ResetGraph; methods here check FGraphic for
    // that state.
    FHighlightElement = nullptr;
    FDragDropDest = nullptr;
    FOwned.reset();
    FGraphic = nullptr;
}

// --- View geometry ----------------------------------------------------------------------------------

void TWG_SurfaceModel::SetClientSize(int32_t width, int32_t height)
{
    // The lower limit of 10 pixels keeps the zoom arithmetic usable while a window is collapsed.
    FClientWidth = std::max(width, 10);
    FClientHeight = std::max(height, 10);
}

int32_t TWG_SurfaceModel::PageSizeX() const
{
    // At least 1, also without a document, so that the mappings never get a page of zero width.
    return FGraphic ? std::max(FGraphic->GetPageSizeX(), 1) : 1;
}

int32_t TWG_SurfaceModel::PageSizeY() const
{
    return FGraphic ? std::max(FGraphic->GetPageSizeY(), 1) : 1;
}

void TWG_SurfaceModel::SetScrollPos(int32_t horz, int32_t vert)
{
    // With a range of 1300 and a client width of 800 the position stays within 0 to 500; a range
    // below the client width allows only 0.
    FHorzPos = std::clamp(horz, 0, std::max(FHorzRange - FClientWidth, 0));
    FVertPos = std::clamp(vert, 0, std::max(FVertRange - FClientHeight, 0));
}

TWO_System TWG_SurfaceModel::ZoomWorld(double factor) const
{
    // The page is fitted into the view size times the factor: at 2, into an area twice as wide and
    // high as the view. Scrolling plays no part here.
    return TWO_System(0, PageSizeY(), PageSizeX(), 0, 4, Ext_RoundEven32(ViewHeight() * factor),
                      Ext_RoundEven32(ViewWidth() * factor), 4, true, Center);
}

TWO_System TWG_SurfaceModel::ScreenWorld() const
{
    // The page's pixel rectangle is its place in the scroll area less the scroll position, so the
    // mapping is valid only until the next scroll or zoom.
    return TWO_System(0, PageSizeY(), PageSizeX(), 0, FPagePosX - FHorzPos, FPagePosY + FPageYPix - FVertPos,
                      FPagePosX + FPageXPix - FHorzPos, FPagePosY - FVertPos, true, Center);
}

QPoint TWG_SurfaceModel::ClientToPage(const QPoint& client) const
{
    const TWO_System world = ScreenWorld();
    return QPoint(Ext_RoundEven32(world.ConXW(client.x())), Ext_RoundEven32(world.ConYW(client.y())));
}

TWRect TWG_SurfaceModel::GetVisRectWorld() const
{
    const QPoint topLeft = ClientToPage(QPoint(0, 0));
    const QPoint bottomRight = ClientToPage(QPoint(FClientWidth, FClientHeight));
    // Sorting the corners makes the result independent of the axis directions; one unit more on
    // each side covers the rounding in ClientToPage.
    return TWRect{std::min(topLeft.x(), bottomRight.x()) - 1, std::min(topLeft.y(), bottomRight.y()) - 1,
                  std::max(topLeft.x(), bottomRight.x()) + 1, std::max(topLeft.y(), bottomRight.y()) + 1};
}

QRect TWG_SurfaceModel::PageRectToPixels(const TWRect& pageRect) const
{
    const TWO_System world = ScreenWorld();
    const int32_t x1 = world.ConWX(pageRect.Left);
    const int32_t x2 = world.ConWX(pageRect.Right);
    const int32_t y1 = world.ConWY(pageRect.Top);
    const int32_t y2 = world.ConWY(pageRect.Bottom);
    const int32_t marker = GraphicEditorOptions().MarkerWide;
    // Room for the selection markers, which stand out over the element. With a marker of 4, an
    // element from x 100 to 200 gives 95 to 206, and the QRect ends at 205.
    const int32_t left = std::min(x1, x2) - (marker + 1);
    const int32_t top = std::min(y1, y2) - (marker + 1);
    const int32_t right = std::max(x1, x2) + (marker + 2);
    const int32_t bottom = std::max(y1, y2) + (marker + 2);
    // QRect's right and bottom are inside; the widened edges are the first pixels outside.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TWG_SurfaceModel::SetZoom(int32_t zoomX, int32_t zoomY, double factor, int32_t anchorX, int32_t anchorY)
{
    using namespace TWGSurfaceModelDetail;
    FZoomX = zoomX;
    FZoomY = zoomY;
    // Limited here as well, so a stored or computed factor can't leave the range.
    FZoomFactor = std::clamp(factor, MinZoom, MaxZoom);
    const TWO_System zoomWorld = ZoomWorld(FZoomFactor);
    FPageXPix = zoomWorld.ConWS(PageSizeX());
    FPageYPix = zoomWorld.ConWS(PageSizeY());
    FHorzRange = ScrollRange(FPageXPix, ViewWidth());
    FVertRange = ScrollRange(FPageYPix, ViewHeight());
    // Centres the page in the scroll area: 1000 page pixels in a range of 1300 leave 150 on each
    // side.
    FPagePosX = (FHorzRange - FPageXPix) / 2;
    FPagePosY = (FVertRange - FPageYPix) / 2;
    const int32_t zx = zoomWorld.ConWS(FZoomX);
    const int32_t zy = zoomWorld.ConWS(FZoomY);
    // An anchor keeps the zoom point under that client pixel; 0, 0 means no anchor and puts the
    // point in the middle. With a view of 800, a page offset of 150 and the point at 500, the
    // position is 500 + 150 - 400 = 250, and the point appears at 650 - 250 = 400. SetScrollPos
    // may limit this near the edges.
    if (anchorX != 0 || anchorY != 0)
        SetScrollPos(zx + FPagePosX - anchorX, zy + FPagePosY - anchorY);
    else
        SetScrollPos(zx + FPagePosX - ViewWidth() / 2, zy + FPagePosY - ViewHeight() / 2);
    FullScreenRedraw();
    Sink().PostCode(IBorlexSurfaceSink::ViewChanged, 0);
}

void TWG_SurfaceModel::ZoomTo(int32_t zoomX, int32_t zoomY, double factor, int32_t anchorX, int32_t anchorY)
{
    SetZoom(zoomX, zoomY, factor, anchorX, anchorY);
    // The one difference from SetZoom: the view goes into the page's history, so this must follow
    // the zoom.
    AddCenterToHistory();
}

void TWG_SurfaceModel::AddCenterToHistory()
{
    TWClass_GraphicPage* page = FGraphic ? FGraphic->Page() : nullptr;
    if (!page)
        return;
    // The visible middle is stored, not the zoom point, because an anchor or the scroll limits can
    // keep the two apart.
    const QPoint center = ClientToPage(QPoint(ViewWidth() / 2, ViewHeight() / 2));
    page->AddView(center.x(), center.y(), FZoomFactor);
}

void TWG_SurfaceModel::ZoomToPage()
{
    ZoomTo(PageSizeX() / 2, PageSizeY() / 2, 1.0, 0, 0);
}

double TWG_SurfaceModel::CalcFitZoom(int32_t w, int32_t h) const
{
    const TWO_System world = ZoomWorld(1.0);
    // Sizes are measured at zoom 1, so the quotient below is itself the zoom factor. At least 1
    // pixel avoids a division by zero for lines and points.
    const int32_t pw = std::max(world.ConWS(std::abs(w)), 1);
    const int32_t ph = std::max(world.ConWS(std::abs(h)), 1);
    const double fx = double(FClientWidth - 8) / pw;
    const double fy = double(FClientHeight - 8) / ph;
    // The tighter direction decides: in a client of 808 by 608, an object of 400 by 100 pixels
    // gives 2 and 6, so 2 is used.
    return std::clamp(std::min(fx, fy), MinZoom, MaxZoom);
}

void TWG_SurfaceModel::ZoomToWorldRect(const TWRect& rect)
{
    const int32_t w = std::abs(rect.Right - rect.Left);
    const int32_t h = std::abs(rect.Bottom - rect.Top);
    // 20 % more size leaves about a tenth of the object free on each side, unless the zoom limits
    // intervene.
    const double factor = CalcFitZoom(Ext_RoundEven32(w * 1.2), Ext_RoundEven32(h * 1.2));
    ZoomTo((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2, factor, 0, 0);
}

void TWG_SurfaceModel::ZoomToElement(const TWClass_GraphicElementar& element)
{
    ZoomToWorldRect(element.ExtR);
}

void TWG_SurfaceModel::MouseWheelZoom(const QPoint& clientPos, bool up)
{
    const double factor = std::clamp(FZoomFactor * (up ? 1.2 : 0.8), MinZoom, MaxZoom);
    // Taken before zooming, while the old mapping is valid; passing the mouse position as anchor
    // keeps this point under the mouse. A step up and a step down don't cancel out: 1 becomes 1.2,
    // then 0.96.
    const QPoint pagePoint = ClientToPage(clientPos);
    ZoomTo(pagePoint.x(), pagePoint.y(), factor, clientPos.x(), clientPos.y());
}

bool TWG_SurfaceModel::ZoomInByClickOrBand(const QPoint& down, const QPoint& up)
{
    if (FZoomFactor >= MaxZoom)
        return false;
    const int32_t dx = std::abs(down.x() - up.x());
    const int32_t dy = std::abs(down.y() - up.y());
    // A band narrower than 20 pixels in either direction counts as a click: 100 by 15 doubles the
    // zoom at the point where the button went down.
    if (dx < 20 || dy < 20) {
        const QPoint pagePoint = ClientToPage(down);
        ZoomTo(pagePoint.x(), pagePoint.y(), std::min(FZoomFactor * 2, MaxZoom), down.x(), down.y());
        return true;
    }
    const TWO_System world = ScreenWorld();
    // The band is converted to page units because CalcFitZoom expects those; the absolute value
    // drops the sign of the axis.
    const int32_t w = Ext_RoundEven32(std::fabs(world.ConToW(dx)));
    const int32_t h = Ext_RoundEven32(std::fabs(dy * world.WorldYS));
    const QPoint center = ClientToPage(QPoint(std::min(down.x(), up.x()) + dx / 2, std::min(down.y(), up.y()) + dy / 2));
    ZoomTo(center.x(), center.y(), CalcFitZoom(w, h), 0, 0);
    return true;
}

bool TWG_SurfaceModel::ZoomOutAt(const QPoint& clientPos)
{
    if (FZoomFactor <= MinZoom)
        return false;
    const QPoint pagePoint = ClientToPage(clientPos);
    // Without an anchor, the clicked point moves to the middle instead of staying under the mouse.
    ZoomTo(pagePoint.x(), pagePoint.y(), std::max(FZoomFactor / 2, MinZoom), 0, 0);
    return true;
}

bool TWG_SurfaceModel::CanDoViewPrev() const
{
    const TWClass_GraphicPage* page = FGraphic ? FGraphic->Page() : nullptr;
    return page && page->ActivePageView() > 0;
}

bool TWG_SurfaceModel::CanDoViewNext() const
{
    const TWClass_GraphicPage* page = FGraphic ? FGraphic->Page() : nullptr;
    const TWClass_PageViews* views = page ? page->PageViews() : nullptr;
    // The index starts at 0, so with a single view there is no next one: 0 is not below 0.
    return views && qsizetype(page->ActivePageView()) < views->Count() - 1;
}

void TWG_SurfaceModel::ViewPrev()
{
    TWClass_GraphicPage* page = FGraphic ? FGraphic->Page() : nullptr;
    int32_t x = 0;
    int32_t y = 0;
    double zoom = 1;
    // SetZoom instead of ZoomTo: stepping through the history must not add views to it.
    if (page && page->GetViewPrev(x, y, zoom))
        SetZoom(x, y, zoom, 0, 0);
}

void TWG_SurfaceModel::ViewNext()
{
    TWClass_GraphicPage* page = FGraphic ? FGraphic->Page() : nullptr;
    int32_t x = 0;
    int32_t y = 0;
    double zoom = 1;
    if (page && page->GetViewNext(x, y, zoom))
        SetZoom(x, y, zoom, 0, 0);
}

void TWG_SurfaceModel::Resized()
{
    // Uses the point of the last zoom. SetScrollPos doesn't update it, so a resize returns to that
    // point after scrolling.
    SetZoom(FZoomX, FZoomY, FZoomFactor, 0, 0);
}

// --- Repaints ----------------------------------------------------------------------------------------

void TWG_SurfaceModel::FullScreenRedraw()
{
    Sink().RepaintAll();
}

void TWG_SurfaceModel::GraphicUpdRectNewRedraw()
{
    using namespace TWGSurfaceModelDetail;
    if (FGraphic && !RectIsEmpty(FGraphic->W4_UpdRectNew))
        RectRedraw(FGraphic->W4_UpdRectNew);
}

void TWG_SurfaceModel::RectRedraw(const TWRect& pageRect)
{
    if (!TWGSurfaceModelDetail::RectIsEmpty(pageRect))
        Sink().RepaintRect(PageRectToPixels(pageRect));
}

// --- Pages of the document and status texts ----------------------------------------------------------------

int32_t TWG_SurfaceModel::ActivePage() const
{
    return FGraphic ? FGraphic->GetActiveGraphPage() : 1;
}

int32_t TWG_SurfaceModel::PageCount() const
{
    const TWClass_GraphicPage* page = FGraphic ? FGraphic->Page() : nullptr;
    return page ? std::max(page->PageInformation.PageCount, 1) : 1;
}

void TWG_SurfaceModel::GotoPage(int32_t page)
{
    // Pages count from 1. Asking for the active page does nothing, which saves a repaint and a
    // notice.
    if (!FGraphic || page < 1 || page > PageCount() || page == ActivePage())
        return;
    FGraphic->SetActiveGraphPage(page);
    FullScreenRedraw();
    Sink().PostCode(IBorlexSurfaceSink::PageChanged, 0);
}

void TWG_SurfaceModel::PageDown()
{
    if (CanDoPageDown())
        GotoPage(ActivePage() + 1);
}

void TWG_SurfaceModel::PageUp()
{
    if (CanDoPageUp())
        GotoPage(ActivePage() - 1);
}

QString TWG_SurfaceModel::PageCountHint() const
{
    using namespace TWGSurfaceModelDetail;
    QString current = LocalizedString(TextCurrent);
    // The colon is added only if the localized text lacks one. The leading blank lets the hint
    // follow other text directly.
    if (!current.endsWith(u':'))
        current += u':';
    return u" ("_s + current + u' ' + LocalizedStringFmt(TextPageOfPages, {ActivePage(), PageCount()}) + u')';
}

QString TWG_SurfaceModel::GetStatusPanelFixText() const
{
    using namespace TWGSurfaceModelDetail;
    const TWClass_GraphicElementar* element = FGraphic ? FGraphic->W4_SelectedElement : nullptr;
    if (!element)
        return QString();
    const auto tabbed = [](uint16_t text) { return LocalizedString(text).replace(u' ', u"\t "_s); };
    // The first match wins, so an element that is fixed as a whole never gets the text for one
    // direction.
    if (element->IsFixed())
        return u' ' + LocalizedString(TextFixed);
    if (element->FixedVertical())
        return u' ' + tabbed(TextVerticallyFixed);
    if (element->FixedHorizontal())
        return u' ' + tabbed(TextHorizontallyFixed);
    return u' ' + LocalizedString(TextMovable);
}

// --- Selection ---------------------------------------------------------------------------------------------

void TWG_SurfaceModel::SetSelectionToThisElement(TWClass_GraphicElementar* element)
{
    if (!FGraphic)
        return;
    // The document gets the current mapping before the selection calls that follow.
    FGraphic->UIScreenWorld = ScreenWorld();
    // Clearing a selection that is empty changes no pixel: the page image is kept (a page switch
    // of the graphics window clears the selection and would draw the whole document again).
    const bool anySelected = FGraphic->W4_CountSelectedObjects() > 0;
    FGraphic->UI_UnselectAll();
    if (anySelected || element)
        FullScreenRedraw();
    if (!element)
        return;
    TWClass_GraphicLayers* layers = FGraphic->GraphicLayers();
    const uint8_t layer = element->Basic() ? element->Basic()->Layer() : 0;
    // The element's layer becomes active before the selection when not all layers are enabled. An
    // element without basic data counts as layer 0.
    if (layers && !FGraphic->LAYER_AllEnabled() && layer != FGraphic->ActLayer()) {
        layers->SetActLayer(layer);
        FGraphic->W4_ShowActLayer();
    }
    FGraphic->SetSelectionToThis(element);
}

// --- Highlight pulse ---------------------------------------------------------------------------------

void TWG_SurfaceModel::RepaintHighlight(int32_t size)
{
    if (FHighlightElement)
        Sink().RepaintRect(PageRectToPixels(FHighlightElement->ExtR).adjusted(-size, -size, size, size));
}

void TWG_SurfaceModel::SetHighlightElement(TWClass_GraphicElementar* element, int32_t loopStop)
{
    // Gives the previous element its normal colour back before the next one takes over; a null
    // element only ends the pulse.
    ClearHighlightElement();
    if (!element)
        return;
    FHighlightElement = element;
    FOriHighlightSize = HighlightBaseSize;
    FActHighlightSize = GraphicEditorOptions().MarkerWide;
    FHighlightSizeDir = 1;
    FHighlightLoop = 0;
    FHighlightLoopStop = loopStop;
    element->SetSelectionColor(GraphicEditorOptions().HighlightColor);
    RepaintHighlight(FActHighlightSize);
    Sink().HighlightStarted();
}

int32_t TWG_SurfaceModel::HighlightTick()
{
    if (!FHighlightElement)
        return 0;
    const int32_t marker = GraphicEditorOptions().MarkerWide;
    int32_t size = FActHighlightSize + FHighlightSizeDir;
    // Beyond either limit the direction turns, and each turn counts. With a marker of 4 the sizes
    // run 4, 5, 6, turn at 6 and go on with 5. A stop value of 0 ends the pulse at the first turn.
    if (size > marker + 1 || size < HighlightBaseSize) {
        FHighlightSizeDir = -FHighlightSizeDir;
        ++FHighlightLoop;
    }
    FActHighlightSize = size;
    // Covers at least the largest size of the pulse, so a shrinking frame leaves no remains of the
    // wider one.
    RepaintHighlight(std::max(size, marker + 2));
    if (FHighlightLoop > FHighlightLoopStop)
        ClearHighlightElement();
    return size;
}

void TWG_SurfaceModel::ClearHighlightElement()
{
    if (!FHighlightElement)
        return;
    // Must come before the pointer is cleared, since RepaintHighlight does nothing without an
    // element.
    RepaintHighlight(GraphicEditorOptions().MarkerWide + 2);
    FHighlightElement->SetSelectionColor(GraphicEditorOptions().DefaultSelectionColor);
    FHighlightElement = nullptr;
    FActHighlightSize = FOriHighlightSize;
}

// --- Undo ----------------------------------------------------------------------------------------------

void TWG_SurfaceModel::EnableBackSteps()
{
    FAllowBackStep = true;
    // The present document is prepared now; later ones get it from AfterNewGraphic through the
    // flag.
    if (FGraphic && !FGraphic->IsQuickLayout())
        FGraphic->PrepareBackFunction();
}

bool TWG_SurfaceModel::CanDoBackStep() const
{
    if (!FGraphic || !FGraphic->CanEdit() || !FGraphic->BackSteps())
        return false;
    const int32_t act = FGraphic->GetActBackStep();
    // At step 1, going back is offered only if an element is selected and the document has a
    // pending change.
    return act > 1 || (act > 0 && FGraphic->W4_SelectedElement && FGraphic->IsChangedGraph);
}

bool TWG_SurfaceModel::CanDoRecall() const
{
    return FGraphic && FGraphic->CanEdit() && FGraphic->BackSteps() &&
           FGraphic->GetActBackStep() < FGraphic->GetBackStepCount();
}

void TWG_SurfaceModel::RestoreFromBackStream()
{
    if (!FGraphic || FInBackRestore || FGraphic->IsQuickLayout() || !FGraphic->BackSteps() ||
        FGraphic->GetActBackStep() < 2)
        return;
    // Blocks a second undo or redo that is started while this one replaces the document.
    FInBackRestore = true;
    std::unique_ptr<TWClass_Graphic> replacement;
    try {
        replacement = FGraphic->CreateUndoDocument();
    } catch (...) {
        // A step that can't be read leaves no replacement, and ReplaceByStep then keeps the
        // present document.
        replacement.reset();
    }
    ReplaceByStep(std::move(replacement));
    FInBackRestore = false;
}

void TWG_SurfaceModel::RecallFromBackStream()
{
    // The same course as going back, towards the newer steps.
    if (!FGraphic || FInBackRestore || FGraphic->IsQuickLayout() || !FGraphic->BackSteps() ||
        FGraphic->GetActBackStep() >= FGraphic->GetBackStepCount())
        return;
    FInBackRestore = true;
    std::unique_ptr<TWClass_Graphic> replacement;
    try {
        replacement = FGraphic->CreateRedoDocument();
    } catch (...) {
        replacement.reset();
    }
    ReplaceByStep(std::move(replacement));
    FInBackRestore = false;
}

void TWG_SurfaceModel::ReplaceByStep(std::unique_ptr<TWClass_Graphic> replacement)
{
    if (!replacement)
        return;
    FHighlightElement = nullptr;
    FDragDropDest = nullptr;
    TW_Borlex* list = FGraphic->ParentBorlex();
    bool inList = false;
    // A page shown from a list belongs to that list, so the replacement must go into the list and
    // not into FOwned.
    if (list && !FOwned) {
        const qsizetype index = list->IndexOf(FGraphic);
        if (index >= 0) {
            FGraphic->SetObjectToFirstFrame(nullptr);
            list->AtDelete(index);
            replacement->SetParentBorlex(list);
            // The same index keeps the order of the pages. The list now owns the replacement, and
            // FGraphic points to it there.
            FGraphic = dynamic_cast<TWClass_Graphic*>(list->AtInsert(index, std::move(replacement)));
            inList = true;
        }
    }
    if (!inList) {
        // A layout writes its frames without their objects, also into its undo steps: the
        // replacement's multi-object frames get the objects of the document's, in order, so that
        // an undone change shows the same objects.
        std::vector<std::unique_ptr<TW_Borlex>> frameObjects;
        TWGSurfaceModelDetail::ForEachMultiFrame(*FGraphic, [&](TWClass_MObjectFrame& frame) {
            // Copied before the old document is destroyed below. A frame without objects adds a
            // null so that positions still match: with objects in frames 1 and 3 only, the third
            // entry still goes to the third frame.
            const TWClass_WQResult* objects = frame.FrameElements();
            frameObjects.push_back(objects && objects->Objects() && objects->Objects()->Count() > 0
                                       ? objects->CreateCopy()
                                       : nullptr);
        });
        FOwned = std::move(replacement);
        FGraphic = FOwned.get();
        size_t next = 0;
        // Read from the replacement: connecting the objects must not alter the change flag that
        // came with the step.
        const bool wasChanged = FGraphic->IsBadGraph;
        TWGSurfaceModelDetail::ForEachMultiFrame(*FGraphic, [&](TWClass_MObjectFrame& frame) {
            // Further frames in the replacement, beyond those of the old document, stay as they
            // were loaded.
            if (next < frameObjects.size() && frameObjects[next])
                frame.DATA_ConnectDataClassCalc(frameObjects[next].get(), nullptr, 0);
            ++next;
        });
        // Pages are set again only if the replacement has multi-object frames.
        if (next > 0)
            FGraphic->SetGRLPagesC();
        FGraphic->IsBadGraph = wasChanged;
    }
    // Runs for both cases, as active layer and selection may differ in the replacement.
    FullScreenRedraw();
    Sink().PostCode(IBorlexSurfaceSink::ActiveLayerChanged, 0);
    Sink().PostCode(IBorlexSurfaceSink::SelectionChanged, 0);
    if (inList)
        Sink().PostCode(IBorlexSurfaceSink::LayoutListStepLoaded, 0);
}

// --- Drops from the object tree -------------------------------------------------------------------------

TWL_OTypes TWG_SurfaceModel::DropFrameKinds(TWG_DropNodeKind kind)
{
    TWL_OTypes kinds;
    switch (kind) {
    case TWG_DropNodeKind::Object:
    case TWG_DropNodeKind::MeasuringPoint:
    case TWG_DropNodeKind::Database:
    case TWG_DropNodeKind::Project:
        kinds.set(WLOT_SObjectFrame);
        kinds.set(WLOT_MObjectFrame);
        break;
    case TWG_DropNodeKind::ObjectQuery:
    // A query can yield several objects, so only multi-object frames take it.
    case TWG_DropNodeKind::MeasurementQuery:
        kinds.set(WLOT_MObjectFrame);
        break;
    case TWG_DropNodeKind::Other:
        // The empty set makes DropFrameAt refuse the drop.
        break;
    }
    return kinds;
}

TWClass_GraphicElementar* TWG_SurfaceModel::DropFrameAt(TWG_DropNodeKind kind, const QPoint& clientPos, bool& accept)
{
    accept = false;
    // Each call starts anew, so a target from an earlier mouse position can't remain.
    FDragDropDest = nullptr;
    const TWL_OTypes wanted = DropFrameKinds(kind);
    // Quick layouts and documents with a layout list take no drops.
    if (!FGraphic || FGraphic->IsQuickLayout() || FGraphic->GetLayoutList() || wanted.none())
        return nullptr;
    FDragDropDest = FGraphic->DragOver(ScreenWorld(), clientPos, accept, wanted);
    // A frame that was found but did not accept is not kept as the target.
    if (!accept)
        FDragDropDest = nullptr;
    return FDragDropDest;
}

bool TWG_SurfaceModel::DragDropCheckSetToSingleFrame()
{
    TWL_OTypes single;
    single.set(WLOT_SObjectFrame);
    // Picks the target without a mouse position: the first single-object frame the document finds.
    // False means there is none, and any earlier target is gone.
    FDragDropDest = FGraphic ? FGraphic->W4_GetFirstGroupByType(single) : nullptr;
    return FDragDropDest != nullptr;
}

// --- Painting -------------------------------------------------------------------------------------------

bool TWG_SurfaceModel::CanPaint() const
{
    // Painting is held off without a document and while the document is being removed from the
    // user interface.
    return FGraphic && FGraphic->NotHasGraphicState(gsta_InRemoveFromUI);
}
