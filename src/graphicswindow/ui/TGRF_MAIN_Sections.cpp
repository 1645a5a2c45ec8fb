#include "graphicswindow/ui/TGRF_MAIN.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexTreeView.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "querymodel/TW_WQResult.h"

#include <QMetaObject>
#include <QTreeWidgetItemIterator>

namespace TGRF_MAINSectionsDetail {

TW_Borlex* MasterOf(const TWClass_Graphic& graphic, bool sitePlan)
{
    return sitePlan ? graphic.MasterSitePlan() : graphic.MasterCross();
}

// The objects node of the master section (site plan) selected in the panel's tree.
void SelectMasterObjects(TGRF_MAIN& window, bool sitePlan)
{
    TWGPaintForm* surface = window.ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    TW_Borlex* master = graphic ? MasterOf(*graphic, sitePlan) : nullptr;
    TW_Borlex* objects = master ? IBorlexSections::Current().ObjectsOf(*master) : nullptr;
    if (!objects || !window.PropsPanel())
        return;
    graphic->TreeViewUI_ExpandNode(false);
    master->TreeViewUI_ExpandNode(false);
    objects->TreeViewUI_SelectNode();
    TBorlexTreeView* tree = window.PropsPanel()->PropsTV();
    if (!tree || TBorlexTreeView::NodeData(tree->currentItem()) == objects)
        return;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (TBorlexTreeView::NodeData(*it) == objects) {
            tree->scrollToItem(*it);
            tree->setCurrentItem(*it);
            return;
        }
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
    Props_Show();
    // The tree shows the nodes on the way to the section's.
    graphic->TreeViewUI_ExpandNode(false);
    const IBorlexSections& sections = IBorlexSections::Current();
    if (sections.WorkStarted(*master)) {
        master->TreeViewUI_SelectNode();
    } else if (sections.StartWork(*master)) {
        // The panel builds its tree anew once the work began: the objects node is selected after.
        QMetaObject::invokeMethod(this, [this, sitePlan] { TGRF_MAINSectionsDetail::SelectMasterObjects(*this, sitePlan); }, Qt::QueuedConnection);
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
    if (FPropsPanel)
        FPropsPanel->RefreshPropsData(0);
    TGRF_MAINSectionsDetail::SelectMasterObjects(*this, sitePlan);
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
