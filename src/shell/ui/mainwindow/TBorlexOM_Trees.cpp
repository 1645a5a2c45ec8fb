// The object-manager trees, the command list and the bar of open commands of the main window.
#include "shell/ui/mainwindow/TBorlexOM.h"

#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/start/TBorlexProgramFlags.h"
#include "shell/ui/TBorlexCommandArea.h"
#include "shell/ui/TBorlexMethodForm.h"
#include "shell/ui/TBorlexPageControl.h"
#include "shell/ui/TBorlexTreeView.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

TBorlexTreeView* TBorlexOM::ActiveTreeView() const
{
    return DatabasesPageActive() ? FDB_TreeView : FSY_TreeView;
}

bool TBorlexOM::DatabasesPageActive() const
{
    return FMainPageControl->currentIndex() == 0;
}

QTreeWidgetItem* TBorlexOM::WOM_GetSelectedNode() const
{
    return ActiveTreeView()->currentItem();
}

TWOM_Elementar* TBorlexOM::SelectedWOMNode() const
{
    return dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(WOM_GetSelectedNode()));
}

QPoint TBorlexOM::WOM_GetSelNodePos() const
{
    return ActiveTreeView()->SelectedNodeMethodPosition();
}

QPoint TBorlexOM::WOM_GetSelMethodPos() const
{
    QListWidgetItem* item = FMethodListView->currentItem();
    if (!item)
        return FMethodListView->mapToGlobal(QPoint());
    return FMethodListView->viewport()->mapToGlobal(FMethodListView->visualItemRect(item).bottomRight());
}

QMenu* TBorlexOM::TreePopupMenu(const TBorlexTreeView* tree) const
{
    return tree == FDB_TreeView ? FDBPopup : FSYPopup;
}

void TBorlexOM::WOM_ShowMethods()
{
    FMethodListView->clear();
    QMenu* popup = TreePopupMenu(ActiveTreeView());
    popup->clear();
}

bool TBorlexOM::WOM_StartMethod(TMethodIdent /*type*/, int32_t /*globalIndex*/, const QPoint& /*position*/,
                                TEW_PosType /*posType*/,
                                const std::function<void(TBorlexMethodForm*)>& /*onCreate*/,
                                TW_Borlex* /*methodParams*/)
{
    WOM_ShowMethods();
    return false;
}

void TBorlexOM::WOM_SetFocus()
{
    if (TreesShown())
        ActiveTreeView()->setFocus();
}

void TBorlexOM::WOM_ExpandDataBases()
{
    if (FDB_TreeView->topLevelItemCount() > 0)
        FDB_TreeView->topLevelItem(0)->setExpanded(true);
    QCoreApplication::processEvents();
}

void TBorlexOM::WOM_ExpandSystem()
{
    if (FSY_TreeView->topLevelItemCount() > 0)
        FSY_TreeView->topLevelItem(0)->setExpanded(true);
    QCoreApplication::processEvents();
}

void TBorlexOM::TB_StartClick()
{
    if (!BorlexProgramFlags().StartupComplete)
        return;
    WOM_SetFocus();
    TBorlexTreeView* tree = ActiveTreeView();
    if (tree->topLevelItemCount() > 0)
        tree->topLevelItem(0)->setExpanded(true);
}

bool TBorlexOM::WOM_TreeViewCanChange()
{
    return true;
}

void TBorlexOM::WOM_TreeViewOnChange(TBorlexTreeView* tree, QTreeWidgetItem* /*node*/)
{
    if (tree != ActiveTreeView() || FInNodeChange)
        return;
    FInNodeChange = true;
    try {
        WOM_ShowMethods();
    } catch (...) {
        FInNodeChange = false;
        throw;
    }
    FInNodeChange = false;
}

void TBorlexOM::WOM_MainPageChange()
{
    if (!FDB_TreeView || !FSY_TreeView)
        return;
    WOM_TreeViewOnChange(ActiveTreeView(), ActiveTreeView()->currentItem());
}

void TBorlexOM::WOM_TreeViewOnExpanding(QTreeWidgetItem* node)
{
    if (FInTreeViewOnExpanding)
        return;
    auto* womNode = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(node));
    if (!womNode)
        return;
    FInTreeViewOnExpanding = true;
    try {
        bool allowExpansion = true;
        womNode->TreeViewUI_HandleExpandingEvent(allowExpansion);
        if (!allowExpansion)
            node->setExpanded(false);
        WOM_ShowMethods();
    } catch (...) {
        FInTreeViewOnExpanding = false;
        node->setExpanded(false);
        throw;
    }
    FInTreeViewOnExpanding = false;
}

void TBorlexOM::WOM_TreeViewOnDblClick(QTreeWidgetItem* node)
{
    if (TW_Borlex* object = TBorlexTreeView::NodeData(node))
        object->TreeViewUI_HandleOnDblClick();
}

void TBorlexOM::WOM_TreeViewOnMouseDown(TBorlexTreeView* tree, const QPoint& position)
{
    QTreeWidgetItem* node = tree->itemAt(position);
    if (!node)
        return;
    if (node != tree->currentItem()) {
        if (!WOM_TreeViewCanChange())
            return;
        tree->setCurrentItem(node);
    }
    QMenu* popup = TreePopupMenu(tree);
    if (!popup->isEmpty())
        popup->popup(tree->viewport()->mapToGlobal(position));
}

void TBorlexOM::WOM_MethodListDblClick(QListWidgetItem* /*item*/) {}

void TBorlexOM::AddDatabaseNode(const QString& /*databaseName*/) {}

// ---- Bar of open commands

void TBorlexOM::WOM_RefreshActiveMethodList()
{
    FMethodIconPanel->setVisible(false);
    FBT_CloseAllMethods->setEnabled(false);
    WOM_CheckIconScoller();
}

void TBorlexOM::WOM_HighlightActiveMethod(int32_t method)
{
    const QList<QWidget*> markers = FMethodIconPanel->findChildren<QWidget*>(u"ActiveMethodMarker"_s);
    for (QWidget* marker : markers)
        marker->setVisible(marker->property("Tag").toInt() == method);
}

QToolButton* TBorlexOM::WOM_FindMethodButton(int32_t method) const
{
    const QList<QToolButton*> buttons = FMethodIconPanel->findChildren<QToolButton*>(u"ActiveMethodButton"_s);
    for (QToolButton* button : buttons) {
        if (button->property("Tag").toInt() == method)
            return button;
    }
    return nullptr;
}

void TBorlexOM::WOM_ShowF8ActiveMethod(bool /*previous*/) {}

void TBorlexOM::WOM_CheckIconScoller()
{
    if (FMethodIconPanel->x() + FMethodIconPanel->width() < 10)
        FMethodIconPanel->move(0, 0);
    const int bound = FPNMethodScrollBound->width();
    const bool visible = FMethodIconPanel->isVisibleTo(FPNMethodScrollBound) &&
                         (FMethodIconPanel->width() > bound || FMethodIconPanel->x() < 0);
    FBTMethLeft->setVisible(visible);
    FBTMethRight->setVisible(visible);
    FBTMethLeft->setEnabled(FMethodIconPanel->x() + FMethodIconPanel->width() > bound);
    FBTMethRight->setEnabled(FMethodIconPanel->x() < 0);
}

void TBorlexOM::WOM_ActiveMethodClick(int32_t /*tag*/) {}

void TBorlexOM::BT_CloseAllMethodsClick()
{
    WOM_ShowMethods();
    WOM_RefreshActiveMethodList();
}
