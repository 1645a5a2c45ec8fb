#pragma once

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_Geometry.h"

#include <QPoint>
#include <QRegion>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>

class TW_MetaClass;
class TWClass_Graphic;
class TWClass_DrawPolyLine;
class TWClass_GraphicElementar;

// What the graphics window hands the mouse editing with every event: the snap switch and catch
// distance (page units), the handle half-width in pixels and whether alignment lines are shown.
struct TGraphicMouseSettings
{
    bool SnapEnabled = true;
    int32_t SnapDistance = 20;
    int32_t MarkerWide = 3;
    bool ShowAlignLines = true;
};

// The keys held while a mouse event happened.
struct TGraphicMouseKeys
{
    bool Alt = false;
    bool Ctrl = false;
    bool Shift = false;
};

// One figure of the editing feedback, in page units. The window paints the list over its cached
// page image; an empty list means nothing is shown.
struct TGraphicFeedbackShape
{
    enum TKind : uint8_t
    {
        // An element's rectangle as a drag leaves it.
        Outline,
        // The square of the handle being dragged.
        Handle,
        // A line from (Left, Top) to (Right, Bottom) over the whole page.
        AlignLine,
        // The selection or zoom rectangle from the drag's origin to the mouse.
        RubberBand,
        // The segment from the last point of a polyline being drawn to the mouse.
        Segment,
    };
    TKind Kind = Outline;
    TWRect Rect;
    bool operator==(const TGraphicFeedbackShape&) const = default;
};

// A notification the editing posted to the window: (code, value).
struct TGraphicMouseNotice
{
    int32_t Code = 0;
    int32_t Value = 0;
    bool operator==(const TGraphicMouseNotice&) const = default;
};

// The mouse editing of a graphic document as a state machine: the window feeds it its mouse
// events with the tool, the keys and the screen world system; it changes the document through the
// document's own element and selection operations, stores one undo step per completed change,
// posts notifications and keeps the list of feedback shapes. It draws nothing itself.
class TGraphicMouseEditor
{
public:
    // Tools that are no element kind.
    static constexpr uint16_t ToolSelect = 0;
    static constexpr uint16_t ToolZoom = 1;
    static constexpr uint16_t ToolNodeEdit = 12;
    static constexpr uint16_t ToolSection = 49;
    static constexpr uint16_t ToolPen = 51;
    // A polyline takes no further node.
    static constexpr qsizetype MaxPolyPoints = 8192;

    // The class an element kind is created as; none makes the tool create nothing.
    using TElementClassLookup = std::function<const TW_MetaClass*(uint16_t kind)>;

    explicit TGraphicMouseEditor(TWClass_Graphic& graphic);

    void SetSettings(const TGraphicMouseSettings& settings) { FSettings = settings; }
    const TGraphicMouseSettings& Settings() const { return FSettings; }
    // Screen pixels to page units.
    void SetScreenWorld(const TWO_System& world) { FWorld = world; }
    // Replaces the classes the element tools create (the default knows every kind built here and
    // asks IBorlexElementKinds for the others).
    void SetElementClassLookup(TElementClassLookup lookup) { FLookup = std::move(lookup); }
    static const TW_MetaClass* DefaultElementClass(uint16_t kind);

    void ButtonDown(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys);
    void MouseMove(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys);
    void ButtonUp(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys);
    // While the window scrolls during a drag: the feedback for the mouse where it now lies, and
    // none. Nothing before the drag's first move.
    void DrawScrollFeedback(uint16_t tool, const QPoint& mousePos, TGraphicMouseKeys keys);
    void EraseScrollFeedback();
    // True when the layout changed (a polyline was finished).
    bool DoubleClick(uint16_t tool, const QPoint& mousePos);
    // Moves the selection by the page offset, as far as the elements allow; false when they allow
    // no move at all (nothing stored then).
    bool KeyboardMove(int32_t byX, int32_t byY);

    // The feedback currently shown, and erasing it.
    const std::vector<TGraphicFeedbackShape>& Feedback() const { return FFeedback; }
    void EraseFeedback() { FFeedback.clear(); }
    // The alignment lines of the selection against every unselected element (sides with exactly
    // the same coordinate), added to the feedback; false when there is none or they are off.
    bool CheckShowPositionAligns();

    // The screen area to repaint after a change: the document's areas before and after it, each
    // widened by the handle width and a pixel, and one more pixel at the right and bottom.
    QRegion InvalidRegion() const;

    // The notifications posted so far (also handed to the document's sink), and forgetting them.
    const std::vector<TGraphicMouseNotice>& Notices() const { return FNotices; }
    void ClearNotices() { FNotices.clear(); }

    // The state of the drag.
    bool Dragging() const;
    int32_t ActCorner() const { return FActCorner; }
    int32_t ByX() const { return FByX; }
    int32_t ByY() const { return FByY; }
    // The rectangle of the last zoom drag (page units); empty before one.
    TWRect ZoomRect() const { return FZoomRect; }

private:
    void Prepare(const QPoint& mousePos, QPoint& point);
    void Post(int32_t code, int32_t value);
    void Snap(const TWClass_GraphicElementar* skip, QPoint& point) const;
    // Lets every selected element at any depth correct the offset.
    void CheckByXByY(int32_t actCorner, bool drawNewPoly, bool shift, int32_t& byX, int32_t& byY) const;
    bool HitHandle(TWClass_GraphicElementar& element, const QPoint& point);
    void CreateElement(uint16_t tool, QPoint point);
    void AddPolyPoint(const QPoint& mousePos, bool shift);
    // Node editing of the selected polyline: Ctrl inserts a node, Shift toggles a node's
    // discontinuity; true when a node drag starts.
    bool NodeEditDown(QPoint point, TGraphicMouseKeys keys);
    void AddNodeFeedback(const TWClass_DrawPolyLine& polyLine, int32_t byX, int32_t byY);
    void DrawFeedback(uint16_t tool, const QPoint& point, bool shift);
    void AddOutlines(int32_t actCorner, int32_t byX, int32_t byY);
    QString StepPrefix(const TWClass_GraphicElementar& element) const;
    // The joint extent of the selected elements into the document's area before or after a change.
    void AddSelectionToUpdRect(bool after);

    TWClass_Graphic& FGraphic;
    TGraphicMouseSettings FSettings;
    TWO_System FWorld;
    TElementClassLookup FLookup;
    std::vector<TGraphicFeedbackShape> FFeedback;
    std::vector<TGraphicMouseNotice> FNotices;
    QPoint FOrigin;
    QPoint FLastPos;
    int32_t FActCorner = 0;
    int32_t FByX = 0;
    int32_t FByY = 0;
    int32_t FSelWide = 3;
    int32_t FTwoPixels = 1;
    // The group a new element went into (a polyline's later points must stay inside it).
    TWClass_GraphicElementar* FCreateGroup = nullptr;
    TWRect FZoomRect;
};
