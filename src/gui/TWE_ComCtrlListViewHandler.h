/*
 * Declares the handler that turns the abstract item calls into work on one list view. Items are
 * opaque to the callers and only the private cast knows the row class behind them, so that code
 * working with the base class needs no widget types.
 */
#pragma once

#include "foundation/model/TWE_CustomListViewHandler.h"

class TBorlexListView;
class TBorlexListViewItem;

// The view handler of the program's list view: collections build, change and remove their items
// through it. The list view creates it bound to itself and frees it with itself.
class TWE_ComCtrlListViewHandler : public TWE_CustomListViewHandler
{
public:
    explicit TWE_ComCtrlListViewHandler(TBorlexListView* listView);

    TBorlexListView* ListView() const { return FListView; }

    void BeginUpdate() override;
    void EndUpdate() override;
    TWE_ListItem* Add(TW_Borlex* object, qsizetype insertIndex, int32_t imageIndex, const QString& details,
                      const QString& caption) override;
    void AddSubItems(TWE_ListItem* item, const QString& text1, const QString& text2) override;
    void SetImageIndex(TWE_ListItem* item, int32_t index) override;
    int32_t GetImageIndex(TWE_ListItem* item) const override;
    void Clear() override;
    bool IsSelected(TWE_ListItem* item) const override;
    void Select(TWE_ListItem* item, bool selected) override;
    void GetSelectedClasses(std::vector<TW_Borlex*>& classes) const override;
    void DeleteItems(const std::vector<TWE_ListItem*>& items) override;
    void UnSelectAll() override;
    // Appends the selected row positions in ascending order; false when nothing is selected or the
    // destination is among them.
    bool GetMovedItems(qsizetype destinationIndex, std::vector<qsizetype>& movedItems) override;
    void SelectMovedItems(qsizetype movedIndex, const std::vector<qsizetype>& movedItems) override;
    void AddDescItem(const QString& name, const QString& descriptor, TW_Borlex* data) override;
    void AsTopItem(TWE_ListItem* item) override;

private:
    static TBorlexListViewItem* ItemOf(TWE_ListItem* item);

    // Used without a null check in nearly every method, so the constructor must get a real view.
    TBorlexListView* FListView;
    // The number of open BeginUpdate calls; painting is off while it is above zero.
    int FUpdateDepth = 0;
};
