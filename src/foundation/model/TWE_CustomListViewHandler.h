#pragma once

#include "foundation/model/TWE_ListItem.h"
#include "foundation/model/TW_ViewHandlers.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBorlexStringList;
class TW_Borlex;

// The seam between a collection object and one list control, the flat counterpart of
// TWE_CustomTreeViewHandler: the handler creates, owns and deletes the items, and every item
// carries the model object it shows (or none). An item passed in is always one this handler made
// and has not deleted.
class TWE_CustomListViewHandler
{
public:
    TWE_CustomListViewHandler() = default;
    virtual ~TWE_CustomListViewHandler();
    TWE_CustomListViewHandler(const TWE_CustomListViewHandler&) = delete;
    TWE_CustomListViewHandler& operator=(const TWE_CustomListViewHandler&) = delete;

    // Bracket bulk changes; brackets nest.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // A new item at insertIndex (-1 appends); details are for controls that show them.
    virtual TWE_ListItem* Add(TW_Borlex* object, qsizetype insertIndex, int32_t imageIndex,
                              const QString& details, const QString& caption) = 0;
    // Further columns of an item; the second is left out when empty.
    virtual void AddSubItems(TWE_ListItem* item, const QString& text1, const QString& text2);
    virtual void SetImageIndex(TWE_ListItem* item, int32_t index) = 0;
    virtual int32_t GetImageIndex(TWE_ListItem* item) const = 0;
    virtual void Clear() = 0;
    virtual bool IsSelected(TWE_ListItem* item) const = 0;
    virtual void Select(TWE_ListItem* item, bool selected) = 0;
    // Appends the object of every selected item (none for items without one), in item order.
    virtual void GetSelectedClasses(std::vector<TW_Borlex*>& classes) const = 0;
    // Deletes the items in the order given, inside one update bracket.
    virtual void DeleteItems(const std::vector<TWE_ListItem*>& items) = 0;
    virtual void UnSelectAll() = 0;
    // The indexes of the selected items that are to move to destinationIndex; false when nothing
    // can move (no selection, or the destination is itself selected).
    virtual bool GetMovedItems(qsizetype destinationIndex, std::vector<qsizetype>& movedItems) = 0;
    // Selects the moved block, which now starts at movedIndex.
    virtual void SelectMovedItems(qsizetype movedIndex, const std::vector<qsizetype>& movedItems) = 0;
    // An item with a name, one descriptor column and the object it shows.
    virtual void AddDescItem(const QString& name, const QString& descriptor, TW_Borlex* data) = 0;
    // One AddDescItem per line of "name [descriptor]", with the line's object (a model object or
    // none); a line without a bracket pair is named by its text before the last tab.
    virtual void AddDescItems(const TBorlexStringList& list);
    // Scrolls so that the item is the first visible one; nothing where the control cannot.
    virtual void AsTopItem(TWE_ListItem* item);
};
