/*
 * Simulates a tree control and a list control in memory. The model gets plain node and item
 * pointers, while the handlers own the objects through unique pointers, in Roots and the Children
 * below it or in Items. A pointer that comes back passes through Node or Item, which check that it
 * is still held before it is used. Selection and top item are raw pointers or flags beside that
 * storage, so whatever removes an entry must also drop the pointers to it. Structural and
 * selection calls add to Log; plain setters such as SetCaption do not.
 */
#include "TW_FakeViewHandlers.h"

#include "foundation/model/TW_Borlex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TWFakeViewHandlersDetail {

bool ContainsNode(const std::vector<std::unique_ptr<TW_FakeTreeNode>>& nodes, const TWE_TreeNode* node)
{
    // Searches down from the owned nodes and only compares the pointer asked for; null finds
    // nothing, as each slot holds a node.
    for (const auto& candidate : nodes) {
        if (candidate.get() == node || ContainsNode(candidate->Children, node))
            return true;
    }
    return false;
}

int CountNodes(const std::vector<std::unique_ptr<TW_FakeTreeNode>>& nodes)
{
    int count = 0;
    // Each node counts itself and all below it: for "A(B,C(D)),E", A gives 1 + 3 and E gives 1, so
    // 5.
    for (const auto& node : nodes)
        count += 1 + CountNodes(node->Children);
    return count;
}

QString DumpNodes(const std::vector<std::unique_ptr<TW_FakeTreeNode>>& nodes)
{
    QStringList parts;
    for (const auto& node : nodes) {
        QString part = node->Caption;
        // Goes by the children really held; a node merely flagged with HasChildren prints as its
        // bare caption.
        if (!node->Children.empty())
            part += u'(' + DumpNodes(node->Children) + u')';
        parts.append(part);
    }
    return parts.join(u',');
}

void SetExpanded(TW_FakeTreeNode* node, bool expanded, bool recurse)
{
    // Without recurse only this node changes and its descendants keep their own flags.
    node->Expanded = expanded;
    if (recurse) {
        for (const auto& child : node->Children)
            SetExpanded(child.get(), expanded, true);
    }
}

bool Contains(const TW_FakeTreeNode* root, const TW_FakeTreeNode* node)
{
    // A node counts as part of its own subtree. ForgetSelection needs this to catch the deleted
    // node itself, and MoveTo to refuse a move onto itself.
    if (root == node)
        return true;
    for (const auto& child : root->Children) {
        if (Contains(child.get(), node))
            return true;
    }
    return false;
}

template <class Visit>
void VisitNodes(const std::vector<std::unique_ptr<TW_FakeTreeNode>>& nodes, Visit& visit)
{
    // Visits a parent before its children. The visitor must not add or remove nodes, since that
    // could invalidate the loops running here.
    for (const auto& node : nodes) {
        visit(node.get());
        VisitNodes(node->Children, visit);
    }
}

} // namespace TWFakeViewHandlersDetail

// --- Tree --------------------------------------------------------------------------------------

void TW_FakeTreeViewHandler::BeginUpdate()
{
    // The depth falls again in EndUpdate but the bracket count does not, so a test can tell
    // balanced updates from none at all.
    ++UpdateDepth;
    ++UpdateBrackets;
}

void TW_FakeTreeViewHandler::EndUpdate()
{
    // The expectation marks the test as failed without stopping it, so the depth still goes down.
    EXPECT_GT(UpdateDepth, 0) << "EndUpdate without BeginUpdate";
    --UpdateDepth;
}

void TW_FakeTreeViewHandler::Clear()
{
    Log.append(u"Clear"_s);
    Roots.clear();
    // Both pointers lead into the tree just destroyed and would dangle if kept.
    FSelected = nullptr;
    TopItem = nullptr;
}

// The sibling decides first: the new node goes right before it, under the same parent, and
// parentNode is then ignored. Without a sibling the node becomes the parent's last child, and with
// neither it becomes the last root.
TWE_TreeNode* TW_FakeTreeViewHandler::Add(TW_Borlex* object, TWE_TreeNode* parentNode, bool hasChildren,
                                          int32_t stateIndex, int32_t imageIndex, const QString& details,
                                          const QString& caption, TWE_TreeNode* siblingNode)
{
    auto node = std::make_unique<TW_FakeTreeNode>();
    node->Data = object;
    node->Caption = caption;
    node->Details = details;
    node->ImageIndex = imageIndex;
    node->StateIndex = stateIndex;
    node->HasChildren = hasChildren;
    // Made-up but distinct positions: the first node gets (100, 10), the second (100, 20). The
    // counter is not reset by Clear, so positions are not reused.
    node->Position = QPoint(100, 10 * ++FNextPosition);
    // Taken now because the moves below leave the unique pointer empty.
    TW_FakeTreeNode* added = node.get();
    if (siblingNode) {
        TW_FakeTreeNode* sibling = Node(siblingNode);
        auto& siblings = SiblingsOf(sibling);
        node->Parent = sibling->Parent;
        auto at =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == sibling; });
        // Inserting at the sibling's place shifts it back: X added with sibling B to A, B gives A,
        // X, B.
        siblings.insert(at, std::move(node));
    } else if (parentNode) {
        TW_FakeTreeNode* parent = Node(parentNode);
        node->Parent = parent;
        parent->Children.push_back(std::move(node));
    } else {
        Roots.push_back(std::move(node));
    }
    Log.append(u"Add "_s + caption);
    return added;
}

std::vector<std::unique_ptr<TW_FakeTreeNode>>& TW_FakeTreeViewHandler::SiblingsOf(TW_FakeTreeNode* node)
{
    // Relies on Parent agreeing with the list that owns the node; a null Parent means the node is
    // in Roots. Code that moves a node must change both together.
    return node->Parent ? node->Parent->Children : Roots;
}

std::unique_ptr<TW_FakeTreeNode> TW_FakeTreeViewHandler::Detach(TW_FakeTreeNode* node)
{
    auto& siblings = SiblingsOf(node);
    auto at = std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == node; });
    // Ownership is moved out before the erase; erasing the filled slot would destroy the node with
    // its whole subtree.
    std::unique_ptr<TW_FakeTreeNode> detached = std::move(*at);
    siblings.erase(at);
    detached->Parent = nullptr;
    return detached;
}

void TW_FakeTreeViewHandler::ForgetSelection(const TW_FakeTreeNode* node)
{
    // Must run while the node is still alive, as the search walks down from it. A selection or top
    // item deeper in the subtree is dropped as well.
    if (FSelected && TWFakeViewHandlersDetail::Contains(node, FSelected))
        FSelected = nullptr;
    if (TopItem && TWFakeViewHandlersDetail::Contains(node, TopItem))
        TopItem = nullptr;
}

void TW_FakeTreeViewHandler::Delete(TWE_TreeNode* node)
{
    TW_FakeTreeNode* fake = Node(node);
    Log.append(u"Delete "_s + fake->Caption);
    ForgetSelection(fake);
    // The returned owner is discarded, which destroys the node and everything below it at the end
    // of this statement. The caption is therefore logged and the selection dropped first.
    Detach(fake);
}

void TW_FakeTreeViewHandler::DeleteChildren(TWE_TreeNode* node)
{
    TW_FakeTreeNode* fake = Node(node);
    Log.append(u"DeleteChildren "_s + fake->Caption);
    // Only the children's subtrees are checked: the node itself stays and may remain selected. Its
    // HasChildren flag is left as it was.
    for (const auto& child : fake->Children)
        ForgetSelection(child.get());
    fake->Children.clear();
}

int32_t TW_FakeTreeViewHandler::ChildCount(TWE_TreeNode* node) const
{
    // Counts the nodes really held, whatever HasChildren says.
    return static_cast<int32_t>(Node(node)->Children.size());
}

void TW_FakeTreeViewHandler::Expand(TWE_TreeNode* node, bool recurse)
{
    TW_FakeTreeNode* fake = Node(node);
    Log.append(u"Expand "_s + fake->Caption + (recurse ? u" all"_s : QString()));
    TWFakeViewHandlersDetail::SetExpanded(fake, true, recurse);
}

void TW_FakeTreeViewHandler::Collapse(TWE_TreeNode* node, bool recurse)
{
    TW_FakeTreeNode* fake = Node(node);
    Log.append(u"Collapse "_s + fake->Caption + (recurse ? u" all"_s : QString()));
    TWFakeViewHandlersDetail::SetExpanded(fake, false, recurse);
}

void TW_FakeTreeViewHandler::Select(TWE_TreeNode* node, bool selected)
{
    TW_FakeTreeNode* fake = Node(node);
    Log.append(u"Select "_s + fake->Caption + (selected ? u" 1"_s : u" 0"_s));
    // One selected node, as in a tree control.
    if (selected && FSelected && FSelected != fake)
        FSelected->Selected = false;
    fake->Selected = selected;
    // Deselecting clears the remembered node only if it is this one, so deselecting some other
    // node leaves the current selection alone.
    if (selected)
        FSelected = fake;
    else if (FSelected == fake)
        FSelected = nullptr;
}

TW_Borlex* TW_FakeTreeViewHandler::SelectedObjectClass(const TW_MetaClass& cls) const
{
    // Gives null for no selection, for a node without an object and for an object of another class
    // alike.
    if (!FSelected || !FSelected->Data || !FSelected->Data->InheritsFrom(cls))
        return nullptr;
    return FSelected->Data;
}

bool TW_FakeTreeViewHandler::IsSelected(TWE_TreeNode* node) const
{
    return Node(node)->Selected;
}

bool TW_FakeTreeViewHandler::IsExpanded(TWE_TreeNode* node) const
{
    return Node(node)->Expanded;
}

void TW_FakeTreeViewHandler::SetCaption(TWE_TreeNode* node, const QString& caption)
{
    Node(node)->Caption = caption;
}

void TW_FakeTreeViewHandler::SetNodeData(TWE_TreeNode* node, TW_Borlex* data)
{
    Node(node)->Data = data;
}

void TW_FakeTreeViewHandler::SetImageIndex(TWE_TreeNode* node, int32_t index)
{
    Node(node)->ImageIndex = index;
}

void TW_FakeTreeViewHandler::SetDetailText(TWE_TreeNode* node, const QString& details)
{
    Node(node)->Details = details;
}

void TW_FakeTreeViewHandler::SetStateIndex(TWE_TreeNode* node, int32_t index)
{
    Node(node)->StateIndex = index;
}

int32_t TW_FakeTreeViewHandler::GetStateIndex(TWE_TreeNode* node) const
{
    return Node(node)->StateIndex;
}

void TW_FakeTreeViewHandler::SetHasChildren(TWE_TreeNode* node, bool value)
{
    Node(node)->HasChildren = value;
}

void TW_FakeTreeViewHandler::AsTopItem(TWE_TreeNode* node)
{
    TopItem = Node(node);
}

void TW_FakeTreeViewHandler::MoveTo(TWE_TreeNode* node, TWE_TreeNode* destination, TBorlexNodeAttachMode mode)
{
    // Both nodes are looked up first, so an unknown one throws before the tree changes.
    TW_FakeTreeNode* moved = Node(node);
    TW_FakeTreeNode* target = Node(destination);
    // A node cannot move below itself.
    if (TWFakeViewHandlersDetail::Contains(moved, target))
        return;
    // A refused move returns earlier and so leaves no log entry.
    Log.append(u"MoveTo "_s + moved->Caption + u' ' + target->Caption);
    // Detached before the target's place is looked up, because the erase shifts later siblings and
    // would make an earlier iterator invalid. The target cannot go along, since it was just shown
    // to lie outside the moved subtree.
    std::unique_ptr<TW_FakeTreeNode> detached = Detach(moved);
    auto indexIn = [&](std::vector<std::unique_ptr<TW_FakeTreeNode>>& list) {
        return std::find_if(list.begin(), list.end(), [&](const auto& n) { return n.get() == target; });
    };
    // With roots A, B, C and A moved to C, wnaAdd gives B, C, A, wnaAddFirst gives A, B, C and
    // wnaInsert gives B, A, C. The two child modes put A below C, as its last or its first child.
    // Parent is set in each case before ownership is handed over.
    switch (mode) {
    case TBorlexNodeAttachMode::wnaAdd:
        detached->Parent = target->Parent;
        SiblingsOf(target).push_back(std::move(detached));
        break;
    case TBorlexNodeAttachMode::wnaAddFirst: {
        detached->Parent = target->Parent;
        auto& siblings = SiblingsOf(target);
        siblings.insert(siblings.begin(), std::move(detached));
        break;
    }
    case TBorlexNodeAttachMode::wnaInsert: {
        detached->Parent = target->Parent;
        auto& siblings = SiblingsOf(target);
        siblings.insert(indexIn(siblings), std::move(detached));
        break;
    }
    case TBorlexNodeAttachMode::wnaAddChild:
        detached->Parent = target;
        target->Children.push_back(std::move(detached));
        break;
    case TBorlexNodeAttachMode::wnaAddChildFirst:
        detached->Parent = target;
        target->Children.insert(target->Children.begin(), std::move(detached));
        break;
    }
}

QPoint TW_FakeTreeViewHandler::ScreenPosition(TWE_TreeNode* node) const
{
    return Node(node)->Position;
}

void TW_FakeTreeViewHandler::RefreshNodeNames()
{
    Log.append(u"RefreshNodeNames"_s);
    // The objects are gathered first and called afterwards, so a callback that adds or deletes
    // nodes cannot disturb the walk. An object held by two nodes is called twice.
    std::vector<TW_Borlex*> objects;
    auto collect = [&](TW_FakeTreeNode* node) {
        if (node->Data)
            objects.push_back(node->Data);
    };
    TWFakeViewHandlersDetail::VisitNodes(Roots, collect);
    for (TW_Borlex* object : objects)
        object->TreeViewUI_RefreshNodeName();
}

void TW_FakeTreeViewHandler::RefreshDetailTexts()
{
    Log.append(u"RefreshDetailTexts"_s);
    // Gathered before the calls for the same reason as in RefreshNodeNames, parents ahead of their
    // children.
    std::vector<TW_Borlex*> objects;
    auto collect = [&](TW_FakeTreeNode* node) {
        if (node->Data)
            objects.push_back(node->Data);
    };
    TWFakeViewHandlersDetail::VisitNodes(Roots, collect);
    for (TW_Borlex* object : objects)
        object->TreeViewUI_RefreshDetailText();
}

TW_FakeTreeNode* TW_FakeTreeViewHandler::Node(TWE_TreeNode* node) const
{
    EXPECT_TRUE(node && Contains(node)) << "a node this handler does not hold";
    // The expectation marks the test as failed but lets it run on; the throw then keeps an unknown
    // pointer from being cast and used.
    if (!node || !Contains(node))
        throw std::logic_error("TW_FakeTreeViewHandler: unknown node");
    return static_cast<TW_FakeTreeNode*>(node);
}

bool TW_FakeTreeViewHandler::Contains(const TWE_TreeNode* node) const
{
    return TWFakeViewHandlersDetail::ContainsNode(Roots, node);
}

QStringList TW_FakeTreeViewHandler::Captions(TWE_TreeNode* node) const
{
    QStringList captions;
    for (const auto& child : node ? Node(node)->Children : Roots)
        captions.append(child->Caption);
    return captions;
}

QString TW_FakeTreeViewHandler::Dump() const
{
    return TWFakeViewHandlersDetail::DumpNodes(Roots);
}

int TW_FakeTreeViewHandler::NodeCount() const
{
    return TWFakeViewHandlersDetail::CountNodes(Roots);
}

// --- List --------------------------------------------------------------------------------------

void TW_FakeListViewHandler::BeginUpdate()
{
    ++UpdateDepth;
    ++UpdateBrackets;
}

void TW_FakeListViewHandler::EndUpdate()
{
    EXPECT_GT(UpdateDepth, 0) << "EndUpdate without BeginUpdate";
    --UpdateDepth;
}

TWE_ListItem* TW_FakeListViewHandler::Add(TW_Borlex* object, qsizetype insertIndex, int32_t imageIndex,
                                          const QString& details, const QString& caption)
{
    auto item = std::make_unique<TW_FakeListItem>();
    item->Data = object;
    item->Caption = caption;
    item->Details = details;
    item->ImageIndex = imageIndex;
    TW_FakeListItem* added = item.get();
    // A negative index or one at or past the end appends: with two items, 1 inserts between them,
    // while 2 and 5 both append.
    if (insertIndex < 0 || insertIndex >= static_cast<qsizetype>(Items.size()))
        Items.push_back(std::move(item));
    else
        Items.insert(Items.begin() + insertIndex, std::move(item));
    // Logs the index asked for, not the place taken, so an append through index 5 still reads " at
    // 5".
    Log.append(u"Add "_s + caption +
               (insertIndex >= 0 ? u" at "_s + QString::number(insertIndex) : QString()));
    return added;
}

void TW_FakeListViewHandler::AddSubItems(TWE_ListItem* item, const QString& text1, const QString& text2)
{
    TW_FakeListItem* fake = Item(item);
    // The first text is added even when empty, the second only when it has content, so a call adds
    // one or two entries.
    fake->SubItems.append(text1);
    if (!text2.isEmpty())
        fake->SubItems.append(text2);
}

void TW_FakeListViewHandler::SetImageIndex(TWE_ListItem* item, int32_t index)
{
    Item(item)->ImageIndex = index;
}

int32_t TW_FakeListViewHandler::GetImageIndex(TWE_ListItem* item) const
{
    return Item(item)->ImageIndex;
}

void TW_FakeListViewHandler::Clear()
{
    Log.append(u"Clear"_s);
    Items.clear();
    TopItem = nullptr;
}

bool TW_FakeListViewHandler::IsSelected(TWE_ListItem* item) const
{
    return Item(item)->Selected;
}

void TW_FakeListViewHandler::Select(TWE_ListItem* item, bool selected)
{
    TW_FakeListItem* fake = Item(item);
    Log.append(u"Select "_s + fake->Caption + (selected ? u" 1"_s : u" 0"_s));
    // Other items keep their state: unlike the tree, the list allows several selected items.
    fake->Selected = selected;
}

void TW_FakeListViewHandler::GetSelectedClasses(std::vector<TW_Borlex*>& classes) const
{
    for (const auto& item : Items) {
        if (item->Selected)
            classes.push_back(item->Data);
    }
}

void TW_FakeListViewHandler::DeleteItems(const std::vector<TWE_ListItem*>& items)
{
    BeginUpdate();
    // Resolves each item before any is erased, so an unknown one throws while the list still has
    // all its items.
    for (TWE_ListItem* item : items)
        Item(item)->Data = nullptr;
    for (TWE_ListItem* item : items) {
        // Looked up anew for each item, because every erase shifts the ones behind it.
        const qsizetype index = IndexOf(item);
        Log.append(u"Delete "_s + Items[static_cast<size_t>(index)]->Caption);
        if (TopItem == item)
            TopItem = nullptr;
        // Destroys the item, so its caption is logged and TopItem checked beforehand.
        Items.erase(Items.begin() + index);
    }
    EndUpdate();
}

void TW_FakeListViewHandler::UnSelectAll()
{
    Log.append(u"UnSelectAll"_s);
    for (const auto& item : Items)
        item->Selected = false;
}

bool TW_FakeListViewHandler::GetMovedItems(qsizetype destinationIndex, std::vector<qsizetype>& movedItems)
{
    for (size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i]->Selected)
            continue;
        // A selection cannot be moved onto one of its own items. With 0 and 2 selected and
        // destination 2 the result is false although 0 is already in movedItems, so the list
        // counts only when the result is true.
        if (static_cast<qsizetype>(i) == destinationIndex)
            return false;
        movedItems.push_back(static_cast<qsizetype>(i));
    }
    return !movedItems.empty();
}

void TW_FakeListViewHandler::SelectMovedItems(qsizetype movedIndex, const std::vector<qsizetype>& movedItems)
{
    Log.append(u"SelectMovedItems "_s + QString::number(movedIndex));
    // Only the number of moved items matters, as they now lie together from movedIndex on. With
    // five items, index 1 and two moved, items 1 and 2 are selected; index 4 with three moved
    // stops at the end and selects item 4 alone. Earlier selections are not cleared.
    const qsizetype last = std::min<qsizetype>(movedIndex + static_cast<qsizetype>(movedItems.size()),
                                               static_cast<qsizetype>(Items.size()));
    for (qsizetype i = std::max<qsizetype>(movedIndex, 0); i < last; ++i)
        Items[static_cast<size_t>(i)]->Selected = true;
}

void TW_FakeListViewHandler::AddDescItem(const QString& name, const QString& descriptor, TW_Borlex* data)
{
    // Goes through Add with index -1, so the item is appended and logged like any other; the
    // descriptor becomes its first sub-item.
    TWE_ListItem* item = Add(data, -1, -1, QString(), name);
    Item(item)->SubItems.append(descriptor);
}

void TW_FakeListViewHandler::AsTopItem(TWE_ListItem* item)
{
    TopItem = Item(item);
}

TW_FakeListItem* TW_FakeListViewHandler::Item(TWE_ListItem* item) const
{
    EXPECT_TRUE(item && Contains(item)) << "an item this handler does not hold";
    // Same guard as the tree's Node: the test fails and the call ends before the cast.
    if (!item || !Contains(item))
        throw std::logic_error("TW_FakeListViewHandler: unknown item");
    return static_cast<TW_FakeListItem*>(item);
}

bool TW_FakeListViewHandler::Contains(const TWE_ListItem* item) const
{
    return IndexOf(item) >= 0;
}

qsizetype TW_FakeListViewHandler::IndexOf(const TWE_ListItem* item) const
{
    for (size_t i = 0; i < Items.size(); ++i) {
        // Compares addresses only, so a pointer to a deleted item can be asked about and gives -1
        // unless its address is in use again.
        if (Items[i].get() == item)
            return static_cast<qsizetype>(i);
    }
    return -1;
}

QStringList TW_FakeListViewHandler::Captions() const
{
    QStringList captions;
    for (const auto& item : Items)
        captions.append(item->Caption);
    return captions;
}

QStringList TW_FakeListViewHandler::SelectedCaptions() const
{
    QStringList captions;
    for (const auto& item : Items) {
        if (item->Selected)
            captions.append(item->Caption);
    }
    return captions;
}

void TW_FakeListViewHandler::SelectIndexes(const std::vector<qsizetype>& indexes)
{
    // Sets the flag of every item, which drops earlier selections; an index outside the list
    // matches nothing. Nothing is logged, as this stands for the user and not the model.
    for (size_t i = 0; i < Items.size(); ++i)
        Items[i]->Selected =
            std::find(indexes.begin(), indexes.end(), static_cast<qsizetype>(i)) != indexes.end();
}

std::vector<TW_Borlex*> ChildObjects(const TW_FakeTreeNode& node)
{
    std::vector<TW_Borlex*> objects;
    // A child without an object adds a null entry, so positions in the result match those in
    // Children.
    for (const auto& child : node.Children)
        objects.push_back(child->Data);
    return objects;
}
