#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidgetItem;
class TBorlexCxTreeList;
class TWClass_StringList;

// The frame of a list of table descriptors (the tables of an object type): every table structure
// of the surrounding object-type definitions with a check box, checked when the list names it.
// Checking adds the descriptor, unchecking removes it; checked tables are listed first.
class TWFRM_TableStructuresRef : public TW3PropertyFrame
{
public:
    explicit TWFRM_TableStructuresRef(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

    TBorlexCxTreeList* TablesList() const { return FTablesList; }
    // Sorts the top-level nodes once: checked before unchecked, each group by the first column
    // ignoring case. A later check change does not move a node.
    static void SortCheckedFirst(TBorlexCxTreeList* list);

private:
    void FillTables();
    void OnNodeCheckChangedTables(QTreeWidgetItem* node);
    void OnDblClick();
    TWClass_StringList* EditedList() const;

    TBorlexCxTreeList* FTablesList = nullptr;
};
