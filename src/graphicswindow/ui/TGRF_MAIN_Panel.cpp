// The graphics window's property panel: placed beside the pages, following the active page's
// selection, and handing the frame handler's notifications to the surface (or to the quick view).

#include "graphicswindow/ui/TGRF_MAIN.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/ui/IBorlexSectionTools.h"
#include "graphicswindow/ui/TGRF_MAIN_Parts.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexTreeView.h"

#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// --- The host --------------------------------------------------------------------------------------

bool TGRF_PanelHost::QuickViewMode() const
{
    return FWindow.QuickView_Visible();
}

TW_Borlex* TGRF_PanelHost::QuickViewObject() const
{
    return QVLayoutsRoot() ? QVTreeNode() : nullptr;
}

TWNode_QVLayouts* TGRF_PanelHost::QVTreeNode() const
{
    if (!FQVTreeNode)
        FQVTreeNode = TW_Borlex::CreateRoot<TWNode_QVLayouts>();
    FQVTreeNode->SetConfig(FWindow.QVConfig());
    return FQVTreeNode.get();
}

bool TGRF_PanelHost::QuickViewFullScreen() const
{
    return FWindow.QuickView_FullScreen();
}

void TGRF_PanelHost::ShowPanelHelp()
{
    ShowHelpTopic(FWindow.GetHelpID());
}

void TGRF_PanelHost::PropertyNotification(uint16_t code, uint16_t detail, TW_Borlex* sender)
{
    FWindow.HandlePanelNotification(code, detail, sender);
}

void TGRF_PanelHost::PropertyPanelCloseRequested()
{
    // The panel has switched itself already; switching again here would show it once more.
    FWindow.Props_Close();
}

void TGRF_PanelHost::HideSectionToolWindows()
{
    IBorlexSectionTools::Current().HideAll(FWindow.SectionToolsHost());
}

// --- The window's side -----------------------------------------------------------------------------

void TGRF_MAIN::BuildPropertyPanel()
{
    QWidget* side = FPageCt->parentWidget();
    auto* sideLayout = qobject_cast<QVBoxLayout*>(side->layout());
    sideLayout->removeWidget(FPageCt);
    FPropsHorSplitter = new QSplitter(Qt::Horizontal, side);
    FPropsHorSplitter->setObjectName(u"PropsHorSplitter"_s);
    FPropsHorSplitter->setChildrenCollapsible(false);
    sideLayout->addWidget(FPropsHorSplitter);
    auto* pagesBox = new QWidget(FPropsHorSplitter);
    pagesBox->setObjectName(u"PNGraphicPages"_s);
    auto* pagesLayout = new QVBoxLayout(pagesBox);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->setSpacing(0);
    BuildQuickViewControls(pagesBox);
    FPageCt->setParent(pagesBox);
    pagesLayout->addWidget(FPageCt, 1);
    FPropsHorSplitter->addWidget(pagesBox);
    FPropsHorSplitter->setStretchFactor(0, 1);

    FPanelHost = std::make_unique<TGRF_PanelHost>(*this);
    FPropsPanel = new TWGPropertyPanel(*FPanelHost, FPropsHorSplitter);
    FPropsHorSplitter->addWidget(FPropsPanel);
    FPropsPanel->hide();
    FPanelHost->SetPanel(FPropsPanel);
    // The connection always works on the surface it was made with; a new one is made with the
    // active page's surface.
    OnPropConnectionClose = [this] {
        if (FPropsPanel)
            FPropsPanel->ClosePropsElementConnection();
    };
    OnPropConnectionCheck = [this] {
        if (!FPropsPanel)
            return;
        if (FPanelHost->Surface() != ActSurface()) {
            FPropsPanel->ClosePropsElementConnection();
            FPanelHost->SetSurface(ActSurface());
        }
        // The panel shown while the window's connection was paused (entering the quick view
        // shows it so) stopped its own; the window's connection going on restarts it, else the
        // panel would never follow the selection again.
        if (FPropsPanel->PropConnectionStopped())
            FPropsPanel->StartPropsElementConnection();
        else
            FPropsPanel->CheckPropsElement();
    };
}

void TGRF_MAIN::DonePropertyPanel()
{
    if (!FPropsPanel)
        return;
    FPropsPanel->Props_WriteRegEntries(GraphicsWindowSettings().Values());
    // The panel lets its object go while the document still exists.
    FPropsPanel->Props_Close();
}

bool TGRF_MAIN::Props_PageActive() const
{
    return FPropsPanel && FPropsPanel->Props_PageActive();
}

void TGRF_MAIN::Props_Show()
{
    if (!FPropsPanel || FPropsPanel->Props_PageActive())
        return;
    if (!FPropsPrepared) {
        FPropsPrepared = true;
        FPropsPanel->Props_PreparePanel(GraphicsWindowSettings().Values(), width(), height());
    }
    FPanelHost->SetSurface(ActSurface());
    FPropsPanel->PROP_SetPanelPos(GraphicEditorOptions().PropertyAlign);
    if (PropConnectionStopped)
        FPropsPanel->StopPropsElementConnection();
    FPropsPanel->Props_Show();
}

void TGRF_MAIN::Props_Close()
{
    if (FPropsPanel)
        FPropsPanel->Props_Close();
}

void TGRF_MAIN::Props_SwitchVisible()
{
    if (Props_PageActive())
        Props_Close();
    else
        Props_Show();
}

void TGRF_MAIN::DoShowObjectProperties()
{
    if (!ActSurface())
        return;
    SelectPointerTool();
    Props_Show();
}

void TGRF_MAIN::Props_SelectDocumentNode(bool pageParams)
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic)
        return;
    const TWClass_GraphicPage* page = graphic->Page();
    TW_Borlex* node = pageParams ? (page ? static_cast<TW_Borlex*>(page->GetPageParams()) : nullptr)
                                 : static_cast<TW_Borlex*>(graphic->GraphicLayers());
    Props_SelectDocumentTreeNode(node);
}

void TGRF_MAIN::Props_SelectDocumentTreeNode(TW_Borlex* node)
{
    TWGPaintForm* surface = ActSurface();
    TWClass_Graphic* graphic = surface ? surface->Model().Graphic() : nullptr;
    if (!graphic || !FPropsPanel)
        return;
    SelectPointerTool();
    graphic->UIScreenWorld = surface->Model().ScreenWorld();
    graphic->UI_UnselectAll();
    surface->Model().FullScreenRedraw();
    Props_Show();
    // With nothing selected the panel shows the document; its tree then chooses the node.
    CheckPropConnection();
    if (node && FPropsPanel->PropertyObject() == graphic)
        FPropsPanel->FrameHandler().DoTVSelectNodeByObject(node);
    SectionTools_HandleTVChange();
    SetControlStatus();
}

bool TGRF_MAIN::HandlePanelNotice(int32_t code, int32_t detail)
{
    if (!FPropsPanel)
        return false;
    switch (code) {
    case 25:
        // A double click on an element shows the panel.
        Props_Show();
        return true;
    case 26:
    case 27:
        FPanelHost->SetSurface(ActSurface());
        return FPanelHost->HandleSurfaceNotice(code, detail);
    case 30:
        PORTAL_DoJumpToLink();
        return true;
    default:
        return false;
    }
}

void TGRF_MAIN::HandlePanelNotification(uint16_t code, uint16_t detail, TW_Borlex* sender)
{
    if (PropChangeInWork)
        return;
    PropChangeInWork = true;
    struct TClear
    {
        bool& Flag;
        ~TClear() { Flag = false; }
    } clear{PropChangeInWork};
    if (QuickView_Visible()) {
        if (code == fnt_PropertyChange)
            QuickView_HandlePropChange(detail);
        else if (code == fnt_SelectionChange)
            Guarded([this] { QuickView_PanelNodeChanged(); });
        return;
    }
    FPanelHost->SurfacePropertyNotification(code, detail, sender);
    if (code == fnt_PropertyChange && detail == 295)
        SetControlText();
    if (code == fnt_SelectionChange)
        SectionTools_HandleTVChange();
}

void TGRF_MAIN::SectionTools_HandleTVChange()
{
    TW_Borlex* selected = FPropsPanel && FPropsPanel->Props_PageActive() && !QuickView_Visible()
                              ? FPropsPanel->FrameHandler().FrameSelectedClass()
                              : nullptr;
    IBorlexSectionTools::Current().FollowSelection(FSectionTools, selected);
}

// --- The quick-view tree in the panel -----------------------------------------------------------------

TWNode_QVLayouts* TGRF_MAIN::QuickView_PanelTreeRoot() const
{
    if (!FPropsPanel || !FPanelHost || !QVLayoutsRoot())
        return nullptr;
    TWNode_QVLayouts* root = FPanelHost->QVTreeNode();
    return FPropsPanel->PropertyObject() == root ? root : nullptr;
}

void TGRF_MAIN::QuickView_PanelNodeChanged()
{
    // A notice that arrives while a node is being shown (its progress lets events through) is of
    // a selection the window replaces: the tree follows the node shown at the end.
    if (QVNodeChanging)
        return;
    TWNode_QVLayouts* root = QuickView_PanelTreeRoot();
    if (!root)
        return;
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    if (!root->MatchesModel()) {
        // The configuration's page changed the lists or folders: the tree and the page follow.
        FPropsPanel->RefreshPropsTree();
        QuickView_HandleTVChange();
        return;
    }
    TW_Borlex* selected = FPropsPanel->FrameHandler().FrameSelectedClass();
    TWClass_QVLayout* layout = nullptr;
    TWClass_QVLayoutFolder* folder = nullptr;
    if (const auto* node = dynamic_cast<const TWNode_QVLayout*>(selected)) {
        layout = node->Layout();
        if (!layout)
            return;
    } else if (const auto* shown = dynamic_cast<const TWFrame_QVLayoutFolder*>(selected)) {
        folder = QVLiveFolderOf(*shown);
        if (!folder)
            return;
    } else if (selected != root) {
        return;
    }
    const bool shownAlready = layout ? FCurrentQVLayout == layout && tree->SelectedLayout == layout
                                     : !FCurrentQVLayout && !tree->SelectedLayout && tree->SelectedFolder == folder;
    if (!shownAlready)
        QuickView_SelectNode(layout, folder);
}

void TGRF_MAIN::QuickView_SyncPanelTree()
{
    TWNode_QVLayouts* root = QuickView_Visible() ? QuickView_PanelTreeRoot() : nullptr;
    if (!root)
        return;
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    if (!root->MatchesModel()) {
        // Built again, the tree selects the node of the model's selection.
        FPropsPanel->RefreshPropsTree();
    } else if (TW_Borlex* wanted = root->NodeOf(tree->SelectedLayout, tree->SelectedFolder);
               wanted && FPropsPanel->FrameHandler().FrameSelectedClass() != wanted) {
        FPropsPanel->FrameHandler().DoTVSelectNodeByObject(wanted);
    }
    // The selected node is in sight, its folders open.
    if (QTreeWidgetItem* current = FPropsPanel->PropsTV()->currentItem()) {
        for (QTreeWidgetItem* parent = current->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        FPropsPanel->PropsTV()->scrollToItem(current);
    }
}
