#pragma once

#include "foundation/model/TW_Borlex.h"

#include <memory>
#include <vector>

class TBorlexStringList;
class TWClass_BorlexTreeNodes;

// One named node of a name tree. Its children are the items of child ident 1; the node itself is
// an item of the node collection of its parent node or of the tree's top level. Besides its text
// a node carries run-time data for its owner: a caller's pointer, a private object copy,
// attribute lines "name=value" and an image index.
class TWClass_BorlexTreeNode : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexTreeNode)

    TWClass_BorlexTreeNode();
    ~TWClass_BorlexTreeNode() override;

    void InitProperties() override;
    // Appends the source node's attribute lines; data pointer, object copy and image stay.
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override { return Text(); }
    void SetUserClassName(const QString& name) override { SetText(name); }
    int32_t ClassImageIndex() const override { return FNodeImage; }

    TWClass_BorlexTreeNodes* Items() const;
    QString Text() const { return GetPVString(2); }
    void SetText(const QString& text) { SetPVString(2, text); }
    // Not owned.
    TW_Borlex* Data() const { return FData; }
    void SetData(TW_Borlex* data) { FData = data; }
    // Owned; freed with the node.
    TW_Borlex* ExtData() const { return FExtData.get(); }
    void SetExtData(std::unique_ptr<TW_Borlex> data) { FExtData = std::move(data); }
    // Created on first use.
    TBorlexStringList* Attributes();
    bool HasAttributes() const { return FAttributes != nullptr; }
    int32_t NodeImage() const { return FNodeImage; }
    void SetNodeImage(int32_t image) { FNodeImage = image; }

    // --- Navigation -----------------------------------------------------------------------------
    // None at the top level.
    TWClass_BorlexTreeNode* ParentNode() const;
    // The collection that holds the node.
    TWClass_BorlexTreeNodes* OwnerNodes() const;
    qsizetype NodeIndex() const { return SortID - 1; }
    TWClass_BorlexTreeNode* GetFirstChild() const;
    TWClass_BorlexTreeNode* GetLastChild() const;
    // The sibling after / before a given child; none for none.
    TWClass_BorlexTreeNode* GetNextChild(const TWClass_BorlexTreeNode* node) const;
    TWClass_BorlexTreeNode* GetPrevChild(const TWClass_BorlexTreeNode* node) const;
    TWClass_BorlexTreeNode* GetNextSibling() const;
    TWClass_BorlexTreeNode* GetPrevSibling() const;
    // Depth-first order over the whole tree; top-level nodes are siblings of each other.
    TWClass_BorlexTreeNode* GetNext() const;
    TWClass_BorlexTreeNode* GetPrev() const;
    // Position in depth-first order from the first node of the tree.
    qsizetype GetIndex() const;
    // True when node is an ancestor of this node.
    bool HasAsParent(const TWClass_BorlexTreeNode* node) const;
    // 0 at the top level.
    int Level() const;
    bool HasChildren() const;

    // Modes: 0 last sibling, 1 first sibling, 2 before destination, 3 last child of destination,
    // 4 first child of destination. Without a destination the node goes to the top level (2 and 4
    // act as 1, 3 as 0). A node never becomes its own descendant: such a move does nothing.
    void MoveTo(TWClass_BorlexTreeNode* destination, int mode);
    // Moves the nodes, in their order, to the end of this node's children, as MoveTo(this, 3) for
    // each in turn would, but with every collection renumbered once at the end, so that moving n
    // nodes costs n and not n times the children.
    void AppendChildren(const std::vector<TWClass_BorlexTreeNode*>& nodes);
    // Removes the node from its collection and frees it; the siblings are renumbered. The node
    // must not be used afterwards.
    void Delete();
    using TW_Borlex::Delete;

private:
    // The node's place in its collection, found from its number where that still tells it.
    qsizetype IndexIn(const TWClass_BorlexTreeNodes& owner) const;

    TW_Borlex* FData = nullptr;
    std::unique_ptr<TW_Borlex> FExtData;
    std::unique_ptr<TBorlexStringList> FAttributes;
    int32_t FNodeImage = -1;
};
