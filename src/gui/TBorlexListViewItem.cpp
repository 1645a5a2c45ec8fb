/*
 * Keeps a row's sub-items in the columns behind the caption, so sub-item n is column n + 1, and
 * gives its rows an item type of their own by which Of recognises them before casting.
 */
#include "gui/TBorlexListViewItem.h"

TBorlexListViewItem::TBorlexListViewItem(TW_Borlex* data, const QString& caption)
    : QTreeWidgetItem(QStringList{caption}, QTreeWidgetItem::UserType + 1), FData(data)
{
}

QString TBorlexListViewItem::SubItem(int index) const
{
    return index >= 0 && index < FSubItemCount ? text(index + 1) : QString();
}

void TBorlexListViewItem::AddSubItem(const QString& subText)
{
    // The first sub-item raises the count to 1 and lands in column 1. The list is widened only if
    // the row is already in it.
    ++FSubItemCount;
    if (treeWidget() && treeWidget()->columnCount() < FSubItemCount + 1)
        treeWidget()->setColumnCount(FSubItemCount + 1);
    setText(FSubItemCount, subText);
}

TBorlexListViewItem* TBorlexListViewItem::Of(QTreeWidgetItem* item)
{
    return item && item->type() == QTreeWidgetItem::UserType + 1 ? static_cast<TBorlexListViewItem*>(item)
                                                                 : nullptr;
}
