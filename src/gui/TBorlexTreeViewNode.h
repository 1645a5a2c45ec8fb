#pragma once

#include "foundation/model/TWE_TreeNode.h"

#include <QTreeWidgetItem>

#include <cstdint>

class TW_Borlex;

// A node of the program's tree view: a tree item that carries the model object it shows (or none),
// its class image index and its check-state index. The tree owns it; deleting it never frees the
// object.
class TBorlexTreeViewNode : public QTreeWidgetItem, public TWE_TreeNode
{
public:
    TBorlexTreeViewNode(TW_Borlex* data, const QString& caption);

    TW_Borlex* Data() const { return FData; }
    void SetData(TW_Borlex* data) { FData = data; }
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t index) { FImageIndex = index; }
    // -1 while unset; 1 checked, 2 unchecked, 3 checked and disabled, 4 unchecked and disabled.
    int32_t StateIndex() const { return FStateIndex; }
    void SetStateIndex(int32_t index) { FStateIndex = index; }

    // The node behind an item of a program tree view; none for items the forms added themselves.
    static TBorlexTreeViewNode* Of(QTreeWidgetItem* item);

private:
    TW_Borlex* FData = nullptr;
    int32_t FImageIndex = -1;
    int32_t FStateIndex = -1;
};
