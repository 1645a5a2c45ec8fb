#pragma once

#include <cstdint>

// Where a graphic document reports what its window should do (show the selection, refresh the
// page buttons, repaint): a numbered code and a parameter. The graphics window gives each document
// it shows its own sink, which queues the call for the window; a document without one stays
// silent, which is what this base class does.
class IBorlexGraphicNotify
{
public:
    IBorlexGraphicNotify() = default;
    virtual ~IBorlexGraphicNotify() = default;
    IBorlexGraphicNotify(const IBorlexGraphicNotify&) = delete;
    IBorlexGraphicNotify& operator=(const IBorlexGraphicNotify&) = delete;

    // The codes a document sends.
    enum TCode : int32_t
    {
        SelectionChanged = 1,
        ElementDrawn = 2,
        CoordinatesChanged = 3,
        PagesChanged = 4,
        ActiveLayerShown = 5,
        Redraw = 16,
        UnhandledDoubleClick = 25,
        ElementsMoved = 26,
        LinkClicked = 30,
        PageAdapted = 34,
    };

    virtual void Notify(int32_t /*code*/, int32_t /*param*/) {}

    // The sink of documents that have none: says nothing.
    static IBorlexGraphicNotify& Quiet();
};
