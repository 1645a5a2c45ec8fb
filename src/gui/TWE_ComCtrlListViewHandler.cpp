/*
 * Carries out list requests on a tree widget used as a flat list, where one row is one top-level
 * item. Callers hold rows as TWE_ListItem pointers, and ItemOf turns them back into rows, so a
 * pointer must belong to a row that still exists; Clear and DeleteItems end its life. Changes to
 * many rows belong between BeginUpdate and EndUpdate, which share a depth counter.
 */
#include "gui/TWE_ComCtrlListViewHandler.h"

#include "gui/TBorlexImageList.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"

TWE_ComCtrlListViewHandler::TWE_ComCtrlListViewHandler(TBorlexListView* listView) : FListView(listView) {}

TBorlexListViewItem* TWE_ComCtrlListViewHandler::ItemOf(TWE_ListItem* item)
{
    // The cast is unchecked: an item of another handler would be misread here without any error.
    return static_cast<TBorlexListViewItem*>(item);
}

void TWE_ComCtrlListViewHandler::BeginUpdate()
{
    // Only the outermost call stops painting, so that nested updates do not switch it on again too
    // early.
    if (FUpdateDepth++ == 0)
        FListView->setUpdatesEnabled(false);
}

void TWE_ComCtrlListViewHandler::EndUpdate()
{
    // A call without a matching BeginUpdate is ignored and does not push the depth below zero.
    if (FUpdateDepth > 0 && --FUpdateDepth == 0)
        FListView->setUpdatesEnabled(true);
}

TWE_ListItem* TWE_ComCtrlListViewHandler::Add(TW_Borlex* object, qsizetype insertIndex, int32_t imageIndex,
                                              const QString& /*details*/, const QString& caption)
{
    auto* item = new TBorlexListViewItem(object, caption);
    const int count = FListView->topLevelItemCount();
    // An index outside the rows appends. With 3 rows, 1 inserts before the second row, while -1
    // and 3 both append.
    if (insertIndex < 0 || insertIndex >= count)
        FListView->addTopLevelItem(item);
    else
        FListView->insertTopLevelItem(static_cast<int>(insertIndex), item);
    SetImageIndex(item, imageIndex);
    return item;
}

void TWE_ComCtrlListViewHandler::AddSubItems(TWE_ListItem* item, const QString& text1, const QString& text2)
{
    TBorlexListViewItem* row = ItemOf(item);
    row->AddSubItem(text1);
    // The first text is added even when empty, so that the second one keeps its column.
    if (!text2.isEmpty())
        row->AddSubItem(text2);
}

void TWE_ComCtrlListViewHandler::SetImageIndex(TWE_ListItem* item, int32_t index)
{
    TBorlexListViewItem* row = ItemOf(item);
    row->SetImageIndex(index);
    const TBorlexImageList* images = FListView->Images();
    // The row keeps its index even when the view has no image list; it then shows an empty icon.
    row->setIcon(0, images ? images->Icon(index) : QIcon());
}

int32_t TWE_ComCtrlListViewHandler::GetImageIndex(TWE_ListItem* item) const
{
    return ItemOf(item)->ImageIndex();
}

void TWE_ComCtrlListViewHandler::Clear()
{
    FListView->clear();
}

bool TWE_ComCtrlListViewHandler::IsSelected(TWE_ListItem* item) const
{
    return ItemOf(item)->isSelected();
}

void TWE_ComCtrlListViewHandler::Select(TWE_ListItem* item, bool selected)
{
    TBorlexListViewItem* row = ItemOf(item);
    // NoUpdate moves the current row without touching the selection, so that the other selected
    // rows stay selected.
    if (selected)
        FListView->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    row->setSelected(selected);
}

void TWE_ComCtrlListViewHandler::GetSelectedClasses(std::vector<TW_Borlex*>& classes) const
{
    for (int i = 0; i < FListView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = FListView->topLevelItem(i);
        if (!row->isSelected())
            continue;
        // Results are appended in row order to what the vector already holds; rows without an
        // object are left out.
        if (const TBorlexListViewItem* item = TBorlexListViewItem::Of(row); item && item->Data())
            classes.push_back(item->Data());
    }
}

void TWE_ComCtrlListViewHandler::DeleteItems(const std::vector<TWE_ListItem*>& items)
{
    BeginUpdate();
    // The objects are let go of first, so that nothing reaches one through an item half deleted.
    for (TWE_ListItem* item : items)
        ItemOf(item)->SetData(nullptr);
    // Deleting a row also takes it out of the view. An item may be listed only once, or it would
    // be deleted twice.
    for (TWE_ListItem* item : items)
        delete ItemOf(item);
    EndUpdate();
}

void TWE_ComCtrlListViewHandler::UnSelectAll()
{
    FListView->UnSelectAll();
}

bool TWE_ComCtrlListViewHandler::GetMovedItems(qsizetype destinationIndex, std::vector<qsizetype>& movedItems)
{
    for (int i = 0; i < FListView->topLevelItemCount(); ++i) {
        if (!FListView->topLevelItem(i)->isSelected())
            continue;
        // A destination that is itself selected refuses the move. The vector may then already hold
        // earlier rows, so it counts only when the result is true.
        if (i == destinationIndex)
            return false;
        movedItems.push_back(i);
    }
    return !movedItems.empty();
}

void TWE_ComCtrlListViewHandler::SelectMovedItems(qsizetype movedIndex,
                                                  const std::vector<qsizetype>& movedItems)
{
    // Only the number of moved rows matters here, not their old positions: three rows moved to
    // index 2 are selected as 2, 3 and 4.
    const auto end = movedIndex + static_cast<qsizetype>(movedItems.size());
    for (qsizetype i = movedIndex; i < end && i < FListView->topLevelItemCount(); ++i)
        FListView->topLevelItem(static_cast<int>(i))->setSelected(true);
    if (QTreeWidgetItem* first = FListView->topLevelItem(static_cast<int>(movedIndex)))
        FListView->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

void TWE_ComCtrlListViewHandler::AddDescItem(const QString& name, const QString& descriptor, TW_Borlex* data)
{
    auto* item = new TBorlexListViewItem(data, name);
    FListView->addTopLevelItem(item);
    item->AddSubItem(descriptor);
}

void TWE_ComCtrlListViewHandler::AsTopItem(TWE_ListItem* item)
{
    FListView->scrollToItem(ItemOf(item), QAbstractItemView::PositionAtTop);
}
