// The graphics window's commands that open the projection and polyline dialogs.
#include "graphicswindow/ui/TGRF_MAIN.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ExportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportGOK.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ProjectionSystem.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_UngenerateParts.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"

#include <memory>

namespace TGRFMainDialogsDetail {

// These numbers reach StoreToBackStream as the text of the undo step: the first straight from
// DoProjectionParams, the other two through the undoText parameter of RunImportDialog.
constexpr uint16_t TextChangeProjection = 1541;
constexpr uint16_t TextImportPolylines = 1542;
constexpr uint16_t TextImportBoundaries = 1543;


// An import dialog over the active document, centred on the surface: what it added is one undo
// step of the text; the surface is drawn anew.
void RunImportDialog(TGRF_MAIN& window,
                     bool (*execute)(TWClass_Graphic& graphic, const QPoint& screenPoint, QWidget* parent),
                     uint16_t undoText)
{
    // Without an active surface or a graphic on it the command ends here, before the tool changes
    // or a dialog opens.
    TWGPaintForm* surface = window.ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    window.SelectPointerTool();
    // The result of execute decides only whether an undo step is stored. The selection notice, the
    // redraw and the control update below run after false as well.
    if (execute(*graphic, surface->mapToGlobal(surface->rect().center()), &window))
        graphic->StoreToBackStream(QString(), undoText, true);
    graphic->W4_SelectionChangedSelectUnknown();
    surface->Model().FullScreenRedraw();
    window.SetControlStatus();
}

} // namespace TGRFMainDialogsDetail

// Each link from surface to projection parameters may be null, and a null link gives false, so
// this can be asked while no page is open.
bool TGRF_MAIN::ProjectionIsOn() const
{
    TWGPaintForm* surface = ActSurface();
    const TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    const TWClass_GraphicPage* page = graphic ? graphic->Page() : nullptr;
    return page && page->GetProjectionParams() && page->GetProjectionParams()->UseProjection();
}

// Flips the flag directly on the live page's parameters, where DoProjectionParams works on a copy
// first. Without a page or parameters nothing happens.
void TGRF_MAIN::ToggleProjection()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    TWClass_GraphicPage* page = graphic ? graphic->Page() : nullptr;
    if (!page || !page->GetProjectionParams())
        return;
    TWClass_ProjectionParams* projection = page->GetProjectionParams();
    projection->SetUseProjection(!projection->UseProjection());
    // Has to follow the flip, so that the coordinates are worked out with the new setting.
    RecalculateWorldCoordinates(*graphic);
    // The status bar shows the coordinates anew.
    graphic->W4_SelectionChangedSelectUnknown();
    // The second argument tells only whether something is selected: three selected objects give 1,
    // none gives 0.
    HandleMWWMessage(3, graphic->W4_CountSelectedObjects() > 0 ? 1 : 0);
}

void TGRF_MAIN::DoProjectionParams()
{
    using namespace TGRFMainDialogsDetail;
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    TWClass_GraphicPage* page = graphic ? graphic->Page() : nullptr;
    if (!page)
        return;
    SelectPointerTool();
    // The dialog edits this copy, so the live page keeps its values unless the dialog returns
    // true.
    std::unique_ptr<TW_Borlex> copy = page->CreateCopy();
    // The copy comes back as the base type. If the cast gives null, the dialog is skipped but the
    // refresh at the end still runs. The pointer only borrows: copy keeps ownership and frees the
    // object on return.
    auto* edited = dynamic_cast<TWClass_GraphicPage*>(copy.get());
    if (edited && ExecuteProjectionSystemDialog(*edited, surface->mapToGlobal(surface->rect().center()), this)) {
        // The order matters: the page takes over the edited values first, the coordinates are
        // recalculated from them, and the undo step is stored last, when both are in place.
        page->AssignClass(edited);
        RecalculateWorldCoordinates(*graphic);
        graphic->MarkChanged();
        graphic->StoreToBackStream(QString(), TextChangeProjection, true);
    }
    graphic->W4_SelectionChangedSelectUnknown();
    surface->Model().FullScreenRedraw();
    SetControlStatus();
}

void TGRF_MAIN::DoImportPolylines()
{
    TGRFMainDialogsDetail::RunImportDialog(*this, ExecuteImportPolylinesDialog,
                                           TGRFMainDialogsDetail::TextImportPolylines);
}

// Unlike the imports, this stores no undo step and redraws nothing after the dialog, whose result
// is not looked at.
void TGRF_MAIN::DoExportPolylines()
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    SelectPointerTool();
    ExecuteExportPolylinesDialog(*graphic, surface->mapToGlobal(surface->rect().center()), this);
}

void TGRF_MAIN::DoImportLayerBoundaries()
{
    TGRFMainDialogsDetail::RunImportDialog(*this, ExecuteImportLayerBoundariesDialog,
                                           TGRFMainDialogsDetail::TextImportBoundaries);
}
