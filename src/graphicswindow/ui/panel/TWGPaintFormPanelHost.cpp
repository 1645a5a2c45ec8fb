/*
 * Translates in both directions between one drawing surface and the property panel. Surface and
 * document notices become panel calls in HandleSurfaceNotice, and frame notifications become
 * property changes on the surface's dispatch in PropertyNotification. Surface and panel are held
 * through QPointer and tested before use, so after either is destroyed the calls that need it do
 * nothing.
 */
#include "graphicswindow/ui/panel/TWGPaintFormPanelHost.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/hooks/IBorlexSurfaceSink.h"
#include "graphicswindow/surface/TWG_PropChangeDispatch.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

bool TWGPaintFormPanelHost::HandleSurfaceNotice(int32_t code, int32_t detail)
{
    if (!FPanel)
        return false;
    switch (code) {
    case 1:
    case IBorlexSurfaceSink::SelectionChanged:
        FPanel->CheckPropsElement();
        return true;
    case 3:
        // Code 3 with another detail is reported as not handled, so a caller that tests the result
        // can still act on it.
        if (detail != 1)
            return false;
        FPanel->RefreshPropsData(1);
        return true;
    case 25:
        FPanel->Props_Show();
        return true;
    case 26:
        FPanel->RefreshPropsData(detail);
        return true;
    case 27:
        FPanel->RefreshPropsTree();
        return true;
    default:
        return false;
    }
}

void TWGPaintFormPanelHost::ConnectSurfaceNotices(std::function<void(int32_t code, int32_t detail)> next)
{
    if (!FSurface)
        return;
    // The lambda captures this, so the host has to live as long as the surface can send notices.
    // The result of HandleSurfaceNotice is not used: next hears every notice, also those the panel
    // took.
    FSurface->SetNoticeHandler([this, next = std::move(next)](int32_t code, int32_t detail) {
        HandleSurfaceNotice(code, detail);
        if (next)
            next(code, detail);
    });
}

void TWGPaintFormPanelHost::ConnectDocumentNotices()
{
    if (TWClass_Graphic* graphic = ActiveGraphic())
        graphic->SetNotifySink(&FDocumentSink);
}

TWClass_Graphic* TWGPaintFormPanelHost::ActiveGraphic() const
{
    return FSurface ? FSurface->Model().Graphic() : nullptr;
}

void TWGPaintFormPanelHost::ClearSurfaceHighlight()
{
    if (FSurface)
        FSurface->Model().ClearHighlightElement();
}

void TWGPaintFormPanelHost::CheckClosePropsElementConnection(TW_Borlex* object)
{
    if (FSurface)
        FSurface->Dispatch().CheckClosePropsElementConnection(object);
}

void TWGPaintFormPanelHost::PropertyNotification(uint16_t code, uint16_t detail, TW_Borlex* sender)
{
    if (!FSurface || !FPanel || !ActiveGraphic())
        return;
    TW_Borlex* selected = FPanel->FrameHandler().FrameSelectedClass();
    switch (code) {
    case fnt_PropertyChange:
        // The frame's change code travels in detail: a detail of 280 arrives as change 280 with
        // detail 0. The node notices below pass their own code instead, with the detail behind it.
        FSurface->Dispatch().DoPropChange(selected, sender, detail, 0);
        break;
    case fnt_SelectionChange:
    case fnt_DblClick:
        FSurface->Dispatch().DoPropChange(selected, sender, code, detail);
        break;
    default:
        // Returning here keeps AfterPropertyChange to notifications that were passed to the
        // surface.
        return;
    }
    if (AfterPropertyChange)
        AfterPropertyChange(code, detail);
}
