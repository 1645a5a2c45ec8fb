#pragma once

#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"

#include <QPointer>

#include <cstdint>
#include <functional>

class TWGPaintForm;

// The property panel's host over one drawing surface: the surface's document is the active
// document, the surface finishes the open frame's work when the panel lets an object go, and the
// frame handler's notifications become the surface's property changes (code 100 with the frame's
// change code, 101 and 102 with the node detail). HandleSurfaceNotice takes the surface notices
// that concern the panel; a window forwards its surface notices to it, a host of its own installs
// it as the surface's notice handler (ConnectSurfaceNotices).
class TWGPaintFormPanelHost : public IWGPropertyPanelHost
{
public:
    TWGPaintFormPanelHost() = default;

    // The surface of the active page; none without one.
    void SetSurface(TWGPaintForm* surface) { FSurface = surface; }
    TWGPaintForm* Surface() const { return FSurface; }
    void SetPanel(TWGPropertyPanel* panel) { FPanel = panel; }

    // Selection changed (1 from the document, 2 from the surface), coordinates with detail 1 (3),
    // double click (25), data refresh (26), tree rebuild (27): true when the notice was the panel's.
    bool HandleSurfaceNotice(int32_t code, int32_t detail);
    // The surface's notices go to HandleSurfaceNotice, then to next (none: nowhere).
    void ConnectSurfaceNotices(std::function<void(int32_t code, int32_t detail)> next = {});
    // The notices of the surface's document (its selection, code 1) go to HandleSurfaceNotice, for
    // a host that is the document's only listener.
    void ConnectDocumentNotices();

    TWClass_Graphic* ActiveGraphic() const override;
    void ClearSurfaceHighlight() override;
    void CheckClosePropsElementConnection(TW_Borlex* object) override;
    void PropertyNotification(uint16_t code, uint16_t detail, TW_Borlex* sender) override;

    // What the surface did last for a notification, for the window's status texts.
    std::function<void(uint16_t code, uint16_t detail)> AfterPropertyChange;

private:
    class TDocumentSink : public IBorlexGraphicNotify
    {
    public:
        explicit TDocumentSink(TWGPaintFormPanelHost& host) : FHost(host) {}
        void Notify(int32_t code, int32_t param) override { FHost.HandleSurfaceNotice(code, param); }

    private:
        TWGPaintFormPanelHost& FHost;
    };

    TDocumentSink FDocumentSink{*this};
    QPointer<TWGPaintForm> FSurface;
    QPointer<TWGPropertyPanel> FPanel;
};
