/*
 * Shows the rows as top-level items of a flat tree and searches them from top to bottom, so an
 * index here is a top-level index and a lookup gives the first match. Rows come in through the
 * view handler or AddObject; the typed lookups pass them through TBorlexListViewItem::Of, which
 * yields null for other item types. The block helpers look at the first and last selected row.
 * Drags and drops go to OnDragDrop when it is set, else to the base class.
 */
#include "gui/TBorlexListView.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QDropEvent>

#include <algorithm>

namespace TBorlexListViewDetail {

// Blanks around the number are ignored: " 12 " gives 12, while "12a", an empty text or a number
// too large for int gives 0, so such rows sort among the zeros.
int IntegerOrZero(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace TBorlexListViewDetail

TBorlexListView::TBorlexListView(QWidget* parent)
    : QTreeWidget(parent), FListViewHandler(std::make_unique<TWE_ComCtrlListViewHandler>(this))
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view take one row's height for all, which holds only while no row needs a different
    // height.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setColumnCount(1);
}

TBorlexListView::~TBorlexListView()
{
    // Deletes the rows while the handler and the other members still exist; the base destructor
    // would get to them only after those are gone.
    clear();
}

TBorlexListViewItem* TBorlexListView::Item(int index) const
{
    // An index out of range gives null, since topLevelItem returns null for it and Of passes that
    // on.
    return TBorlexListViewItem::Of(topLevelItem(index));
}

void TBorlexListView::SetCheckBoxes(bool checkBoxes)
{
    // Remembered because AddObject reads it to give later rows a box as well.
    FCheckBoxes = checkBoxes;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (checkBoxes) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // A row that already has a state keeps it, so switching the boxes on twice loses no
            // check marks.
            if (!item->data(0, Qt::CheckStateRole).isValid())
                item->setCheckState(0, Qt::Unchecked);
        } else {
            // An invalid value for this role removes the box together with its state; switching
            // the boxes on again starts unchecked.
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

QTreeWidgetItem* TBorlexListView::GetFirstSelected() const
{
    const int index = GetFirstSelectedIndex();
    return index >= 0 ? topLevelItem(index) : nullptr;
}

int TBorlexListView::GetFirstSelectedIndex() const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

int TBorlexListView::GetLastSelectedIndex() const
{
    for (int i = topLevelItemCount() - 1; i >= 0; --i) {
        if (topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

int TBorlexListView::GetFirstUnSelectedIndex() const
{
    // With 5 rows and rows 1 and 2 selected, last is 2 and the result 3; with row 4 selected
    // nothing follows, hence -1. Gaps are not looked at: rows 0 and 2 selected also give 3.
    const int last = GetLastSelectedIndex();
    if (last < 0 || last == topLevelItemCount() - 1)
        return -1;
    return last + 1;
}

int TBorlexListView::GetItemsDownIndex() const
{
    return GetLastSelectedIndex() < 0 ? -1 : GetFirstUnSelectedIndex();
}

int TBorlexListView::GetDragDropDestinationIndex(int x, int y) const
{
    const QTreeWidgetItem* item = itemAt(x, y);
    if (!item)
        return -1;
    // The cast only satisfies the signature of indexOfTopLevelItem; the item is not changed.
    const int index = indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    // With 4 rows, a point on row 1 gives 1 and a point on row 3 gives 4, the position behind the
    // end.
    return index == topLevelItemCount() - 1 ? topLevelItemCount() : index;
}

void TBorlexListView::UnSelectAll()
{
    // The model's clear() also drops the current index, which clearSelection() would leave in
    // place.
    if (selectionModel())
        selectionModel()->clear();
}

TBorlexListViewItem* TBorlexListView::FindItemByCaption(const QString& caption, bool ignoreCase) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QString text = topLevelItem(i)->text(0);
        if (ignoreCase ? Ext_SameTextAZ(text, caption) : text == caption)
            return Item(i);
    }
    return nullptr;
}

void TBorlexListView::SelectItemByCaption(const QString& caption)
{
    // Without a match the selection and the scroll position stay as they are, unlike in
    // TrySelectItemByDesc, which falls back to the first row.
    if (TBorlexListViewItem* item = FindItemByCaption(caption, false)) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

TBorlexListViewItem* TBorlexListView::FindItemByDesc(const QString& descriptor) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        TBorlexListViewItem* item = Item(i);
        if (!item)
            continue;
        // A match in a later sub-item counts too, whereas SelectedDesc and GetItemDescByCaption
        // read only sub-item 0, so they may return another text for the row found here.
        for (int s = 0; s < item->SubItemCount(); ++s) {
            if (item->SubItem(s).compare(descriptor, Qt::CaseInsensitive) == 0)
                return item;
        }
    }
    return nullptr;
}

QString TBorlexListView::GetItemDescByCaption(const QString& caption, bool ignoreCase) const
{
    const TBorlexListViewItem* item = FindItemByCaption(caption, ignoreCase);
    return item ? item->SubItem(0) : QString();
}

void TBorlexListView::TrySelectItemByDesc(const QString& descriptor)
{
    QTreeWidgetItem* item = FindItemByDesc(descriptor);
    // In an empty list this is null as well, and nothing gets selected.
    if (!item)
        item = topLevelItem(0);
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

QString TBorlexListView::SelectedDesc() const
{
    const TBorlexListViewItem* item = TBorlexListViewItem::Of(GetFirstSelected());
    return item ? item->SubItem(0) : QString();
}

bool TBorlexListView::SelectedDesc(QString& descriptor) const
{
    // The parameter is overwritten in either case; a selected row with an empty descriptor gives
    // false just as no selection does.
    descriptor = SelectedDesc();
    return !descriptor.isEmpty();
}

QString TBorlexListView::SelectedName() const
{
    const QTreeWidgetItem* item = GetFirstSelected();
    return item ? item->text(0) : QString();
}

TBorlexListViewItem* TBorlexListView::FindItemByData(const TW_Borlex* data, bool selectItem,
                                                     bool scrollToItemToo)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        TBorlexListViewItem* item = Item(i);
        // Objects are compared by address. Null data finds the first row without an object, such
        // as one made by AddSimpleItem.
        if (!item || item->Data() != data)
            continue;
        if (selectItem)
            setCurrentItem(item);
        if (scrollToItemToo)
            scrollToItem(item);
        return item;
    }
    return nullptr;
}

bool TBorlexListView::ItemIsObjectClass(QTreeWidgetItem* item, const TW_MetaClass& cls)
{
    const TBorlexListViewItem* row = TBorlexListViewItem::Of(item);
    // A null item, a row of another type and a row without an object all give false, which is why
    // ItemObjectClass can use the row and its data unchecked after a true answer.
    return row && row->Data() && row->Data()->ClassType().InheritsFrom(cls);
}

TW_Borlex* TBorlexListView::ItemObjectClass(QTreeWidgetItem* item, const TW_MetaClass& cls)
{
    return ItemIsObjectClass(item, cls) ? TBorlexListViewItem::Of(item)->Data() : nullptr;
}

TW_Borlex* TBorlexListView::SelectedObjectClass(const TW_MetaClass& cls) const
{
    return ItemObjectClass(GetFirstSelected(), cls);
}

TBorlexListViewItem* TBorlexListView::AddDescItem(const QString& name, const QString& descriptor,
                                                  TW_Borlex* data)
{
    FListViewHandler->AddDescItem(name, descriptor, data);
    // Relies on the handler appending the new row at the end, since the row is picked up by
    // position.
    return Item(topLevelItemCount() - 1);
}

void TBorlexListView::AddDescItems(const TBorlexStringList& list)
{
    FListViewHandler->AddDescItems(list);
}

TBorlexListViewItem* TBorlexListView::AddSimpleItem(const QString& caption)
{
    return AddObject(caption, nullptr);
}

TBorlexListViewItem* TBorlexListView::AddObject(const QString& caption, TW_Borlex* object)
{
    auto* item = new TBorlexListViewItem(object, caption);
    // From here on the list owns the row; the row merely points to the object.
    addTopLevelItem(item);
    if (FCheckBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    return item;
}

void TBorlexListView::CheckAllItems()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setCheckState(0, Qt::Checked);
}

int TBorlexListView::CheckedCount() const
{
    if (!FCheckBoxes)
        return 0;
    int count = 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->checkState(0) == Qt::Checked)
            ++count;
    }
    return count;
}

int TBorlexListView::CompareNameID(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const
{
    using namespace TBorlexListViewDetail;
    if (ColumnToSort == 0) {
        // Only the sign of localeAwareCompare is defined, so the result is reduced to -1, 0 or 1.
        const int order = QString::localeAwareCompare(item1->text(0), item2->text(0));
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    // Sub-item n - 1 sits in column n, so ColumnToSort is used as the column directly. "9" against
    // "10" gives -1, where a text comparison would put "10" first.
    const int a = IntegerOrZero(item1->text(ColumnToSort));
    const int b = IntegerOrZero(item2->text(ColumnToSort));
    // Comparing instead of subtracting avoids an overflow with large values of opposite sign.
    return a < b ? -1 : a > b ? 1 : 0;
}

void TBorlexListView::ExecuteCompareID(int column)
{
    // Must be set before the sort, as CompareNameID reads it, and it stays set afterwards.
    ColumnToSort = column;
    QList<QTreeWidgetItem*> items;
    // Taking a row out does not delete it, so its data, sub-items and check state survive; the
    // selection does not, because it belongs to the view.
    while (topLevelItemCount() > 0)
        items.append(takeTopLevelItem(0));
    // Stable, so equal rows keep their order: sorting by column 0 and then by column 1 leaves rows
    // with the same number in caption order.
    std::stable_sort(items.begin(), items.end(),
                     [this](QTreeWidgetItem* a, QTreeWidgetItem* b) { return CompareNameID(a, b) < 0; });
    addTopLevelItems(items);
}

void TBorlexListView::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends no move or drop events for a drag that is not accepted on entry. The data is not
    // examined here, so turning down unsuitable data is left to OnDragDrop.
    if (OnDragDrop)
        event->acceptProposedAction();
    else
        QTreeWidget::dragEnterEvent(event);
}

void TBorlexListView::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class would apply its own drop rules to the item under the pointer; with a handler
    // set, each position is accepted, empty space included.
    if (OnDragDrop)
        event->acceptProposedAction();
    else
        QTreeWidget::dragMoveEvent(event);
}

void TBorlexListView::dropEvent(QDropEvent* event)
{
    if (!OnDragDrop) {
        QTreeWidget::dropEvent(event);
        return;
    }
    // The base class is left out, so no rows are inserted or moved unless the handler does it. The
    // point is relative to the viewport, as GetDragDropDestinationIndex expects.
    OnDragDrop(event->position().toPoint(), event->mimeData());
    event->acceptProposedAction();
}
