#include "gui/TBorlexTreeViewNode.h"

TBorlexTreeViewNode::TBorlexTreeViewNode(TW_Borlex* data, const QString& caption)
    : QTreeWidgetItem(QStringList{caption}, QTreeWidgetItem::UserType), FData(data)
{
}

TBorlexTreeViewNode* TBorlexTreeViewNode::Of(QTreeWidgetItem* item)
{
    return item && item->type() == QTreeWidgetItem::UserType ? static_cast<TBorlexTreeViewNode*>(item)
                                                             : nullptr;
}
