#pragma once

#include <QRect>

#include <cstdint>

// Where the drawing surface's core tells its window what to do: repaint a pixel rectangle of the
// view or all of it, and the notices of the graphics window ("Borlex-MWW" codes with a detail, and
// the property-tree notice). The widget of the surface is the real sink; without one the core
// stays silent, which is what this base class does.
class IBorlexSurfaceSink
{
public:
    IBorlexSurfaceSink() = default;
    virtual ~IBorlexSurfaceSink() = default;
    IBorlexSurfaceSink(const IBorlexSurfaceSink&) = delete;
    IBorlexSurfaceSink& operator=(const IBorlexSurfaceSink&) = delete;

    // The notice codes of the surface.
    enum TCode : int32_t
    {
        SelectionChanged = 2,
        PageChanged = 4,
        ActiveLayerChanged = 5,
        ViewChanged = 7,
        ToDataInput = 8,
        DropAccepted = 14,
        LayoutListStepLoaded = 15,
        ShowDocument = 17,
        SectionToolView = 22,
        SectionToolLayersEnd = 23,
        ConvertFrame = 24,
        NotEditableDoubleClick = 25,
        PropertiesRefresh = 26,
        PolylinesImported = 27,
        DissolveGroup = 29,
        // A link area was clicked: the document's link map holds the hit.
        LinkClicked = 30,
        MiddleButtonPan = 31,
        QuickViewPage = 33,
    };

    // A rectangle of the view in pixels (client coordinates).
    virtual void RepaintRect(const QRect& /*pixels*/) {}
    virtual void RepaintAll() {}
    virtual void PostCode(int32_t /*code*/, int32_t /*detail*/) {}
    // The property tree follows the element (the "Borlex-WClassPropertyChange" notice).
    virtual void PostPropertyChange(int32_t /*code*/) {}
    // A highlight pulse began: its ticks are due every 100 ms.
    virtual void HighlightStarted() {}
    // The document is about to be replaced (it still exists): whatever holds it or its elements
    // lets them go now.
    virtual void DocumentGoing() {}

    static IBorlexSurfaceSink& Quiet();
};
