#include "graphicswindow/ui/thumbs/TQVLayoutTreeNodes.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"

#include <QTreeWidget>

namespace TQVLayoutTreeNodesDetail {

constexpr int LayoutRole = Qt::UserRole;
constexpr int FolderRole = Qt::UserRole + 1;

} // namespace TQVLayoutTreeNodesDetail

void AddQVLayoutFolderNode(QTreeWidget& tree, QTreeWidgetItem* parent, TWClass_QVLayoutFolder& folder,
                           const std::function<void(TWClass_QVLayout&)>& onLayout)
{
    using namespace TQVLayoutTreeNodesDetail;
    const TBorlexImageList* images = PropImages();
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    node->setText(0, folder.GetUserClassName());
    node->setData(0, FolderRole, QVariant::fromValue(reinterpret_cast<quintptr>(&folder)));
    if (images)
        node->setIcon(0, images->Icon(folder.GetClassImageIndex()));
    for (const TWClass_QVLayoutFolder::TChild& child : folder.FolderObjects()) {
        if (child.Folder) {
            AddQVLayoutFolderNode(tree, node, *child.Folder, onLayout);
        } else if (child.Layout) {
            auto* leaf = new QTreeWidgetItem(node);
            leaf->setText(0, child.Layout->GetUserClassName());
            leaf->setData(0, LayoutRole, QVariant::fromValue(reinterpret_cast<quintptr>(child.Layout.get())));
            if (images)
                leaf->setIcon(0, images->Icon(child.Layout->GetClassImageIndex()));
            if (onLayout)
                onLayout(*child.Layout);
        }
    }
}

TWClass_QVLayout* QVLayoutOfNode(const QTreeWidgetItem* node)
{
    using namespace TQVLayoutTreeNodesDetail;
    return node ? reinterpret_cast<TWClass_QVLayout*>(node->data(0, LayoutRole).value<quintptr>()) : nullptr;
}

TWClass_QVLayoutFolder* QVFolderOfNode(const QTreeWidgetItem* node)
{
    using namespace TQVLayoutTreeNodesDetail;
    return node ? reinterpret_cast<TWClass_QVLayoutFolder*>(node->data(0, FolderRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* QVNodeOfLayout(const QTreeWidget& tree, const TWClass_QVLayout* layout)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        if (QVLayoutOfNode(*it) == layout)
            return *it;
    return nullptr;
}

QTreeWidgetItem* QVNodeOfFolder(const QTreeWidget& tree, const TWClass_QVLayoutFolder* folder)
{
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        if (QVFolderOfNode(*it) == folder)
            return *it;
    return nullptr;
}

TBorlexButton* NewQVDialogButton(QWidget* parent, const QString& name, uint16_t text, QStyle::StandardPixmap picture)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    button->setToolTip(LocalizedString(text).remove(u'&'));
    button->setIcon(parent->style()->standardIcon(picture));
    return button;
}
