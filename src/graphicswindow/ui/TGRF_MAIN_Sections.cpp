#include "graphicswindow/ui/TGRF_MAIN.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "foundation/errors/TW_ApplicationException.h"

namespace TGRF_MAINSectionsDetail {

TW_Borlex* MasterOf(const TWClass_Graphic& graphic, bool sitePlan)
{
    return sitePlan ? graphic.MasterSitePlan() : graphic.MasterCross();
}

} // namespace TGRF_MAINSectionsDetail

using TGRF_MAINSectionsDetail::MasterOf;

void TGRF_MAIN::DoGeoProfil(bool callFromWOM)
{
    StartMasterWork(false, callFromWOM);
}

void TGRF_MAIN::DoLageplan(bool callFromWOM)
{
    StartMasterWork(true, callFromWOM);
}

void TGRF_MAIN::StartMasterWork(bool sitePlan, bool callFromWOM)
{
    if (IsQuickViewMode())
        QuickView_Off(false);
    if (!ActSurface())
        return;
    if (ActSurface()->Model().IsLayoutListPage())
        DoFileNew(true);
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    TW_Borlex* master = graphic ? MasterOf(*graphic, sitePlan) : nullptr;
    if (!master)
        return;
    const IBorlexSections& sections = IBorlexSections::Current();
    TW_Borlex* node = master;
    if (!sections.WorkStarted(*master) && sections.StartWork(*master)) {
        if (TW_Borlex* objects = sections.ObjectsNode(*master))
            node = objects;
        // A begun section or plan has its nodes in the panel's tree: a tree shown before is built
        // again.
        if (FPropsPanel)
            FPropsPanel->RefreshPropsTree();
        if (callFromWOM)
            PostNotice(sitePlan ? 37 : 35, 0);
    }
    Props_SelectDocumentTreeNode(node);
    PostMainWindowRefresh();
    SetControlStatus();
    SetControlText();
}

void TGRF_MAIN::AddBoundNodeToMaster(bool sitePlan)
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    TW_Borlex* master = graphic ? MasterOf(*graphic, sitePlan) : nullptr;
    const IBorlexQVNode* node = BoundQVNode();
    if (!master || !node)
        return;
    // The objects added before a failure stay; the failure reaches the error dialog.
    ApplicationRunGuarded([&] { node->AddObjectsTo(*master); });
    surface->Model().FullScreenRedraw();
    // The tool that shows the master's objects lists what came.
    SectionTools_HandleTVChange();
}

bool TGRF_MAIN::CrossSection_CanShowMethod()
{
    if (IsQuickViewMode())
        return true;
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    TW_Borlex* master = graphic ? graphic->MasterCross() : nullptr;
    if (!master)
        return true;
    const IBorlexSections& sections = IBorlexSections::Current();
    return !sections.HasObjects(*master) && !sections.WorkStarted(*master);
}
