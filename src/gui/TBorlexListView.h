#pragma once

#include <QTreeWidget>

#include <functional>
#include <memory>

class TBorlexImageList;
class TBorlexListViewItem;
class TBorlexStringList;
class TW_Borlex;
class TW_MetaClass;
class TWE_ComCtrlListViewHandler;

// The program's list view: rows in columns (caption, then the sub-items), whose items carry model
// objects, which fill the list through its view handler. It adds descriptor items (a name with a
// descriptor in square brackets), helpers to move a selected block up, down or by drag and drop,
// and numeric column sorting.
class TBorlexListView : public QTreeWidget
{
public:
    explicit TBorlexListView(QWidget* parent = nullptr);
    ~TBorlexListView() override;

    TWE_ComCtrlListViewHandler* ListViewHandler() const { return FListViewHandler.get(); }
    const TBorlexImageList* Images() const { return FImages; }
    void SetImages(const TBorlexImageList* images) { FImages = images; }
    // Items with check boxes.
    bool CheckBoxes() const { return FCheckBoxes; }
    void SetCheckBoxes(bool checkBoxes);
    // Called for a drop at the point (viewport coordinates).
    std::function<void(const QPoint& position, const QMimeData* data)> OnDragDrop;
    // The column sorted by ExecuteCompareID.
    int ColumnToSort = 0;

    int ItemsCount() const { return topLevelItemCount(); }
    TBorlexListViewItem* Item(int index) const;

    // ---- Selection blocks (-1 when nothing is selected)
    QTreeWidgetItem* GetFirstSelected() const;
    int GetFirstSelectedIndex() const;
    int GetLastSelectedIndex() const;
    // Just after the last selected item; -1 as well when that is the last item.
    int GetFirstUnSelectedIndex() const;
    // Where the selected block goes when it moves down by one.
    int GetItemsDownIndex() const;
    // The index of the item at the point (viewport coordinates); the item count for the last item
    // (a drop there goes behind it); -1 on empty space.
    int GetDragDropDestinationIndex(int x, int y) const;
    // Clears the selected and the current item.
    void UnSelectAll();

    // ---- Finding and selecting
    TBorlexListViewItem* FindItemByCaption(const QString& caption, bool ignoreCase) const;
    // Case-sensitive; the item found is selected and scrolled to.
    void SelectItemByCaption(const QString& caption);
    // The first item one of whose sub-items is the descriptor, ignoring case.
    TBorlexListViewItem* FindItemByDesc(const QString& descriptor) const;
    // The first sub-item of the item with the caption; empty when none.
    QString GetItemDescByCaption(const QString& caption, bool ignoreCase) const;
    // Selects the item with the descriptor and scrolls to it; else the first item.
    void TrySelectItemByDesc(const QString& descriptor);
    // The first sub-item of the selected item; empty when none.
    QString SelectedDesc() const;
    bool SelectedDesc(QString& descriptor) const;
    QString SelectedName() const;
    TBorlexListViewItem* FindItemByData(const TW_Borlex* data, bool selectItem, bool scrollToItem);
    static bool ItemIsObjectClass(QTreeWidgetItem* item, const TW_MetaClass& cls);
    static TW_Borlex* ItemObjectClass(QTreeWidgetItem* item, const TW_MetaClass& cls);
    TW_Borlex* SelectedObjectClass(const TW_MetaClass& cls) const;

    // ---- Adding
    // An item with the name and one sub-item, the descriptor.
    TBorlexListViewItem* AddDescItem(const QString& name, const QString& descriptor, TW_Borlex* data);
    // One descriptor item per line of "name [descriptor]".
    void AddDescItems(const TBorlexStringList& list);
    TBorlexListViewItem* AddSimpleItem(const QString& caption);
    TBorlexListViewItem* AddObject(const QString& caption, TW_Borlex* object);

    // ---- Check boxes and sorting
    void CheckAllItems();
    // 0 without check boxes.
    int CheckedCount() const;
    // Sorts by the column: 0 by caption (the locale's case-sensitive order), n by sub-item n - 1 as
    // integers (a text that is none counts as 0), ascending.
    void ExecuteCompareID(int column);
    // -1, 0 or 1 for the two items by ColumnToSort.
    int CompareNameID(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::unique_ptr<TWE_ComCtrlListViewHandler> FListViewHandler;
    const TBorlexImageList* FImages = nullptr;
    bool FCheckBoxes = false;
};
