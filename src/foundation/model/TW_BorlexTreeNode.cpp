/*
 * Implements a tree node whose children live in a nested collection object, so the way from a node
 * to its parent crosses two owners: the collection that holds it, then the node that holds the
 * collection. Sibling steps, depth-first steps and the depth-first index build on those two links
 * and on the node's place in its collection. That place is first guessed from SortID and then
 * verified, so navigation is quick as long as structural changes end with a renumbering. MoveTo
 * and AppendChildren pass ownership between collections and renumber those they changed.
 */
#include "foundation/model/TW_BorlexTreeNode.h"

#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/TBorlexStringList.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_BorlexTreeNode, TW_Borlex)

TWClass_BorlexTreeNode::TWClass_BorlexTreeNode() = default;

// Defined here, where TBorlexStringList is a complete type: the header only declares it, and the
// unique_ptr member needs the full type to delete it.
TWClass_BorlexTreeNode::~TWClass_BorlexTreeNode() = default;

void TWClass_BorlexTreeNode::InitProperties()
{
    TW_Borlex::InitProperties();
    // Items() and Text() read these two by the literal idents 1 and 2, so the numbers must change
    // together.
    InitBorlexClass<TWClass_BorlexTreeNodes>(1);
    InitProperty<TW_PropertyString>(2);
}

void TWClass_BorlexTreeNode::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (!source || !source->InheritsFrom(StaticClass()))
        return;
    const auto* node = static_cast<const TWClass_BorlexTreeNode*>(source);
    // Assigning a node to itself would otherwise append its attribute lines to the same list a
    // second time. The source's list is tested directly, so copying a node without attributes
    // creates no empty list here.
    if (node->FAttributes && node != this)
        Attributes()->AddStrings(*node->FAttributes);
}

TWClass_BorlexTreeNodes* TWClass_BorlexTreeNode::Items() const
{
    return ChildAs<TWClass_BorlexTreeNodes>(1);
}

TBorlexStringList* TWClass_BorlexTreeNode::Attributes()
{
    if (!FAttributes)
        FAttributes = std::make_unique<TBorlexStringList>();
    return FAttributes.get();
}

// --- Navigation ---------------------------------------------------------------------------------

TWClass_BorlexTreeNodes* TWClass_BorlexTreeNode::OwnerNodes() const
{
    TW_Borlex* owner = ParentBorlex();
    return owner && owner->InheritsFrom(TWClass_BorlexTreeNodes::StaticClass())
               ? static_cast<TWClass_BorlexTreeNodes*>(owner)
               : nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::ParentNode() const
{
    const TWClass_BorlexTreeNodes* owner = OwnerNodes();
    if (!owner)
        return nullptr;
    // For a top-level node the collection's parent is not a tree node, so the class test ends
    // upward walks there with null.
    TW_Borlex* parent = owner->ParentBorlex();
    return parent && parent->InheritsFrom(StaticClass()) ? static_cast<TWClass_BorlexTreeNode*>(parent)
                                                         : nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetFirstChild() const
{
    const TWClass_BorlexTreeNodes* items = Items();
    return items ? items->GetFirstNode() : nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetLastChild() const
{
    const TWClass_BorlexTreeNodes* items = Items();
    return items ? TWClass_BorlexTreeNodes::AsTreeNode(items->GetLastCollectionItem()) : nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetNextChild(const TWClass_BorlexTreeNode* node) const
{
    // The step goes through the given child's own collection; this node is not consulted.
    return node ? node->GetNextSibling() : nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetPrevChild(const TWClass_BorlexTreeNode* node) const
{
    return node ? node->GetPrevSibling() : nullptr;
}

qsizetype TWClass_BorlexTreeNode::IndexIn(const TWClass_BorlexTreeNodes& owner) const
{
    // Every change of a node collection numbers its nodes by their places: the number is the place
    // unless something else renumbered them, which the look-up then notices.
    const qsizetype hint = NodeIndex();
    // The range test comes first because a stale number may lie outside the collection. A node
    // numbered 3 is looked for at place 2; if another node sits there, the linear search decides.
    if (hint >= 0 && hint < owner.Count() && owner.At(hint) == this)
        return hint;
    return owner.IndexOf(this);
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetNextSibling() const
{
    const TWClass_BorlexTreeNodes* owner = OwnerNodes();
    if (!owner)
        return nullptr;
    return owner->Node(IndexIn(*owner) + 1);
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetPrevSibling() const
{
    const TWClass_BorlexTreeNodes* owner = OwnerNodes();
    if (!owner)
        return nullptr;
    const qsizetype index = IndexIn(*owner);
    return index > 0 ? owner->Node(index - 1) : nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetNext() const
{
    if (TWClass_BorlexTreeNode* child = GetFirstChild())
        return child;
    // With no children, climb until some ancestor, or the node itself, has a next sibling. In A(B,
    // C), D the step from C finds no sibling, climbs to A and returns D.
    for (const TWClass_BorlexTreeNode* node = this; node; node = node->ParentNode()) {
        if (TWClass_BorlexTreeNode* sibling = node->GetNextSibling())
            return sibling;
    }
    return nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNode::GetPrev() const
{
    TWClass_BorlexTreeNode* node = GetPrevSibling();
    if (!node)
        return ParentNode();
    // The predecessor of a node is the deepest last descendant of its previous sibling. In A(B,
    // C), D the step back from D goes to A and from there down to C.
    while (TWClass_BorlexTreeNode* last = node->GetLastChild())
        node = last;
    return node;
}

qsizetype TWClass_BorlexTreeNode::GetIndex() const
{
    qsizetype index = 0;
    // Walks back to the first node of the tree, so the cost grows with the position; calling this
    // for a whole tree in turn is quadratic.
    for (const TWClass_BorlexTreeNode* node = GetPrev(); node; node = node->GetPrev())
        ++index;
    return index;
}

bool TWClass_BorlexTreeNode::HasAsParent(const TWClass_BorlexTreeNode* node) const
{
    if (!node)
        return false;
    for (const TWClass_BorlexTreeNode* parent = ParentNode(); parent; parent = parent->ParentNode()) {
        if (parent == node)
            return true;
    }
    return false;
}

int TWClass_BorlexTreeNode::Level() const
{
    int level = 0;
    for (const TWClass_BorlexTreeNode* parent = ParentNode(); parent; parent = parent->ParentNode())
        ++level;
    return level;
}

bool TWClass_BorlexTreeNode::HasChildren() const
{
    const TWClass_BorlexTreeNodes* items = Items();
    return items && items->Count() > 0;
}

void TWClass_BorlexTreeNode::MoveTo(TWClass_BorlexTreeNode* destination, int mode)
{
    if (mode < 0 || mode > 4)
        return;
    const bool asChild = mode == 3 || mode == 4;
    // Either case would place the node inside its own subtree, cut off from the tree and owning
    // itself. A destination equal to the node is still accepted for the sibling modes.
    if (destination && (destination->HasAsParent(this) || (asChild && destination == this)))
        return;
    TWClass_BorlexTreeNodes* source = OwnerNodes();
    if (!source)
        return;

    TWClass_BorlexTreeNodes* target = nullptr;
    if (!destination) {
        // The top level is the collection that holds the node's topmost ancestor.
        const TWClass_BorlexTreeNode* top = this;
        while (const TWClass_BorlexTreeNode* parent = top->ParentNode())
            top = parent;
        target = top->OwnerNodes();
        mode = (mode == 3 || mode == 0) ? 0 : 1;
    } else {
        target = asChild ? destination->Items() : destination->OwnerNodes();
    }
    if (!target)
        return;

    const bool toEnd = mode == 0 || mode == 3;
    const bool toFront = mode == 1 || mode == 4;
    if (target == source) {
        const qsizetype current = source->IndexOf(this);
        qsizetype wanted = 0;
        if (toEnd) {
            wanted = source->Count() - 1;
        } else if (!toFront) {
            // Immediately before the destination, counted after the node has left its place.
            const qsizetype before = source->IndexOf(destination);
            // Taking the node out shifts later places down by one. Moving place 1 before place 4
            // gives 3; moving place 4 before place 1 gives 1.
            wanted = current < before ? before - 1 : before;
        }
        if (wanted == current)
            return;
        source->MoveItem(current, wanted);
    } else {
        // The returned pointer holds the only ownership until one of the inserts below takes it
        // over, so the node survives the change of collection.
        std::unique_ptr<TW_Object> moved = source->TW_Borlex::Delete(this);
        source->SetSortIDsByOrder();
        // The parent link is set by hand: OwnerNodes() relies on it to find the new collection.
        SetParentBorlex(target);
        if (toEnd)
            target->Insert(std::move(moved));
        else if (toFront)
            target->AtInsert(0, std::move(moved));
        else
            target->AtInsert(target->IndexOf(destination), std::move(moved));
    }
    target->SetSortIDsByOrder();
}

void TWClass_BorlexTreeNode::AppendChildren(const std::vector<TWClass_BorlexTreeNode*>& nodes)
{
    TWClass_BorlexTreeNodes* target = Items();
    if (!target)
        return;
    std::vector<TWClass_BorlexTreeNodes*> sources;
    bool targetChanged = false;
    for (TWClass_BorlexTreeNode* node : nodes) {
        // Skips null entries, the node itself and its ancestors, which cannot become its children.
        // The check is repeated for each entry.
        if (!node || node == this || HasAsParent(node))
            continue;
        TWClass_BorlexTreeNodes* source = node->OwnerNodes();
        if (!source)
            continue;
        // Numbers are stale during this loop, as renumbering waits until the end; IndexIn verifies
        // its guess and therefore still finds the right place.
        const qsizetype current = node->IndexIn(*source);
        if (source == target) {
            // Already last, so nothing moves and no renumbering is caused.
            if (current == target->Count() - 1)
                continue;
            target->MoveItem(current, target->Count() - 1);
        } else {
            std::unique_ptr<TW_Object> moved = source->AtDelete(current);
            sources.push_back(source);
            node->SetParentBorlex(target);
            target->Insert(std::move(moved));
        }
        targetChanged = true;
    }
    // A collection is recorded once per node taken from it. Sorting brings equal pointers together
    // so that unique can drop the repeats and each source is renumbered once.
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    for (TWClass_BorlexTreeNodes* source : sources)
        source->SetSortIDsByOrder();
    if (targetChanged)
        target->SetSortIDsByOrder();
}

void TWClass_BorlexTreeNode::Delete()
{
    RemoveFromCollection();
}
