#pragma once

#include "graphics/elements/layouts/TGO_LinkJumpHistory.h"
#include "graphics/elements/layouts/TGO_LinkJumpItem.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "graphicswindow/ui/panel/TWGPaintFormPanelHost.h"

class TGRF_MAIN;

// The property panel's host in the graphics window: the active page's surface, the window's
// quick-view state, and the frame handler's notifications going to the window.
class TGRF_PanelHost : public TWGPaintFormPanelHost
{
public:
    explicit TGRF_PanelHost(TGRF_MAIN& window) : FWindow(window) {}

    bool QuickViewMode() const override;
    // The quick-view tree as the panel's tree; none before the window made the tree.
    TW_Borlex* QuickViewObject() const override;
    // The root node of the panel's quick-view tree (made on first use).
    TWNode_QVLayouts* QVTreeNode() const;
    bool QuickViewFullScreen() const override;
    void ShowPanelHelp() override;
    void PropertyNotification(uint16_t code, uint16_t detail, TW_Borlex* sender) override;
    void PropertyPanelCloseRequested() override;
    void HideSectionToolWindows() override;
    // The surface's own handling of a notification (outside the quick view).
    void SurfacePropertyNotification(uint16_t code, uint16_t detail, TW_Borlex* sender)
    {
        TWGPaintFormPanelHost::PropertyNotification(code, detail, sender);
    }

private:
    TGRF_MAIN& FWindow;
    mutable std::unique_ptr<TWNode_QVLayouts> FQVTreeNode;
};
