#include "graphicswindow/ui/TGRF_MAIN.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "querymodel/TW_WQResult.h"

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
    // The section's property pages and tool windows come with their subsystem's windows; until
    // then the work begins without the panel showing it.
    const IBorlexSections& sections = IBorlexSections::Current();
    if (!sections.WorkStarted(*master) && sections.StartWork(*master)) {
        if (callFromWOM)
            PostNotice(sitePlan ? 37 : 35, 0);
    }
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
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    node->AddQVObjects(*result);
    // The objects added before a failure stay; the failure reaches the error dialog.
    ApplicationRunGuarded([&] {
        IBorlexSections::Current().AddQueryObjects(*master, *result);
    });
    surface->Model().FullScreenRedraw();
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
