#pragma once

#include "foundation/model/TWE_CustomListViewHandler.h"
#include "foundation/model/TWE_CustomTreeViewHandler.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// In-memory tree and list handlers for tests: they keep their nodes and items like a control
// would, answer the model's questions from them, and record what the model asked in Log
// ("Add A", "Delete A", "Select A 1", ...; captions name the nodes).

class TW_FakeTreeNode : public TWE_TreeNode
{
public:
    TW_Borlex* Data = nullptr;
    QString Caption;
    QString Details;
    int32_t ImageIndex = -1;
    int32_t StateIndex = -1;
    bool HasChildren = false;
    bool Expanded = false;
    bool Selected = false;
    QPoint Position;
    TW_FakeTreeNode* Parent = nullptr;
    std::vector<std::unique_ptr<TW_FakeTreeNode>> Children;
};

class TW_FakeTreeViewHandler : public TWE_CustomTreeViewHandler
{
public:
    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    TWE_TreeNode* Add(TW_Borlex* object, TWE_TreeNode* parentNode, bool hasChildren, int32_t stateIndex,
                      int32_t imageIndex, const QString& details, const QString& caption,
                      TWE_TreeNode* siblingNode) override;
    void Delete(TWE_TreeNode* node) override;
    void DeleteChildren(TWE_TreeNode* node) override;
    int32_t ChildCount(TWE_TreeNode* node) const override;
    void Expand(TWE_TreeNode* node, bool recurse) override;
    void Collapse(TWE_TreeNode* node, bool recurse) override;
    void Select(TWE_TreeNode* node, bool selected) override;
    TW_Borlex* SelectedObjectClass(const TW_MetaClass& cls) const override;
    bool IsSelected(TWE_TreeNode* node) const override;
    bool IsExpanded(TWE_TreeNode* node) const override;
    void SetCaption(TWE_TreeNode* node, const QString& caption) override;
    void SetNodeData(TWE_TreeNode* node, TW_Borlex* data) override;
    void SetImageIndex(TWE_TreeNode* node, int32_t index) override;
    void SetDetailText(TWE_TreeNode* node, const QString& details) override;
    void SetStateIndex(TWE_TreeNode* node, int32_t index) override;
    int32_t GetStateIndex(TWE_TreeNode* node) const override;
    void SetHasChildren(TWE_TreeNode* node, bool value) override;
    void AsTopItem(TWE_TreeNode* node) override;
    void MoveTo(TWE_TreeNode* node, TWE_TreeNode* destination, TBorlexNodeAttachMode mode) override;
    QPoint ScreenPosition(TWE_TreeNode* node) const override;
    void RefreshNodeNames() override;
    void RefreshDetailTexts() override;

    // The node as the fake made it; fails the test for a node it does not hold.
    TW_FakeTreeNode* Node(TWE_TreeNode* node) const;
    // Whether the node still exists (compares addresses only, so a deleted node is safe to ask).
    bool Contains(const TWE_TreeNode* node) const;
    // The captions of the children of node (the top-level nodes for none).
    QStringList Captions(TWE_TreeNode* node = nullptr) const;
    // The whole tree as "A(B,C(D)),E".
    QString Dump() const;
    int NodeCount() const;

    std::vector<std::unique_ptr<TW_FakeTreeNode>> Roots;
    QStringList Log;
    int UpdateDepth = 0;
    int UpdateBrackets = 0; // BeginUpdate calls in all
    TW_FakeTreeNode* TopItem = nullptr;

private:
    std::vector<std::unique_ptr<TW_FakeTreeNode>>& SiblingsOf(TW_FakeTreeNode* node);
    std::unique_ptr<TW_FakeTreeNode> Detach(TW_FakeTreeNode* node);
    void ForgetSelection(const TW_FakeTreeNode* node);
    int FNextPosition = 0;
    TW_FakeTreeNode* FSelected = nullptr;
};

// The objects of a node's children, in their order.
std::vector<TW_Borlex*> ChildObjects(const TW_FakeTreeNode& node);

class TW_FakeListItem : public TWE_ListItem
{
public:
    TW_Borlex* Data = nullptr;
    QString Caption;
    QString Details;
    int32_t ImageIndex = -1;
    bool Selected = false;
    QStringList SubItems;
};

class TW_FakeListViewHandler : public TWE_CustomListViewHandler
{
public:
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
    bool GetMovedItems(qsizetype destinationIndex, std::vector<qsizetype>& movedItems) override;
    void SelectMovedItems(qsizetype movedIndex, const std::vector<qsizetype>& movedItems) override;
    void AddDescItem(const QString& name, const QString& descriptor, TW_Borlex* data) override;
    void AsTopItem(TWE_ListItem* item) override;

    // The item as the fake made it; fails the test for an item it does not hold.
    TW_FakeListItem* Item(TWE_ListItem* item) const;
    bool Contains(const TWE_ListItem* item) const;
    qsizetype IndexOf(const TWE_ListItem* item) const;
    QStringList Captions() const;
    // Captions of the selected items, in item order.
    QStringList SelectedCaptions() const;
    // The user's selection: exactly the items at the indexes.
    void SelectIndexes(const std::vector<qsizetype>& indexes);

    std::vector<std::unique_ptr<TW_FakeListItem>> Items;
    QStringList Log;
    int UpdateDepth = 0;
    int UpdateBrackets = 0;
    TW_FakeListItem* TopItem = nullptr;
};
