/*
 * Turns mouse presses, moves, releases, double clicks and arrow-style moves into creating,
 * selecting, moving, scaling and node-editing elements of one graphic. A press stores the origin,
 * the dragged corner and the button flag; moves only rebuild the preview shapes in FFeedback from
 * the offset to that origin; the release works the offset out again and applies it to the
 * elements. The drag flags and the selection live in the graphic's W4_ members, the corner, origin
 * and coordinate conversion in the editor, so a press has to come before the moves and the release
 * that belong to it. A polyline is the exception: it stays open over several presses, releases are
 * ignored meanwhile, and a double click ends it. What happened is reported through numbered
 * notices, and changed areas are gathered in two rectangles from which the region to repaint is
 * made.
 */
#include "graphics/documents/editing/TGraphicMouseEditor.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"

#include <algorithm>

namespace TGraphicMouseEditorDetail {

// Text numbers handed to StoreToBackStream. TextDraw goes with the element's class name as prefix,
// the other two with an empty string.
constexpr uint16_t TextDraw = 1518;
constexpr uint16_t TextMove = 1524;
constexpr uint16_t TextScale = 1525;

// The element operations read the snap distance and the marker width from the editor options;
// for one event they are the settings the window handed over.
class TOptionsScope
{
public:
    // FSaved is filled in the initializer list, so it holds the options as they were before the
    // body overwrites them. The marker width is held to 3..20: a setting of 1 works as 3, one of
    // 50 as 20.
    explicit TOptionsScope(const TGraphicMouseSettings& settings) : FSaved(GraphicEditorOptions())
    {
        TGraphicEditorOptions& options = GraphicEditorOptions();
        options.SnapEnabled = settings.SnapEnabled;
        options.SnapDistance = settings.SnapDistance;
        options.MarkerWide = std::clamp(settings.MarkerWide, 3, 20);
        options.ShowAlignLines = settings.ShowAlignLines;
    }
    // Runs on each way out of the event method, early returns included. Just the four borrowed
    // fields are put back, so a change made to another option during the event stays.
    ~TOptionsScope()
    {
        TGraphicEditorOptions& options = GraphicEditorOptions();
        options.SnapEnabled = FSaved.SnapEnabled;
        options.SnapDistance = FSaved.SnapDistance;
        options.MarkerWide = FSaved.MarkerWide;
        options.ShowAlignLines = FSaved.ShowAlignLines;
    }
    // A copy would put the saved options back a second time, at a moment when another scope may be
    // in force.
    TOptionsScope(const TOptionsScope&) = delete;
    TOptionsScope& operator=(const TOptionsScope&) = delete;

private:
    TGraphicEditorOptions FSaved;
};

// Gives 0 both for no element and for an element without a Basic part, so callers can compare the
// kind without testing for null first.
uint16_t KindOf(const TWClass_GraphicElementar* element)
{
    return element && element->Basic() ? element->Basic()->Ident() : uint16_t(0);
}

// Null in gives null out. The metaclass test has to come before the static_cast, which checks
// nothing itself.
TWClass_GraphicGroup* AsGroup(TWClass_GraphicElementar* element)
{
    return element && element->InheritsFrom(TWClass_GraphicGroup::StaticClass())
               ? static_cast<TWClass_GraphicGroup*>(element)
               : nullptr;
}

// A creating tool carries the number of the element kind it makes. ButtonDown, DrawFeedback and
// ButtonUp all choose their creation branch by this test together with CanEdit, so the three agree
// on what a drag means; a new kind has to be listed here and be known to the class lookup.
bool IsCreatable(uint16_t tool)
{
    switch (tool) {
    case WLOT_DrawLog:
    case WLOT_DrawWell:
    case WLOT_DrawDepthScale:
    case WLOT_DrawGWater:
    case WLOT_DrawSamples:
    case WLOT_DrawVarText:
    case WLOT_DrawRectangle:
    case WLOT_DrawEllipse:
    case WLOT_DrawCircle:
    case WLOT_DrawText:
    case WLOT_DrawLine:
    case WLOT_DrawPolyLine:
    case WLOT_DrawPicture:
    case WLOT_SObjectFrame:
    case WLOT_DrawDataSequence:
    case WLOT_DrawSymbol:
    case WLOT_DrawSymbolLog:
    case WLOT_DrawVarPicture:
    case WLOT_DrawWDChart:
    case WLOT_DrawReport:
    case WLOT_MObjectFrame:
    case WLOT_DrawGraphicLegend:
        return true;
    default:
        return false;
    }
}

// The kinds that only live inside a group (a frame).
bool NeedsGroup(uint16_t tool)
{
    // CreateElement refuses these kinds when no single group is selected. Each of them is also
    // listed in IsCreatable; a kind missing here can be put straight into the graphic's own list.
    switch (tool) {
    case WLOT_DrawLog:
    case WLOT_DrawWell:
    case WLOT_DrawDepthScale:
    case WLOT_DrawGWater:
    case WLOT_DrawSamples:
    case WLOT_DrawVarText:
    case WLOT_DrawDataSequence:
    case WLOT_DrawSymbolLog:
    case WLOT_DrawVarPicture:
    case WLOT_DrawWDChart:
    case WLOT_DrawReport:
    case WLOT_DrawGraphicLegend:
        return true;
    default:
        return false;
    }
}

// The kinds placed at the top of their group with a height of their own instead of a drag.
bool PlacedAtTop(uint16_t tool)
{
    // Being listed here has three effects in CreateElement: y becomes 0, the vertical move bits
    // are cleared, and FActCorner is 0 instead of 4. Through the last one ButtonUp moves the
    // element as a whole and keeps it even after a click without a drag.
    return tool == WLOT_DrawDepthScale || tool == WLOT_DrawGWater || tool == WLOT_DrawSymbolLog;
}

// ExtR moved as a drag at the corner moves it (0: the whole rectangle).
TWRect MovedRect(TWRect r, int32_t actCorner, int32_t byX, int32_t byY)
{
    // Corners count 1 top left, 2 top right, 3 bottom left, 4 bottom right. For {10, 20, 110, 70},
    // corner 4 and an offset of (5, -3), only Right and Bottom change, giving {10, 20, 115, 67};
    // corner 0 shifts all four edges.
    const bool left = actCorner == 0 || actCorner == 1 || actCorner == 3;
    const bool right = actCorner == 0 || actCorner == 2 || actCorner == 4;
    const bool top = actCorner == 0 || actCorner == 1 || actCorner == 2;
    const bool bottom = actCorner == 0 || actCorner == 3 || actCorner == 4;
    if (left)
        r.Left = Ext_AddSaturated32(r.Left, byX);
    if (right)
        r.Right = Ext_AddSaturated32(r.Right, byX);
    if (top)
        r.Top = Ext_AddSaturated32(r.Top, byY);
    if (bottom)
        r.Bottom = Ext_AddSaturated32(r.Bottom, byY);
    // The edges are not put in order: pulling corner 4 of a rectangle 100 wide by -120 returns a
    // Right that is 20 less than Left.
    return r;
}

// Makes a drag in any direction a rectangle with ordered edges: (50, 10) and (20, 40) give {20,
// 10, 50, 40}.
TWRect Normalized(const QPoint& a, const QPoint& b)
{
    return TWRect{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                  std::max(a.y(), b.y())};
}

// The square of half-width selWide about the point, without its right and bottom edges.
bool InHandle(const QPoint& point, const QPoint& corner, int32_t selWide)
{
    // The sums are made in 64 bits, as a corner near the end of the 32-bit range would overflow
    // otherwise. With selWide 5 and a corner at x 100, x from 95 to 104 hits and 105 misses.
    return point.x() >= int64_t(corner.x()) - selWide && point.x() < int64_t(corner.x()) + selWide &&
           point.y() >= int64_t(corner.y()) - selWide && point.y() < int64_t(corner.y()) + selWide;
}

// All four edges count as inside, unlike the half-open square of InHandle. The rectangle needs
// ordered edges; with Left greater than Right no point is inside.
bool Contains(const TWRect& r, const QPoint& p)
{
    return p.x() >= r.Left && p.x() <= r.Right && p.y() >= r.Top && p.y() <= r.Bottom;
}

// Visits a parent before its children, at any depth. A null list ends the recursion, so elements
// without children need no test. The element is used again after the visit to find its children,
// so visit must not delete it.
template <class F> void ForEachDeep(TWClass_GraphicObjects* list, const F& visit)
{
    if (!list)
        return;
    for (qsizetype i = 0; i < list->Count(); ++i) {
        TWClass_GraphicElementar* element = list->ElementAt(i);
        if (!element)
            continue;
        visit(*element);
        ForEachDeep(TWClass_GraphicObjects::GroupChildren(element), visit);
    }
}

} // namespace TGraphicMouseEditorDetail

// Creation asks FLookup for the class of a kind and starts out with the function below.
// CreateElement copes with an empty FLookup and with a null answer by creating nothing.
TGraphicMouseEditor::TGraphicMouseEditor(TWClass_Graphic& graphic)
    : FGraphic(graphic), FLookup(&TGraphicMouseEditor::DefaultElementClass)
{
}

// Kinds without a case here go to the registered element kinds. When they yield null,
// CreateElement gives up before it has touched the selection or a list.
const TW_MetaClass* TGraphicMouseEditor::DefaultElementClass(uint16_t kind)
{
    using namespace TGraphicMouseEditorDetail;
    switch (kind) {
    case WLOT_DrawRectangle:
        return &TWClass_DrawRectangle::StaticClass();
    case WLOT_DrawEllipse:
        return &TWClass_DrawEllipse::StaticClass();
    case WLOT_DrawCircle:
        return &TWClass_DrawCircle::StaticClass();
    case WLOT_DrawText:
        return &TWClass_DrawText::StaticClass();
    case WLOT_DrawLine:
        return &TWClass_DrawLine::StaticClass();
    case WLOT_DrawPolyLine:
        return &TWClass_DrawPolyLine::StaticClass();
    case WLOT_DrawPicture:
        return &TWClass_DrawPicture::StaticClass();
    case WLOT_DrawSymbol:
        return &TWClass_DrawSymbol::StaticClass();
    case WLOT_SObjectFrame:
        return &TWClass_SObjectFrame::StaticClass();
    case WLOT_MObjectFrame:
        return &TWClass_MObjectFrame::StaticClass();
    default:
        // The log elements and their kin come from the logs subsystem.
        return IBorlexElementKinds::Current().ElementClass(kind);
    }
}

// True from a press that starts a drag, before the mouse has moved at all. It also stays true
// between the clicks of an open polyline, because ButtonUp returns there without clearing the
// flag.
bool TGraphicMouseEditor::Dragging() const
{
    using namespace TGraphicMouseEditorDetail;
    return FGraphic.W4_MouseLButtonOK;
}

// The notice is recorded before the graphic is told, so it is already in FNotices while Notify
// runs.
void TGraphicMouseEditor::Post(int32_t code, int32_t value)
{
    using namespace TGraphicMouseEditorDetail;
    FNotices.push_back({code, value});
    FGraphic.Notify(code, value);
}

// Press, release and double click take their point, handle width and two-pixel tolerance from
// here. MouseMove and DrawScrollFeedback skip this and convert with FWorld as it stands.
void TGraphicMouseEditor::Prepare(const QPoint& mousePos, QPoint& point)
{
    using namespace TGraphicMouseEditorDetail;
    FGraphic.PrepareMouseWorld(FWorld, mousePos, point, FSelWide, FTwoPixels);
}

// With snapping off the point stays unchanged. Callers pass the element being dragged as skip, so
// that it is not a snap target for itself, or null when the new element does not exist yet.
void TGraphicMouseEditor::Snap(const TWClass_GraphicElementar* skip, QPoint& point) const
{
    using namespace TGraphicMouseEditorDetail;
    if (FSettings.SnapEnabled)
        FGraphic.W4_FindASnap(skip, point);
}

// One pair of offsets is passed by reference through the selected elements in turn, so each works
// on what the one before left. A drag of (7, 0) can come back as (0, 0), which is why the moving
// code tests for zero after this call and not just before it.
void TGraphicMouseEditor::CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shift, int32_t& byX,
                                      int32_t& byY) const
{
    using namespace TGraphicMouseEditorDetail;
    const uint8_t layer = FGraphic.ActLayer();
    const bool allLayers = FGraphic.LAYER_AllEnabled();
    ForEachDeep(FGraphic.GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.IsSelected(layer, allLayers))
            element.CheckByXByY(actCorner, drawNewPoly, shift, FTwoPixels, byX, byY);
    });
}

// On a hit the drag origin becomes the corner itself, not the clicked point. With a corner at
// (200, 100), a press at (203, 98) and a release at (250, 100), the offset is (50, 0) and the
// corner lands exactly on the release point. A miss changes neither FActCorner nor FOrigin.
bool TGraphicMouseEditor::HitHandle(TWClass_GraphicElementar& element, const QPoint& point)
{
    using namespace TGraphicMouseEditorDetail;
    const TWRect& r = element.ExtR;
    std::vector<std::pair<int32_t, QPoint>> corners;
    // A line has handles at its two ends only, numbered 1 and 4. They need not be the top left and
    // bottom right of ExtR, so the rectangle's corners would miss them on a rising line.
    if (KindOf(&element) == WLOT_DrawLine && element.Basic())
        corners = {{1, element.Basic()->XYPos()}, {4, element.Basic()->XYPosWide()}};
    else
        corners = {{1, QPoint(r.Left, r.Top)},
                   {2, QPoint(r.Right, r.Top)},
                   {3, QPoint(r.Left, r.Bottom)},
                   {4, QPoint(r.Right, r.Bottom)}};
    // The first match wins. On an element so small that its handles overlap, corner 1 is taken
    // before 4.
    for (const auto& [corner, at] : corners) {
        if (InHandle(point, at, FSelWide)) {
            FActCorner = corner;
            FOrigin = at;
            return true;
        }
    }
    return false;
}

// --- Button down -----------------------------------------------------------------------------------------

void TGraphicMouseEditor::ButtonDown(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys)
{
    using namespace TGraphicMouseEditorDetail;
    // Has to stand before snapping and hit testing, which are to run under this window's settings;
    // it lasts until the method returns.
    TOptionsScope scope(FSettings);
    QPoint point;
    Prepare(mousePos, point);
    TWClass_Graphic& g = FGraphic;
    FFeedback.clear();
    // Further clicks of an open polyline are taken before the reset below, which would drop the
    // button flag and the corner 4 that its segments are previewed with.
    if (tool == WLOT_DrawPolyLine && g.W4_PolyStarted && g.CanEdit()) {
        AddPolyPoint(point, keys.Shift);
        // A refused click leaves FOrigin alone, so the previewed segment still starts from the
        // last accepted click.
        if (g.W4_LastPolyPointOK) {
            FOrigin = FLastPos = point;
            g.W4_FirstMouseMove = true;
            g.W4_MouseLButtonOK = true;
        }
        return;
    }
    // Origin and last position start out equal. MouseMove ignores events at the last position, so
    // W4_FirstMouseMove stays true until the mouse really moves, and ButtonUp can tell a click
    // from a drag.
    FOrigin = FLastPos = point;
    FByX = FByY = 0;
    // Stays false unless a branch below starts a drag. ButtonUp and the feedback methods then do
    // nothing for this press.
    g.W4_MouseLButtonOK = false;
    g.W4_FirstMouseMove = true;
    g.W4_SingleSelectedGroup = nullptr;
    FActCorner = 0;
    if (!IsCreatable(tool) || !g.CanEdit()) {
        // NodeEditDown returns true only when a node is to be dragged. Inserting a node or
        // switching its flag is finished with the press and needs no release.
        if (tool == ToolNodeEdit && g.CanEdit()) {
            if (NodeEditDown(point, keys))
                g.W4_MouseLButtonOK = true;
            return;
        }
        // In a quick-view layout, and with Alt and Ctrl held, the click only looks for a link
        // when the button comes up.
        if ((tool == ToolSelect && g.IsQuickLayout()) || (keys.Alt && keys.Ctrl)) {
            // ButtonUp looks for links only when this flag is set, so it is set here although
            // nothing gets dragged.
            if (tool == ToolSelect || tool == ToolPen)
                g.W4_MouseLButtonOK = true;
            return;
        }
        // The section tool does its work at the press; with the flag left false, the following
        // moves and the release have no effect.
        if (tool == ToolSection) {
            g.FindSectionToolLayer(point, keys.Shift);
            return;
        }
        if (tool == ToolSelect) {
            if (!g.CanEdit())
                return;
            // The handles of a single selected element are tried before the click may change the
            // selection, so a press on a handle scales that element even where another one lies
            // under the pointer. HitHandle comes last in the condition because it changes
            // FActCorner and FOrigin.
            TWClass_GraphicElementar* selected = g.W4_SelectedElement;
            if (!(selected && g.W4_CountSelected == 1 && HitHandle(*selected, point)))
                g.SelectByClick(point, FSelWide, keys.Shift, keys.Ctrl);
        } else if (tool == ToolPen) {
            // The pen does not test handles. FActCorner stays 0, so its drag moves the selection
            // as a whole. A press on an empty spot clears the selection and starts no drag.
            TWClass_GraphicObjects* objects = g.GraphicObjects();
            TWClass_GraphicElementar* found =
                objects ? objects->GetSelectableElementByMouse(point, FSelWide, false) : nullptr;
            if (!found) {
                // The notice is posted only if there is a selection to lose, and before it is
                // cleared, as the count is used for the decision.
                if (g.W4_CountSelected > 0)
                    Post(16, 1);
                g.UI_UnselectAll();
                return;
            }
            if (g.SetSelectionToThis(found))
                Post(16, 1);
        } else if (tool != ToolZoom) {
            return;
        }
        // Reached with the selection tool, the zoom tool and a pen that found an element. The
        // selection tool gets here even when it hit nothing, which lets the drag become a rubber
        // band.
        g.W4_MouseLButtonOK = true;
        return;
    }
    CreateElement(tool, point);
}

// The point comes by value because snapping changes it. The button flag is set at the very end, so
// after any early return the moves and the release of this press do nothing.
void TGraphicMouseEditor::CreateElement(uint16_t tool, QPoint point)
{
    using namespace TGraphicMouseEditorDetail;
    TWClass_Graphic& g = FGraphic;
    Snap(nullptr, point);
    TWClass_GraphicGroup* group = nullptr;
    // The two frame kinds go into the graphic's own list even while a group is selected. For the
    // other kinds a selected group becomes the parent, and a point outside it refuses the
    // creation.
    if (tool != WLOT_SObjectFrame && tool != WLOT_MObjectFrame) {
        group = AsGroup(g.W4_GetSingleSelectedGroup());
        if (group && !Contains(group->ExtR, point))
            return;
    }
    if (NeedsGroup(tool) && !group)
        return;
    const TW_MetaClass* cls = FLookup ? FLookup(tool) : nullptr;
    if (!cls)
        return;
    // Must follow the lookup of the single selected group above, which depends on the selection
    // that is cleared here.
    g.SetFullSelection(nullptr, nullptr, false);
    TWClass_GraphicObjects* list = group ? group->Children() : g.GraphicObjects();
    if (!list)
        return;
    auto* element = dynamic_cast<TWClass_GraphicElementar*>(list->AddClassToCollection(*cls));
    if (!element || !element->Basic())
        return;
    TWClass_GraphicBasic& basic = *element->Basic();
    // CheckByXByY and AddOutlines ask IsSelected with the active layer, so the new element is put
    // on that layer before it is selected.
    basic.SetLayer(g.ActLayer());
    int32_t width = 0;
    int32_t height = 0;
    // Height for the kinds that are not dragged open: that of a surrounding WLOT_SObjectFrame, or
    // 100 in any other group.
    const int32_t groupHeight =
        group && KindOf(group) == WLOT_SObjectFrame && group->Basic() ? group->Basic()->YWide() : 100;
    // Width and height stay 0 for kinds whose size comes from dragging corner 4. The depth scale,
    // WLOT_DrawGWater and WLOT_DrawSymbolLog get a full size here, since their drag only shifts
    // them.
    switch (tool) {
    case WLOT_DrawLog:
    case WLOT_DrawWell:
        basic.SetMinXWide(400);
        basic.SetMinYWide(200);
        break;
    case WLOT_DrawDepthScale:
    case WLOT_DrawGWater:
        width = 100;
        height = groupHeight;
        basic.SetMinXWide(50);
        basic.SetMinYWide(200);
        break;
    case WLOT_DrawSamples:
        basic.SetMinXWide(100);
        basic.SetMinYWide(200);
        break;
    case WLOT_DrawDataSequence:
        basic.SetMinXWide(50);
        basic.SetMinYWide(200);
        break;
    case WLOT_DrawSymbolLog:
        width = 30;
        height = groupHeight;
        basic.SetMinXWide(20);
        basic.SetMinYWide(100);
        break;
    case WLOT_DrawReport:
        basic.SetMinXWide(30);
        basic.SetMinYWide(10);
        break;
    case WLOT_SObjectFrame:
    case WLOT_MObjectFrame:
        basic.SetMinXWide(500);
        basic.SetMinYWide(200);
        break;
    default:
        break;
    }
    // Fixed vertically: the vertical move bits go; the depth scale also loses bit 8.
    if (PlacedAtTop(tool)) {
        // The mask is 20, or 28 for the depth scale. A style of 31 thus becomes 11, and 3 for the
        // depth scale.
        uint16_t cleared = 4 | 16;
        if (tool == WLOT_DrawDepthScale)
            cleared |= 8;
        basic.SetStyle(uint16_t(basic.Style() & ~cleared));
    }
    const int32_t y = PlacedAtTop(tool) ? 0 : point.y();
    if (tool == WLOT_DrawPolyLine) {
        // The cast is unchecked: whatever FLookup returns for WLOT_DrawPolyLine must derive from
        // TWClass_DrawPolyLine.
        auto* polyLine = static_cast<TWClass_DrawPolyLine*>(element);
        basic.SetXPos(point.x());
        basic.SetYPos(y);
        if (TWClass_PolyPoints* points = polyLine->PolyPoints())
            points->AddSimplePoint(point);
        // ActSelPunkt counts from 1, while PointAt and GetPoint count from 0; 1 is the point just
        // added.
        polyLine->ActSelPunkt = 1;
        // From here on a press with this tool goes to AddPolyPoint and ButtonUp returns at once,
        // until DoubleClick clears the flag.
        g.W4_PolyStarted = true;
        g.W4_LastPolyPointOK = true;
    } else {
        basic.SetXPos(point.x());
        basic.SetYPos(y);
        basic.SetXWide(width);
        basic.SetYWide(height);
    }
    // A chart is calculated before its first drawing, so that its axes span what it shows.
    if (tool == WLOT_DrawWDChart)
        element->CreateElementPictures();
    element->CalcWorldCoord();
    element->SetExtention();
    element->SetSelectionFlag(true);
    // Preview, release, AddPolyPoint and DoubleClick all reach the new element through
    // W4_SelectedElement, so it has to be set before this press ends.
    g.W4_SelectedElement = element;
    g.W4_SelectionChangedToOne();
    // Kept for AddPolyPoint, which refuses clicks outside this group. Null means the polyline may
    // go anywhere.
    FCreateGroup = group;
    // A polyline under construction drags its end point: the elements' Shift correction of a new
    // segment works on that corner.
    FActCorner = PlacedAtTop(tool) ? 0 : 4;
    g.W4_MouseLButtonOK = true;
}

void TGraphicMouseEditor::AddPolyPoint(const QPoint& mousePos, bool shift)
{
    using namespace TGraphicMouseEditorDetail;
    TWClass_Graphic& g = FGraphic;
    auto* polyLine = dynamic_cast<TWClass_DrawPolyLine*>(g.W4_SelectedElement);
    // Cleared first, so that a refused click leaves it false. ButtonDown then keeps its old
    // origin, and DoubleClick does not end the polyline on such a click.
    g.W4_LastPolyPointOK = false;
    if (!polyLine || !polyLine->PolyPoints())
        return;
    if (FCreateGroup && !Contains(FCreateGroup->ExtR, mousePos))
        return;
    QPoint point = mousePos;
    Snap(polyLine, point);
    TWClass_PolyPoints& points = *polyLine->PolyPoints();
    QPoint last;
    polyLine->GetPoint(points.Count() - 1, last);
    g.W4_LastPolyPointOK = true;
    // A click on the last point again counts as accepted but adds nothing. No segment of length
    // zero arises, and the double click can still finish the line.
    if (point == last)
        return;
    int32_t byX = point.x() - FOrigin.x();
    int32_t byY = point.y() - FOrigin.y();
    CheckByXByY(4, true, shift, byX, byY);
    // With Shift the corrected offset is laid on the last point. If that is (100, 100), the offset
    // (60, 4) and the correction turns it into (60, 0), the new point is (160, 100). Without Shift
    // the snapped point is taken as it is.
    const QPoint added = shift ? QPoint(last.x() + byX, last.y() + byY) : point;
    points.AddSimplePoint(added);
    // The new point becomes the active one; being the last, its 1-based number equals the count.
    polyLine->ActSelPunkt = points.Count();
    polyLine->CalcWorldCoord();
    polyLine->SetExtention();
    g.W4_OneObjectMessage();
}

// --- Node editing ---------------------------------------------------------------------------------------

bool TGraphicMouseEditor::NodeEditDown(QPoint point, TGraphicMouseKeys keys)
{
    using namespace TGraphicMouseEditorDetail;
    TWClass_Graphic& g = FGraphic;
    // An empty rectangle means nothing to repaint to InvalidRegion, so what an earlier action
    // recorded does not leak into this one.
    g.W4_UpdRectNew = TWRect();
    auto* polyLine = dynamic_cast<TWClass_DrawPolyLine*>(g.W4_SelectedElement);
    if (!polyLine || !polyLine->PolyPoints())
        return false;
    // Ctrl inserts a node at the click unless the polyline already has MaxPolyPoints. Both
    // outcomes return false, so no drag follows.
    if (keys.Ctrl) {
        if (polyLine->PolyPoints()->Count() >= MaxPolyPoints)
            return false;
        TWRect update;
        polyLine->InsertKnoten(point, update);
        g.AddUpdRectNew(update);
        g.AddUpdRectNew(polyLine->ExtR);
        g.RefreshStatusBarText();
        return false;
    }
    if (!polyLine->FoundSelKnoten(point, FWorld))
        return false;
    // Shift switches the Unstetig flag of the node that was hit and repaints the polyline; the
    // node stays where it is.
    if (keys.Shift) {
        if (TWClass_PolyPoint* node = polyLine->PolyPoints()->PointAt(polyLine->ActSelPunkt - 1))
            node->SetUnstetig(!node->Unstetig());
        polyLine->SetExtention();
        g.AddUpdRectNew(polyLine->ExtR);
        return false;
    }
    // The drag counts from the node itself.
    FOrigin = FLastPos = point;
    return true;
}

// Previews the one or two segments that meet at the dragged node, without changing the polyline;
// ButtonUp does that with MoveKnoten. With 5 points and ActSelPunkt 1 the index is 0, so just the
// segment to point 1 is drawn. An ActSelPunkt of 0 gives index -1 and draws nothing.
void TGraphicMouseEditor::AddNodeFeedback(const TWClass_DrawPolyLine& polyLine, int32_t byX, int32_t byY)
{
    using namespace TGraphicMouseEditorDetail;
    const TWClass_PolyPoints* points = polyLine.PolyPoints();
    const qsizetype index = polyLine.ActSelPunkt - 1;
    if (!points || index < 0 || index >= points->Count())
        return;
    QPoint node;
    polyLine.GetPoint(index, node);
    node += QPoint(byX, byY);
    for (const qsizetype neighbour : {index - 1, index + 1}) {
        if (neighbour < 0 || neighbour >= points->Count())
            continue;
        QPoint other;
        polyLine.GetPoint(neighbour, other);
        FFeedback.push_back(
            {TGraphicFeedbackShape::Segment, TWRect{other.x(), other.y(), node.x(), node.y()}});
    }
}

// --- Mouse move ------------------------------------------------------------------------------------------

void TGraphicMouseEditor::AddOutlines(int32_t actCorner, int32_t byX, int32_t byY)
{
    using namespace TGraphicMouseEditorDetail;
    const uint8_t layer = FGraphic.ActLayer();
    const bool allLayers = FGraphic.LAYER_AllEnabled();
    TWClass_GraphicObjects* objects = FGraphic.GraphicObjects();
    if (!objects)
        return;
    const auto outline = [&](const TWClass_GraphicElementar& element) {
        FFeedback.push_back({TGraphicFeedbackShape::Outline, MovedRect(element.ExtR, actCorner, byX, byY)});
    };
    // Walks the top level only and goes deeper by case. A selected group is outlined with
    // everything in it, as it all moves along; in a group that is not selected, only the selected
    // descendants are outlined. So no element is outlined twice.
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        TWClass_GraphicGroup* group = AsGroup(element);
        if (element->IsSelected(layer, allLayers)) {
            outline(*element);
            if (group)
                ForEachDeep(group->Children(), outline);
        } else if (group) {
            ForEachDeep(group->Children(), [&](TWClass_GraphicElementar& child) {
                if (child.IsSelected(layer, allLayers))
                    outline(child);
            });
        }
    }
}

// Its branches follow those of ButtonUp, so that the preview shows what the release will do.
// Offsets are measured from FOrigin at each move, not from the previous move, so a new preview
// replaces the old one instead of adding to it.
void TGraphicMouseEditor::DrawFeedback(uint16_t tool, const QPoint& point, bool shift)
{
    using namespace TGraphicMouseEditorDetail;
    TWClass_Graphic& g = FGraphic;
    FFeedback.clear();
    TWClass_GraphicElementar* selected = g.W4_SelectedElement;
    if (IsCreatable(tool) && g.CanEdit()) {
        int32_t byX = point.x() - FOrigin.x();
        int32_t byY = point.y() - FOrigin.y();
        CheckByXByY(FActCorner, g.W4_PolyStarted, shift, byX, byY);
        // The shapes were cleared above, so a drag back to the origin shows nothing, and FByX and
        // FByY keep the last offset that was not zero.
        if (byX == 0 && byY == 0)
            return;
        FByX = byX;
        FByY = byY;
        // An open polyline previews just its next segment, from the last accepted click to the
        // corrected mouse point.
        if (g.W4_PolyStarted) {
            FFeedback.push_back({TGraphicFeedbackShape::Segment,
                                 TWRect{FOrigin.x(), FOrigin.y(), FOrigin.x() + byX, FOrigin.y() + byY}});
            return;
        }
        if (selected) {
            FFeedback.push_back(
                {TGraphicFeedbackShape::Outline, MovedRect(selected->ExtR, FActCorner, byX, byY)});
            selected->SetPosPoint(2, FActCorner, byX, byY);
        }
        Post(3, 1);
        return;
    }
    if (tool == ToolSelect || tool == ToolPen) {
        if (FActCorner != 0 && selected) {
            int32_t byX = point.x() - FOrigin.x();
            int32_t byY = point.y() - FOrigin.y();
            CheckByXByY(FActCorner, false, shift, byX, byY);
            FByX = byX;
            FByY = byY;
            const TWRect moved = MovedRect(selected->ExtR, FActCorner, byX, byY);
            FFeedback.push_back({TGraphicFeedbackShape::Outline, moved});
            // Picks the dragged corner out of the moved rectangle, so the handle follows the
            // mouse: corner 3 takes Left and Bottom.
            const QPoint corner(FActCorner == 1 || FActCorner == 3 ? moved.Left : moved.Right,
                                FActCorner == 1 || FActCorner == 2 ? moved.Top : moved.Bottom);
            FFeedback.push_back(
                {TGraphicFeedbackShape::Handle, TWRect{corner.x() - FSelWide, corner.y() - FSelWide,
                                                       corner.x() + FSelWide, corner.y() + FSelWide}});
            selected->SetPosPoint(2, FActCorner, byX, byY);
            Post(3, 1);
        } else if (g.W4_CountSelected > 0) {
            int32_t byX = point.x() - FOrigin.x();
            int32_t byY = point.y() - FOrigin.y();
            CheckByXByY(0, false, shift, byX, byY);
            FByX = byX;
            FByY = byY;
            AddOutlines(0, byX, byY);
            // One element reports its own position, notice 3 with value 1; several selected ones
            // have no common position to set, and value 3 goes out instead.
            if (g.W4_CountSelected == 1 && selected) {
                selected->SetPosPoint(2, 0, byX, byY);
                Post(3, 1);
            } else {
                Post(3, 3);
            }
        } else {
            // No handle and no selection: the drag marks an area, from which ButtonUp selects.
            FFeedback.push_back({TGraphicFeedbackShape::RubberBand, Normalized(FOrigin, point)});
        }
        return;
    }
    if (tool == ToolZoom)
        FFeedback.push_back({TGraphicFeedbackShape::RubberBand, Normalized(FOrigin, point)});
    if (tool == ToolNodeEdit) {
        if (auto* polyLine = dynamic_cast<TWClass_DrawPolyLine*>(selected)) {
            int32_t byX = point.x() - FOrigin.x();
            int32_t byY = point.y() - FOrigin.y();
            // KorrPolyEdit may change the offsets. ButtonUp makes the same call before moving the
            // node, so preview and result agree.
            polyLine->KorrPolyEdit(byX, byY);
            FByX = byX;
            FByY = byY;
            if (byX != 0 || byY != 0)
                AddNodeFeedback(*polyLine, byX, byY);
        }
    }
}

// Draws the preview again for the same mouse position under the present FWorld. Unlike MouseMove
// it does not compare with FLastPos, as the shapes have to come back after EraseScrollFeedback
// even if the mouse stood still.
void TGraphicMouseEditor::DrawScrollFeedback(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys)
{
    using namespace TGraphicMouseEditorDetail;
    TOptionsScope scope(FSettings);
    if (!FGraphic.W4_MouseLButtonOK || FGraphic.W4_FirstMouseMove)
        return;
    const QPoint point(Ext_RoundEven32(FWorld.ConXW(mousePos.x())),
                       Ext_RoundEven32(FWorld.ConYW(mousePos.y())));
    DrawFeedback(tool, point, keys.Shift);
    FLastPos = point;
}

void TGraphicMouseEditor::EraseScrollFeedback()
{
    using namespace TGraphicMouseEditorDetail;
    // The same condition as in DrawScrollFeedback: shapes are removed only when that method will
    // draw them again.
    if (FGraphic.W4_MouseLButtonOK && !FGraphic.W4_FirstMouseMove)
        FFeedback.clear();
}

void TGraphicMouseEditor::MouseMove(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys)
{
    using namespace TGraphicMouseEditorDetail;
    TOptionsScope scope(FSettings);
    TWClass_Graphic& g = FGraphic;
    const QPoint point(Ext_RoundEven32(FWorld.ConXW(mousePos.x())),
                       Ext_RoundEven32(FWorld.ConYW(mousePos.y())));
    // Creating any element but a polyline is left out while the button is down, since DrawFeedback
    // then reports the element's position. Polylines and node drags post nothing there, so the
    // mouse position is shown for them.
    if (tool != ToolSelect && (!g.W4_MouseLButtonOK || tool == ToolNodeEdit || g.W4_PolyStarted)) {
        // The window's position fields show the mouse on the page and in the real world.
        if (TWClass_GraphicPage* page = g.GraphicPage()) {
            TWL_ObjPKoord cursor;
            cursor.ObjPointType = PPT_Curs;
            cursor.ObjPointX1 = point.x();
            cursor.ObjPointY1 = point.y();
            cursor.ObjPointWX1 = page->GetWX(point.x());
            cursor.ObjPointWY1 = page->GetWY(point.y());
            page->ObjPosPoint = cursor;
        }
        Post(3, 2);
    }
    // Repeated events at one point are dropped before W4_FirstMouseMove is cleared, so they do not
    // turn a click into a drag.
    if (!g.W4_MouseLButtonOK || point == FLastPos)
        return;
    DrawFeedback(tool, point, keys.Shift);
    FLastPos = point;
    g.W4_FirstMouseMove = false;
}

// --- Button up -------------------------------------------------------------------------------------------

QString TGraphicMouseEditor::StepPrefix(const TWClass_GraphicElementar& element) const
{
    using namespace TGraphicMouseEditorDetail;
    return element.GetUserClassName() + u' ';
}

void TGraphicMouseEditor::ButtonUp(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys)
{
    using namespace TGraphicMouseEditorDetail;
    TOptionsScope scope(FSettings);
    TWClass_Graphic& g = FGraphic;
    // Releasing the button between the clicks of an open polyline must not end it, so the flag and
    // the preview stay as they are.
    if (g.W4_PolyStarted || !g.W4_MouseLButtonOK)
        return;
    QPoint point;
    Prepare(mousePos, point);
    // Taken before the branches run: true once MouseMove has drawn at least one preview for this
    // press.
    const bool moved = !g.W4_FirstMouseMove;
    // Cleared before the branches, so the drag is over whichever way the method returns.
    g.W4_MouseLButtonOK = false;
    FFeedback.clear();
    TWO_DeviceContext information(nullptr);
    TWClass_GraphicElementar* selected = g.W4_SelectedElement;
    if (IsCreatable(tool) && g.CanEdit()) {
        if (!selected)
            return;
        if (FActCorner != 0)
            Snap(selected, point);
        // A click without a drag would leave an element without size, so it is removed again. With
        // FActCorner 0 the element already has its size from CreateElement and stays.
        if (FActCorner != 0 && (!moved || point == FOrigin)) {
            g.W4_RemoveInsertedElement();
            return;
        }
        int32_t byX = point.x() - FOrigin.x();
        int32_t byY = point.y() - FOrigin.y();
        CheckByXByY(FActCorner, false, keys.Shift, byX, byY);
        if (FActCorner != 0) {
            selected->CornerMove(information, FActCorner, keys.Ctrl, byX, byY, FTwoPixels);
            g.SetGRLPagesC();
        } else {
            selected->MoveBy(byX, byY);
            selected->CalcDraw(information);
        }
        // The group around grows to hold the new element; elements linked to it follow.
        if (auto* parent = dynamic_cast<TWClass_GraphicGroup*>(selected->GetParentGraphicElementar()))
            parent->ChildChanged(selected, WLPU_Move);
        selected->Link_RefreshDependingElements();
        g.IsBadGraph = true;
        g.StoreToBackStream(StepPrefix(*selected), TextDraw, false);
        Post(2, 0);
        CheckShowPositionAligns();
        return;
    }
    if (tool == ToolZoom) {
        // The zoom tool changes nothing in the graphic; the release just leaves the marked
        // rectangle in FZoomRect.
        FZoomRect = Normalized(FOrigin, point);
        return;
    }
    if (tool == ToolNodeEdit) {
        auto* polyLine = dynamic_cast<TWClass_DrawPolyLine*>(selected);
        if (!polyLine)
            return;
        Snap(polyLine, point);
        if (point == FOrigin)
            return;
        // Taken before MoveKnoten changes the extent, and assigned instead of added, so that older
        // areas drop out. The matching new rectangle was emptied at the press.
        g.W4_UpdRectOld = polyLine->ExtR;
        int32_t byX = point.x() - FOrigin.x();
        int32_t byY = point.y() - FOrigin.y();
        polyLine->KorrPolyEdit(byX, byY);
        if (byX == 0 && byY == 0)
            return;
        polyLine->MoveKnoten(byX, byY);
        g.AddUpdRectNew(polyLine->ExtR);
        g.IsBadGraph = true;
        return;
    }
    if (tool != ToolSelect && tool != ToolPen)
        return;
    // The keys are read anew at the release: with Alt and Ctrl held by then, a drag begun without
    // them is dropped and only a link is looked for.
    if (g.IsQuickLayout() || (keys.Alt && keys.Ctrl)) {
        TWClass_LinkMapItems* links = g.LinkMapItems();
        if (links && links->FindItem(point))
            Post(30, 0);
        return;
    }
    if (FActCorner != 0 && selected)
        Snap(selected, point);
    // Covers a plain click, whose selection was already made at the press, and a handle that ends
    // up where it started.
    if (point == FOrigin)
        return;
    if (FActCorner == 0 && g.W4_CountSelected == 0) {
        const TWRect page = g.GetFullPageRect();
        // A rubber band may end off the page, so the release point is pulled back to its edge:
        // with a page from 0 to 2000, x 2300 becomes 2000.
        point.setX(std::clamp(point.x(), page.Left, page.Right));
        point.setY(std::clamp(point.y(), page.Top, page.Bottom));
        g.SelectElementsInRect(Normalized(FOrigin, point));
        g.W4_SelectionChangedSelectUnknown();
        return;
    }
    int32_t byX = point.x() - FOrigin.x();
    int32_t byY = point.y() - FOrigin.y();
    if (FActCorner == 0) {
        CheckByXByY(0, false, keys.Shift, byX, byY);
        if (byX == 0 && byY == 0)
            return;
        // The old extents must be gathered before the move and the new ones after it, as both are
        // read from ExtR. Without the first call the place the elements left would not be
        // repainted.
        AddSelectionToUpdRect(false);
        g.IntMoveSelectedObjects(&information, byX, byY);
        AddSelectionToUpdRect(true);
        g.IsBadGraph = true;
        Post(26, 1);
        g.StoreToBackStream(QString(), TextMove, false);
        FByX = FByY = 0;
        if (g.W4_CountSelected > 1)
            Post(3, 3);
    } else if (selected) {
        CheckByXByY(FActCorner, false, keys.Shift, byX, byY);
        // The elements' corrections can cancel the whole drag; returning here avoids a stored step
        // that changes nothing.
        if (byX == 0 && byY == 0)
            return;
        g.AddUpdRectOld(selected->ExtR);
        selected->CornerMove(information, FActCorner, keys.Ctrl, byX, byY, FTwoPixels);
        g.AddUpdRectNew(selected->ExtR);
        g.SetGRLPagesC();
        g.IsBadGraph = true;
        Post(3, 1);
        Post(26, 1);
        g.StoreToBackStream(QString(), TextScale, false);
    }
    // The preview was cleared at the start of this release, so the alignment lines added here
    // stand alone until the next event that clears the shapes.
    CheckShowPositionAligns();
}

// --- Double click, keyboard --------------------------------------------------------------------------------

bool TGraphicMouseEditor::DoubleClick(uint16_t tool, const QPoint& mousePos)
{
    using namespace TGraphicMouseEditorDetail;
    TOptionsScope scope(FSettings);
    TWClass_Graphic& g = FGraphic;
    QPoint point;
    Prepare(mousePos, point);
    if (tool == ToolSelect || tool == ToolPen) {
        // Ends the drag that a press may have started, so a release after the double click moves
        // nothing.
        g.W4_MouseLButtonOK = false;
        FFeedback.clear();
        // The element itself may handle the double click first; notice 25 goes out only if it does
        // not.
        if (g.W4_SelectedElement && g.W4_SelectedElement->MOUSE_DblClickHandled(point))
            return true;
        Post(25, 0);
    }
    if (!g.W4_PolyStarted || !g.W4_LastPolyPointOK)
        return false;
    // The flags are reset before the checks that can fail, so the construction is over even if the
    // selected element is no polyline.
    g.W4_PolyStarted = false;
    g.W4_MouseLButtonOK = false;
    FActCorner = 0;
    FFeedback.clear();
    auto* polyLine = dynamic_cast<TWClass_DrawPolyLine*>(g.W4_SelectedElement);
    if (!polyLine)
        return false;
    polyLine->SetExtention();
    // A single point makes no line, so the element is removed instead of stored.
    if (!polyLine->PolyPoints() || polyLine->PolyPoints()->Count() < 2) {
        g.W4_RemoveInsertedElement();
        return false;
    }
    polyLine->CalcWorldExt();
    g.IsBadGraph = true;
    // The one step stored for the whole polyline; creating it and adding points store none.
    g.StoreToBackStream(StepPrefix(*polyLine), TextDraw, false);
    return true;
}

bool TGraphicMouseEditor::KeyboardMove(int32_t byX, int32_t byY)
{
    using namespace TGraphicMouseEditorDetail;
    TOptionsScope scope(FSettings);
    TWClass_Graphic& g = FGraphic;
    // A key press has no Prepare call, so the two-pixel tolerance that CheckByXByY hands to the
    // elements is worked out here from the present FWorld.
    FTwoPixels = Ext_RoundEven32(FWorld.ConToW(2));
    CheckByXByY(0, false, false, byX, byY);
    if (byX == 0 && byY == 0)
        return false;
    TWO_DeviceContext information(nullptr);
    // Both rectangles start empty, so InvalidRegion covers this move alone. An offset corrected to
    // zero has returned before and leaves them untouched.
    g.W4_UpdRectOld = g.W4_UpdRectNew = TWRect();
    AddSelectionToUpdRect(false);
    g.IntMoveSelectedObjects(&information, byX, byY);
    AddSelectionToUpdRect(true);
    g.IsBadGraph = true;
    Post(3, g.W4_CountSelected == 1 ? 1 : 3);
    g.StoreToBackStream(QString(), TextMove, false);
    return true;
}

// Called in pairs around a move, first with false, then with true. Selected elements are found at
// any depth, so one inside an unselected group counts as well.
void TGraphicMouseEditor::AddSelectionToUpdRect(bool after)
{
    using namespace TGraphicMouseEditorDetail;
    const uint8_t layer = FGraphic.ActLayer();
    const bool allLayers = FGraphic.LAYER_AllEnabled();
    ForEachDeep(FGraphic.GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (!element.IsSelected(layer, allLayers))
            return;
        if (after)
            FGraphic.AddUpdRectNew(element.ExtR);
        else
            FGraphic.AddUpdRectOld(element.ExtR);
    });
}

QRegion TGraphicMouseEditor::InvalidRegion() const
{
    using namespace TGraphicMouseEditorDetail;
    // The markers reach beyond the extent, so the region grows by their width, held to the range
    // used in TOptionsScope, plus one pixel.
    const int32_t wide = std::clamp(FSettings.MarkerWide, 3, 20) + 1;
    QRegion region;
    for (const TWRect& r : {FGraphic.W4_UpdRectOld, FGraphic.W4_UpdRectNew}) {
        if (r == TWRect())
            continue;
        // Edges may change order when converted to window coordinates, for instance with an axis
        // running the other way, so the smaller and larger values are picked anew.
        const int32_t left = std::min(FWorld.ConWX(r.Left), FWorld.ConWX(r.Right));
        const int32_t right = std::max(FWorld.ConWX(r.Left), FWorld.ConWX(r.Right));
        const int32_t top = std::min(FWorld.ConWY(r.Top), FWorld.ConWY(r.Bottom));
        const int32_t bottom = std::max(FWorld.ConWY(r.Top), FWorld.ConWY(r.Bottom));
        // The last 1 counts the end pixel. With left 100, right 160 and a marker width of 5, wide
        // is 6: x starts at 94 and the width is 60 + 12 + 1 = 73, up to and including 166.
        region += QRect(left - wide, top - wide, right - left + 2 * wide + 1, bottom - top + 2 * wide + 1);
    }
    return region;
}

// --- Alignment lines -------------------------------------------------------------------------------------

bool TGraphicMouseEditor::CheckShowPositionAligns()
{
    using namespace TGraphicMouseEditorDetail;
    // Old lines go before the setting is tested, so switching the option off also removes them.
    // Other kinds of feedback stay.
    std::erase_if(FFeedback,
                  [](const TGraphicFeedbackShape& s) { return s.Kind == TGraphicFeedbackShape::AlignLine; });
    if (!FSettings.ShowAlignLines)
        return false;
    TWClass_Graphic& g = FGraphic;
    const uint8_t layer = g.ActLayer();
    const bool allLayers = g.LAYER_AllEnabled();
    // The joint extent of the selection: of the single selected element or of at least two.
    TWRect reference;
    int32_t count = 0;
    ForEachDeep(g.GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (!element.IsSelected(layer, allLayers))
            return;
        const auto* parent =
            dynamic_cast<const TWClass_GraphicElementar*>(element.GetParentGraphicElementar());
        // A child of a selected group is passed over, as the group's extent already stands for it.
        if (parent && parent->IsSelected(layer, allLayers))
            return;
        // The first element has to set the rectangle; extending the initial one would draw its own
        // coordinates into the extent.
        if (count == 0)
            reference = element.ExtR;
        else
            Ext_ExtendBoundsByRect(element.ExtR.Left, element.ExtR.Top, element.ExtR.Right,
                                   element.ExtR.Bottom, reference);
        ++count;
    });
    if (count == 0)
        return false;
    // In the order left, top, right, bottom. An edge counts only when an element that is not
    // selected has exactly the same coordinate on the same side; a left edge level with another's
    // right edge gives no line.
    bool flags[4] = {false, false, false, false};
    ForEachDeep(g.GraphicObjects(), [&](TWClass_GraphicElementar& element) {
        if (element.IsSelected(layer, allLayers))
            return;
        const TWRect& r = element.ExtR;
        flags[0] = flags[0] || r.Left == reference.Left;
        flags[1] = flags[1] || r.Top == reference.Top;
        flags[2] = flags[2] || r.Right == reference.Right;
        flags[3] = flags[3] || r.Bottom == reference.Bottom;
    });
    // Each line crosses the full page at the matching edge, so it passes through both elements
    // wherever they are on it.
    const TWRect page = g.GetFullPageRect();
    const auto line = [&](const TWRect& r) { FFeedback.push_back({TGraphicFeedbackShape::AlignLine, r}); };
    if (flags[0])
        line(TWRect{reference.Left, page.Top, reference.Left, page.Bottom});
    if (flags[1])
        line(TWRect{page.Left, reference.Top, page.Right, reference.Top});
    if (flags[2])
        line(TWRect{reference.Right, page.Top, reference.Right, page.Bottom});
    if (flags[3])
        line(TWRect{page.Left, reference.Bottom, page.Right, reference.Bottom});
    return flags[0] || flags[1] || flags[2] || flags[3];
}
