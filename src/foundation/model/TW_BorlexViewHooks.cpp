// The presentation side of TW_Borlex: tree and list connections through the view handlers, the
// user editing of collections, option bits, validation and navigation helpers.
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TWE_CustomListViewHandler.h"
#include "foundation/model/TWE_CustomTreeViewHandler.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

#include <QPoint>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWBorlexViewHooksDetail {

// Ends a handler's update bracket also when building the view fails.
template <class Handler> class UpdateGuard
{
public:
    // The handler is dereferenced at once and again in the destructor, so it must not be null and
    // must outlive the guard.
    explicit UpdateGuard(Handler* handler) : FHandler(handler) { FHandler->BeginUpdate(); }
    ~UpdateGuard() { FHandler->EndUpdate(); }
    // A copy would call EndUpdate a second time for a single BeginUpdate.
    UpdateGuard(const UpdateGuard&) = delete;
    UpdateGuard& operator=(const UpdateGuard&) = delete;

private:
    Handler* FHandler;
};

const TW_MetaClass* RegisteredClass(uint16_t classNumber)
{
    // Null stands for an unregistered number; the callers below turn it into false or null.
    return TW_ClassRegistry::Current().GetBorlexClass(classNumber);
}

// Depth-first check that stops at the first invalid object, parents before their children.
bool CheckValid(TW_Borlex* object, TTW_ValidInfo& validInfo, bool recursive)
{
    // Recorded before the test, so that after a failure validInfo still names the object that
    // failed.
    validInfo.InvalidClass = object;
    if (!object->ClassIsValid(validInfo))
        return false;
    if (recursive) {
        for (qsizetype i = 0; i < object->Count(); ++i) {
            // The list may also hold items that are not TW_Borlex objects; these give null and are
            // skipped.
            TW_Borlex* child = object->At(i)->AsBorlex();
            if (child && !CheckValid(child, validInfo, true))
                return false;
        }
    }
    return true;
}

// The text after the first tab; the whole line without one.
QString TabListCaption(const QString& line)
{
    // "3\tPump [P1]" gives "Pump [P1]"; a further tab would stay in the caption.
    const qsizetype tab = line.indexOf(u'\t');
    return tab >= 0 ? line.mid(tab + 1) : line;
}

bool HasBracketPair(const QString& line)
{
    // Compares the first opening bracket with the last closing one: "Pump [P1]" passes, "]x[" does
    // not.
    const qsizetype open = line.indexOf(u'[');
    return open >= 0 && line.lastIndexOf(u']') > open;
}

} // namespace TWBorlexViewHooksDetail

// --- Presentation hooks ------------------------------------------------------------------------

const TW_MetaClass& TW_Borlex::GetFrameClass(const TW_Borlex* /*referenceType*/) const
{
    return ClassType();
}

// By default an object is valid; classes with rules of their own override this and CheckValid
// calls it for each object visited.
bool TW_Borlex::ClassIsValid(TTW_ValidInfo& /*validInfo*/)
{
    return true;
}

void TW_Borlex::DrawClassEditPreview(QPainter& /*painter*/, const QRect& /*rect*/, int32_t /*mode*/) {}

QString TW_Borlex::TabList_GetInfoHint(uint8_t /*propId*/) const
{
    return QString();
}

void TW_Borlex::TabList_AddListItems(TW_Borlex* /*source*/, uint8_t /*propId*/, QStringList& /*list*/) {}

bool TW_Borlex::BuildParameterTree(TW_Borlex* /*source*/, uint8_t /*propId*/, QString& infoHint,
                                   TWClass_BorlexTree* /*tree*/)
{
    // The hint is an output, so it is emptied even though no tree is built; a caller never sees an
    // old text together with false.
    infoHint.clear();
    return false;
}

void TW_Borlex::CollectionItemToRecord(TWClass_Record* /*record*/) {}

void TW_Borlex::CollectionItemFromRecord(TWClass_Record* /*record*/) {}

void TW_Borlex::AfterInitEditor()
{
    TreeViewUI_ExpandNode(false);
}

QString TW_Borlex::TextOrLocalized(const QString& text, uint16_t resourceId)
{
    // Only an empty text is replaced; one made of blanks is kept.
    return text.isEmpty() ? LocalizedString(resourceId) : text;
}

// --- Tree view ---------------------------------------------------------------------------------

void TW_Borlex::TreeViewUI_AddClass(TWE_CustomTreeViewHandler* handler, TWE_TreeNode* parentNode,
                                    TWE_TreeNode* siblingNode)
{
    if (!handler)
        return;
    // The handler and the view node it returns form the object's connection, through which the
    // other TreeViewUI methods reach the view. Children are not added here.
    SetTreeViewUI_Handler(handler);
    SetTreeViewUI_TreeNode(handler->Add(this, parentNode, TreeViewUI_NodeHasChildren(), StateIndex,
                                        ClassImageIndex(), GetDetails(), GetUserClassName(), siblingNode));
}

TW_Borlex* TW_Borlex::TreeViewUI_AddRootClassTree(TWE_CustomTreeViewHandler* handler)
{
    if (!handler)
        return nullptr;
    {
        // The inner block ends the update bracket before TreeViewUI_DefaultClass is asked, so the
        // view is complete by then.
        TWBorlexViewHooksDetail::UpdateGuard guard(handler);
        TreeViewUI_AddClass(handler, nullptr, nullptr);
        TreeViewUI_CreateChildNodes();
    }
    return TreeViewUI_DefaultClass();
}

void TW_Borlex::TreeViewUI_AddRootClassNode(TWE_CustomTreeViewHandler* handler)
{
    if (!handler)
        return;
    TWBorlexViewHooksDetail::UpdateGuard guard(handler);
    TreeViewUI_AddClass(handler, nullptr, nullptr);
}

void TW_Borlex::TreeViewUI_CreateChildNodes()
{
    // The children hang under this object's own view node, so the object must have been added to a
    // view first.
    if (!TreeViewUI_HasConnection())
        return;
    // Taken in reverse list order, so that the stable sort puts equal SortIDs in reverse.
    std::vector<TW_Borlex*> shown;
    // With the list A(2), B(1), C(2), D(0), this collects C, B, A and the sort yields B, C, A. D
    // stays hidden because its SortID is 0.
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
        TW_Borlex* child = (*it)->AsBorlex();
        if (child && child->SortID != 0)
            shown.push_back(child);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TW_Borlex* a, const TW_Borlex* b) { return a->SortID < b->SortID; });
    for (TW_Borlex* child : shown)
        TreeViewUI_AddChildClass(child);
}

void TW_Borlex::TreeViewUI_AddChildClass(TW_Borlex* child)
{
    if (!child || !TreeViewUI_HasConnection())
        return;
    // The child must have its own node before its children are built, since they attach to it. The
    // two methods call each other and so add the whole subtree.
    child->TreeViewUI_AddClass(TreeViewUI_Handler(), TreeViewUI_TreeNode(), nullptr);
    child->TreeViewUI_CreateChildNodes();
}

void TW_Borlex::TreeViewUI_AddChildNode(TW_Borlex* child, TW_Borlex* viewParent)
{
    if (!child || !TreeViewUI_HasConnection())
        return;
    // Without a viewParent the child goes under this object's node. A given viewParent lets the
    // view show the child somewhere other than where the object tree holds it.
    TWE_TreeNode* parentNode = TreeViewUI_TreeNode();
    if (viewParent) {
        // A node of another view can never be a parent here.
        if (!viewParent->TreeViewUI_HasConnection() ||
            viewParent->TreeViewUI_Handler() != TreeViewUI_Handler())
            return;
        parentNode = viewParent->TreeViewUI_TreeNode();
    }
    child->TreeViewUI_AddClass(TreeViewUI_Handler(), parentNode, nullptr);
}

void TW_Borlex::TreeViewUI_InsertChildNode(TW_Borlex* sibling, TW_Borlex* child)
{
    if (!child || !TreeViewUI_HasConnection())
        return;
    TWE_TreeNode* siblingNode = nullptr;
    // A sibling that is not shown in this view is ignored rather than refused: the child is still
    // added, with no sibling to place it by.
    if (sibling && sibling->TreeViewUI_HasConnection() &&
        sibling->TreeViewUI_Handler() == TreeViewUI_Handler())
        siblingNode = sibling->TreeViewUI_TreeNode();
    child->TreeViewUI_AddClass(TreeViewUI_Handler(), TreeViewUI_TreeNode(), siblingNode);
}

void TW_Borlex::TreeViewUI_AddChildNodes()
{
    if (!TreeViewUI_HasConnection() || FItems.empty())
        return;
    TWBorlexViewHooksDetail::UpdateGuard guard(TreeViewUI_Handler());
    // Adds one level in plain list order. Unlike TreeViewUI_CreateChildNodes, it neither sorts by
    // SortID nor leaves out children whose SortID is 0.
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex())
            child->TreeViewUI_AddClass(TreeViewUI_Handler(), TreeViewUI_TreeNode(), nullptr);
    }
}

void TW_Borlex::TreeViewUI_RemoveChildNode(TW_Borlex* child)
{
    if (!child)
        return;
    // The view node goes first, while the child still exists and knows its node. Clearing the
    // connection also covers everything below the child. A child that is not shown is just freed.
    if (child->TreeViewUI_HasConnection()) {
        child->TreeViewUI_Handler()->Delete(child->TreeViewUI_TreeNode());
        child->TreeViewUI_ClearConnection();
    }
    FreeI(child);
}

void TW_Borlex::TreeViewUI_RemoveChildNodes()
{
    if (TreeViewUI_HasConnection()) {
        // The connections are dropped before the view deletes the nodes, so no child holds a
        // pointer to a deleted one while the handler works.
        TreeViewUI_ClearChildsConnection();
        TreeViewUI_Handler()->DeleteChildren(TreeViewUI_TreeNode());
        TreeViewUI_Handler()->SetHasChildren(TreeViewUI_TreeNode(), true);
    }
    // Runs with or without a view: the child objects are freed in both cases, in contrast to
    // TreeViewUI_DeleteChildNodes, which leaves them alive.
    FreeAll();
}

void TW_Borlex::TreeViewUI_DeleteChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The handler deletes the nodes; no object may keep pointing at one.
    ForgetTreeConnectionsBelow(TreeViewUI_Handler());
    TreeViewUI_Handler()->DeleteChildren(TreeViewUI_TreeNode());
}

void TW_Borlex::TreeViewUI_RefreshChildNodes(bool withExpand)
{
    if (!TreeViewUI_HasConnection())
        return;
    TWBorlexViewHooksDetail::UpdateGuard guard(TreeViewUI_Handler());
    // The old nodes must go before new ones are built, or the children would appear twice. The
    // bracket around both steps spans the moment when the view has no children.
    TreeViewUI_DeleteChildNodes();
    TreeViewUI_CreateChildNodes();
    // Expands after the rebuild, when there are child nodes to show, and without recursion, so
    // deeper levels are not opened by this call.
    if (withExpand)
        TreeViewUI_Handler()->Expand(TreeViewUI_TreeNode(), false);
}

void TW_Borlex::TreeViewUI_RebuildParentClass(uint16_t classNumber)
{
    // The nearest ancestor of the class is rebuilt, not this object itself; without such an
    // ancestor nothing happens.
    if (TW_Borlex* parent = GetParentClass(classNumber))
        parent->TreeViewUI_RefreshChildNodes(true);
}

void TW_Borlex::TreeViewUI_RemoveClass()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The object itself lives on; its node is deleted and the links of its whole subtree are then
    // cleared.
    TreeViewUI_Handler()->Delete(TreeViewUI_TreeNode());
    TreeViewUI_ClearConnection();
}

void TW_Borlex::TreeViewUI_ClearConnection()
{
    SetTreeViewUI_Handler(nullptr);
    SetTreeViewUI_TreeNode(nullptr);
    // Together with TreeViewUI_ClearChildsConnection this descends through the whole subtree and
    // clears links to whatever view they point to.
    TreeViewUI_ClearChildsConnection();
}

void TW_Borlex::TreeViewUI_ClearChildsConnection()
{
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex())
            child->TreeViewUI_ClearConnection();
    }
}

void TW_Borlex::ForgetTreeConnectionsBelow(const TWE_CustomTreeViewHandler* handler)
{
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex()) {
            // Links to other views are kept. The descent goes on regardless, because an object
            // below a child without this link may still be shown in this view.
            if (child->TreeViewUI_Handler() == handler) {
                child->SetTreeViewUI_Handler(nullptr);
                child->SetTreeViewUI_TreeNode(nullptr);
            }
            child->ForgetTreeConnectionsBelow(handler);
        }
    }
}

void TW_Borlex::TreeViewUI_RefreshNodeName()
{
    // The caption is read again from the object, so the name must be changed before this is
    // called.
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->SetCaption(TreeViewUI_TreeNode(), GetUserClassName());
}

void TW_Borlex::TreeViewUI_RefreshImage()
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->SetImageIndex(TreeViewUI_TreeNode(), ClassImageIndex());
}

void TW_Borlex::TreeViewUI_RefreshDetailText()
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->SetDetailText(TreeViewUI_TreeNode(), GetDetails());
}

void TW_Borlex::TreeViewUI_RefreshNodeNames()
{
    // Passes no node: the request goes to the handler for the view, not for this object alone.
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->RefreshNodeNames();
}

void TW_Borlex::TreeViewUI_RefreshDetailTexts()
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->RefreshDetailTexts();
}

void TW_Borlex::TreeViewUI_SelectNode()
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->Select(TreeViewUI_TreeNode(), true);
}

void TW_Borlex::TreeViewUI_ReSelectNode()
{
    if (!TreeViewUI_HasConnection())
        return;
    // Unselecting first makes a node that is already selected go through a real change of
    // selection.
    TreeViewUI_Handler()->Select(TreeViewUI_TreeNode(), false);
    TreeViewUI_Handler()->Select(TreeViewUI_TreeNode(), true);
}

bool TW_Borlex::TreeViewUI_NodeIsSelected() const
{
    return TreeViewUI_HasConnection() && TreeViewUI_Handler()->IsSelected(TreeViewUI_TreeNode());
}

void TW_Borlex::TreeViewUI_ExpandNode(bool recurse)
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->Expand(TreeViewUI_TreeNode(), recurse);
}

void TW_Borlex::TreeViewUI_CollapseNode(bool recurse)
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->Collapse(TreeViewUI_TreeNode(), recurse);
}

bool TW_Borlex::TreeViewUI_NodeIsExpanded() const
{
    return TreeViewUI_HasConnection() && TreeViewUI_Handler()->IsExpanded(TreeViewUI_TreeNode());
}

void TW_Borlex::TreeViewUI_AsTopItem()
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->AsTopItem(TreeViewUI_TreeNode());
}

void TW_Borlex::TreeViewUI_SetStateIndex(int32_t index)
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->SetStateIndex(TreeViewUI_TreeNode(), index);
}

void TW_Borlex::TreeViewUI_SetHasChildren(bool value)
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->SetHasChildren(TreeViewUI_TreeNode(), value);
}

void TW_Borlex::TreeViewUI_GetStateIndexes()
{
    // An object whose StateIndex is -1 keeps it and takes nothing over from the view. Its children
    // are still visited, and so are those of an object that is not shown.
    if (TreeViewUI_HasConnection() && StateIndex != -1)
        StateIndex = TreeViewUI_Handler()->GetStateIndex(TreeViewUI_TreeNode());
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex())
            child->TreeViewUI_GetStateIndexes();
    }
}

void TW_Borlex::TreeViewUI_BeginUpdate()
{
    // Must be paired with TreeViewUI_EndUpdate while the connection lasts. If the object loses it
    // in between, the closing call finds no handler and the bracket stays open; UpdateGuard avoids
    // this by keeping the handler itself.
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->BeginUpdate();
}

void TW_Borlex::TreeViewUI_EndUpdate()
{
    if (TreeViewUI_HasConnection())
        TreeViewUI_Handler()->EndUpdate();
}

int32_t TW_Borlex::TreeViewUI_ChildCount() const
{
    return TreeViewUI_HasConnection() ? TreeViewUI_Handler()->ChildCount(TreeViewUI_TreeNode()) : 0;
}

TW_Borlex* TW_Borlex::TreeViewUI_SelectedObjectClass(const TW_MetaClass& cls) const
{
    return TreeViewUI_HasConnection() ? TreeViewUI_Handler()->SelectedObjectClass(cls) : nullptr;
}

void TW_Borlex::TreeViewUI_MoveTo(TW_Borlex* destination, TBorlexNodeAttachMode mode)
{
    // Both nodes have to belong to the same view, because the handler is given node pointers that
    // mean nothing to another one.
    if (!TreeViewUI_HasConnection() || !destination || destination == this ||
        !destination->TreeViewUI_HasConnection() || destination->TreeViewUI_Handler() != TreeViewUI_Handler())
        return;
    // Moves the view node only; the order and ownership of the objects stay as they are.
    TreeViewUI_Handler()->MoveTo(TreeViewUI_TreeNode(), destination->TreeViewUI_TreeNode(), mode);
}

QPoint TW_Borlex::TreeViewUI_ScreenPosition() const
{
    // The origin also stands for "not shown", so a caller who must tell the two apart has to check
    // the connection.
    return TreeViewUI_HasConnection() ? TreeViewUI_Handler()->ScreenPosition(TreeViewUI_TreeNode())
                                      : QPoint(0, 0);
}

TW_Borlex* TW_Borlex::TreeViewUI_FindVisibleClass()
{
    // Starts with the object itself, then climbs, so a hidden object is represented by its nearest
    // shown ancestor.
    for (TW_Borlex* object = this; object; object = object->FParentBorlex) {
        if (object->TreeViewUI_HasConnection())
            return object;
    }
    return nullptr;
}

// --- List view ---------------------------------------------------------------------------------

void TW_Borlex::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    // Keeps list order and leaves out children whose SortID is 0, the same mark that hides them in
    // the tree view.
    for (const auto& item : FItems) {
        TW_Borlex* child = item->AsBorlex();
        if (child && child->SortID != 0)
            collector.push_back(child);
    }
}

QString TW_Borlex::ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& /*newClasses*/)
{
    // The default offers no classes: the vector stays untouched and a text from the tables is
    // returned.
    return LocalizedString(1084);
}

void TW_Borlex::ListViewUI_AddListItem(TWE_CustomListViewHandler* handler, qsizetype insertIndex)
{
    if (!handler)
        return;
    // The stored handler and item are what later selection, image and delete calls work through.
    // An insertIndex of -1 is what callers pass for an item at the end.
    SetListViewUI_Handler(handler);
    SetListViewUI_ListItem(
        handler->Add(this, insertIndex, ClassImageIndex(), GetDetails(), GetUserClassName()));
}

void TW_Borlex::ForgetListConnectionsBelow(const TWE_CustomListViewHandler* handler)
{
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex()) {
            // Clears links to this view alone and descends in any case, as in the tree variant.
            if (child->ListViewUI_Handler() == handler) {
                child->SetListViewUI_Handler(nullptr);
                child->SetListViewUI_ListItem(nullptr);
            }
            child->ForgetListConnectionsBelow(handler);
        }
    }
}

void TW_Borlex::ListViewUI_Build(TWE_CustomListViewHandler* handler)
{
    if (!handler)
        return;
    // Clearing the view deletes every item; no object may keep pointing at one.
    if (ListViewUI_Handler() == handler)
        SetListViewUI_ListItem(nullptr);
    ForgetListConnectionsBelow(handler);
    // This object keeps the handler as the owner of the shown list; adding, moving and deleting
    // items later rely on it.
    SetListViewUI_Handler(handler);
    TWBorlexViewHooksDetail::UpdateGuard guard(handler);
    handler->Clear();
    std::vector<TW_Object*> collector;
    ListViewUI_AddClasses(collector);
    for (TW_Object* collected : collector) {
        // A collected entry may also be a bare property. It is shown by its value as text, with no
        // object behind it and no image.
        if (TW_Borlex* object = collected->AsBorlex())
            object->ListViewUI_AddListItem(handler, -1);
        else if (const TW_Property* value = collected->AsProperty())
            handler->Add(nullptr, -1, -1, QString(), value->GetVariantValue().ToString());
    }
}

void TW_Borlex::ListViewUI_BuildDesc(TWE_CustomListViewHandler* handler, uint8_t propId,
                                     const QString& searchString)
{
    if (!handler)
        return;
    if (ListViewUI_Handler() == handler)
        SetListViewUI_ListItem(nullptr);
    ForgetListConnectionsBelow(handler);
    SetListViewUI_Handler(handler);
    TWBorlexViewHooksDetail::UpdateGuard guard(handler);
    handler->Clear();
    // Goes through the children directly instead of through ListViewUI_AddClasses, so children
    // whose SortID is 0 are listed here too.
    for (const auto& item : FItems) {
        TW_Borlex* child = item->AsBorlex();
        if (!child)
            continue;
        const QString text = child->GetPVString(propId);
        // An empty search text keeps every child; otherwise the property must contain it in any
        // letter case, so "ab" keeps "Cable".
        if (!searchString.isEmpty() && !text.contains(searchString, Qt::CaseInsensitive))
            continue;
        child->ListViewUI_AddListItem(handler, -1);
        // Needs the list item created by the line before it; the searched property becomes its
        // first extra column.
        handler->AddSubItems(child->ListViewUI_ListItem(), text, QString());
    }
}

void TW_Borlex::ListViewUI_SetImageIndex(int32_t index)
{
    if (ListViewUI_HasConnection())
        ListViewUI_Handler()->SetImageIndex(ListViewUI_ListItem(), index);
}

int32_t TW_Borlex::ListViewUI_GetImageIndex() const
{
    // Without a connection the result is 0, which is also a possible image index.
    return ListViewUI_HasConnection() ? ListViewUI_Handler()->GetImageIndex(ListViewUI_ListItem()) : 0;
}

bool TW_Borlex::ListViewUI_ItemIsSelected() const
{
    return ListViewUI_HasConnection() && ListViewUI_Handler()->IsSelected(ListViewUI_ListItem());
}

void TW_Borlex::ListViewUI_SelectItem()
{
    if (ListViewUI_HasConnection())
        ListViewUI_Handler()->Select(ListViewUI_ListItem(), true);
}

void TW_Borlex::ListViewUI_AsTopItem()
{
    if (ListViewUI_HasConnection())
        ListViewUI_Handler()->AsTopItem(ListViewUI_ListItem());
}

TW_Borlex* TW_Borlex::ListViewUI_AddItem(const TW_MetaClass& cls, qsizetype insertIndex,
                                         const TW_Borlex* sourceInstance)
{
    // Requires that ListViewUI_Build or ListViewUI_BuildDesc has tied this collection to a view.
    if (!ListViewUI_Handler())
        return nullptr;
    TW_Borlex* item = AddNewChild(cls, 0, -1);
    // The content is copied before the item is shown, so its caption, details and image are right
    // from the start.
    if (sourceInstance)
        item->AssignClass(sourceInstance);
    // Lets the class give a default name.
    if (item->GetUserClassName().isEmpty())
        item->SetUserClassName(QString());
    // The new item was appended, so it is now at the last place, from which it is moved.
    const qsizetype last = Count() - 1;
    // -1 remains when the item stays at the end, and the view then appends it as well.
    qsizetype listIndex = -1;
    if (insertIndex < 0) {
        // Moved, not exchanged, so that the other items keep the order the view shows.
        if (ListViewUI_AddFirst()) {
            listIndex = 0;
            MoveItem(last, 0);
        }
    } else {
        // Limits the wish to the places that exist. With four items including the new one, last is
        // 3: a wish of 10 gives 3, a wish of 1 moves the item from 3 to 1.
        listIndex = std::min(insertIndex, last);
        MoveItem(last, listIndex);
    }
    SetSortIDsByOrder();
    item->ListViewUI_AddListItem(ListViewUI_Handler(), listIndex);
    // The hooks run when the item has its content, its number and its place in the view, so an
    // override can use all three.
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();
    // Clears the old selection first, leaving the new item as the one selected.
    ListViewUI_Handler()->UnSelectAll();
    item->ListViewUI_SelectItem();
    return item;
}

TW_Borlex* TW_Borlex::ListViewUI_DuplicateItem(const TW_Borlex* source, bool selectDuplicated)
{
    if (!ListViewUI_Handler() || !source)
        return nullptr;
    // Uses the class of the source, which may be a descendant of the collection's usual class.
    TW_Borlex* item = AddNewChild(source->ClassType(), 0, -1);
    item->AssignClass(source);
    if (ListViewUI_AddFirst()) {
        MoveItem(Count() - 1, 0);
        SetSortIDsByOrder();
        item->ListViewUI_AddListItem(ListViewUI_Handler(), 0);
    } else {
        // The copy is last, so the count is its number and the others keep theirs. Put first, it
        // shifts all of them, which is why that branch renumbers everything.
        item->SortID = static_cast<int32_t>(Count());
        item->ListViewUI_AddListItem(ListViewUI_Handler(), -1);
    }
    item->AfterAddCollectionItem();
    item->AfterNewUserCollectionItem();
    // Runs after the two general hooks, so a class can adjust what a copy must not share with its
    // source.
    item->AfterUserDuplicateCollectionItem();
    if (selectDuplicated) {
        ListViewUI_Handler()->UnSelectAll();
        item->ListViewUI_SelectItem();
    }
    return item;
}

bool TW_Borlex::ListViewUI_DeleteItems()
{
    if (!ListViewUI_Handler())
        return false;
    // The selection is copied out first, because the loop cuts the links between the objects and
    // the view.
    std::vector<TW_Borlex*> selected;
    ListViewUI_Handler()->GetSelectedClasses(selected);
    std::vector<TWE_ListItem*> listItems;
    int deleted = 0;
    for (TW_Borlex* item : selected) {
        // The collection can refuse a single item; that one stays selected and shown while the
        // others are deleted.
        if (!item || !BeforeUserDeleteCollectionItem(item))
            continue;
        // The view item is noted before the link is cleared and the object possibly freed;
        // afterwards there would be no way to reach it.
        if (item->ListViewUI_ListItem())
            listItems.push_back(item->ListViewUI_ListItem());
        item->SetListViewUI_Handler(nullptr);
        item->SetListViewUI_ListItem(nullptr);
        const qsizetype index = IndexOf(item);
        // Only items of this collection are freed here: anything else has another owner.
        if (index < 0)
            continue;
        // A true result means the override has dealt with the item itself; freeing it again would
        // be a double delete.
        if (!UserDeleteCollectionItem(index))
            FreeI(item);
        ++deleted;
    }
    // The view items go in one call after the loop, when no remaining step needs them.
    if (!listItems.empty())
        ListViewUI_Handler()->DeleteItems(listItems);
    if (deleted == 0)
        return false;
    // Closes the gaps left in the numbers before the hook sees the collection.
    SetSortIDsByOrder();
    AfterUserDeleteCollectionItem();
    return true;
}

bool TW_Borlex::ListViewUI_CanDeleteItems()
{
    if (!ListViewUI_Handler())
        return false;
    std::vector<TW_Borlex*> selected;
    ListViewUI_Handler()->GetSelectedClasses(selected);
    // One refusal is enough for false. An empty selection gives true, so the result alone does not
    // say that there is something to delete.
    for (TW_Borlex* item : selected) {
        if (item && !CanUserDeleteCollectionItem(item))
            return false;
    }
    return true;
}

bool TW_Borlex::ListViewUI_MoveItems(qsizetype destinationIndex)
{
    if (!ListViewUI_Handler())
        return false;
    std::vector<qsizetype> moved;
    // The handler translates the selection into places in the list; a refusal leaves both list and
    // view unchanged.
    if (!ListViewUI_Handler()->GetMovedItems(destinationIndex, moved))
        return false;
    qsizetype movedIndex = 0;
    if (!ExchangeList(destinationIndex, moved, movedIndex))
        return false;
    SetSortIDsByOrder();
    TWE_CustomListViewHandler* handler = ListViewUI_Handler();
    // Rebuilding clears the view and its selection, so the moved items can be selected again only
    // after this call.
    ListViewUI_Build(handler);
    handler->SelectMovedItems(movedIndex, moved);
    return true;
}

bool TW_Borlex::ListViewUI_UpItems(qsizetype firstSelectedIndex)
{
    // The destination is the place just before the first selected item: 3 gives 2. At 0 the items
    // are already at the top and nothing moves.
    return firstSelectedIndex > 0 && ListViewUI_MoveItems(firstSelectedIndex - 1);
}

bool TW_Borlex::ListViewUI_DownItems(qsizetype firstUnselectedIndex)
{
    // Passes the place behind the item that follows the selection: with 1 and 2 selected, the
    // first unselected one is 3 and the destination 4. A negative index means there is none.
    return firstUnselectedIndex >= 0 && ListViewUI_MoveItems(firstUnselectedIndex + 1);
}

bool TW_Borlex::ListViewUI_DragItems(qsizetype destinationIndex)
{
    return destinationIndex >= 0 && ListViewUI_MoveItems(destinationIndex);
}

void TW_Borlex::ListViewUI_ExportItems()
{
    if (!ListViewUI_Handler())
        return;
    std::vector<TW_Borlex*> selected;
    ListViewUI_Handler()->GetSelectedClasses(selected);
    // The two outer hooks run once on this collection around the whole export, even when nothing
    // is selected.
    BeforeExportBorlexClass();
    for (TW_Borlex* item : selected) {
        if (item)
            item->ExportBorlexClass();
    }
    AfterExportBorlexClass();
}

// --- User editing, copies, options -------------------------------------------------------------

void TW_Borlex::AfterNewUserCollectionItem()
{
    AfterUserAddCollectionItem();
    // Goes down the whole subtree, since a new item may arrive with children of its own. The count
    // is read again each round because a hook may change the list.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TW_Borlex* child = FItems[static_cast<size_t>(i)]->AsBorlex())
            child->AfterNewUserCollectionItem();
    }
}

bool TW_Borlex::GetItemOption(uint8_t propId, int bit) const
{
    // Shifting a 32-bit value by more than 31 or by a negative count is undefined, so such bits
    // read as not set.
    if (bit < 0 || bit > 31)
        return false;
    // With the word 6, bits 1 and 2 are set: bit 1 gives true and bit 0 gives false.
    return (GetPropertyValue(propId).ToWord32() & (1u << bit)) != 0;
}

void TW_Borlex::SetItemOption(uint8_t propId, int bit, bool value)
{
    if (bit < 0 || bit > 31)
        return;
    uint32_t word = GetPropertyValue(propId).ToWord32();
    // From the word 6, switching bit 0 on gives 7 and switching bit 1 off gives 4; the other bits
    // keep their values.
    if (value)
        word |= 1u << bit;
    else
        word &= ~(1u << bit);
    // The property takes a signed number. Bit 31 makes it negative, but the bit pattern is
    // unchanged and ToWord32 reads it back.
    SetPropertyValue(propId, TWVariant::FromInt32(static_cast<int32_t>(word)));
}

QString TW_Borlex::UserClassNameWithDesc(uint8_t descIdent) const
{
    const TWVariant value = GetPropertyValue(descIdent);
    // A value that is not a string is shown as a whole number: the name "Axis" with the value 12
    // gives "Axis [12]".
    const QString valueText = value.IsString() ? value.ToString() : QString::number(value.ToInt64());
    return GetUserClassName() + u" ["_s + valueText + u']';
}

bool TW_Borlex::CheckClassValid(TTW_ValidInfo& validInfo, bool recursive)
{
    // Removes the findings of an earlier check, so the caller may reuse the same object.
    validInfo.Clear();
    if (!TWBorlexViewHooksDetail::CheckValid(this, validInfo, recursive))
        return false;
    // Nothing was found invalid.
    validInfo.InvalidClass = nullptr;
    return true;
}

bool TW_Borlex::IsDuplicateCollectionItem()
{
    if (!FParentBorlex)
        return false;
    for (qsizetype i = 0; i < FParentBorlex->Count(); ++i) {
        TW_Borlex* other = FParentBorlex->At(i)->AsBorlex();
        // The object itself is left out, or each item would count as its own duplicate.
        if (other && other != this && Compare_ClassIdenticalWith(other))
            return true;
    }
    return false;
}

void TW_Borlex::RemoveDuplicateCollectionItems()
{
    qsizetype i = 0;
    while (i < Count()) {
        TW_Borlex* item = FItems[static_cast<size_t>(i)]->AsBorlex();
        // An item goes as long as another like it remains, so the last of several equal items
        // survives: A, B, A becomes B, A. After a removal the next item moves to the same index,
        // hence no step forward.
        if (item && item->IsDuplicateCollectionItem())
            AtFree(i);
        else
            ++i;
    }
}

// --- Navigation --------------------------------------------------------------------------------

bool TW_Borlex::IsClassType(uint16_t classNumber) const
{
    const TW_MetaClass* cls = TWBorlexViewHooksDetail::RegisteredClass(classNumber);
    // Descendants of the class count too; an unregistered number gives false.
    return cls && InheritsFrom(*cls);
}

TW_Borlex* TW_Borlex::FindClass(const TW_MetaClass& cls)
{
    // The object itself wins over anything below it.
    if (InheritsFrom(cls))
        return this;
    TW_Borlex* found = nullptr;
    for (const auto& item : FItems) {
        if (TW_Borlex* child = item->AsBorlex()) {
            if (TW_Borlex* match = child->FindClass(cls))
                found = match;
        }
    }
    return found;
}

TW_Borlex* TW_Borlex::FindClass(uint16_t classNumber)
{
    const TW_MetaClass* cls = TWBorlexViewHooksDetail::RegisteredClass(classNumber);
    return cls ? FindClass(*cls) : nullptr;
}

TW_Borlex* TW_Borlex::FindChildClass(const TW_MetaClass& cls) const
{
    // Looks at direct children alone and takes the first, in contrast to FindClass, which searches
    // the subtree and takes the last.
    for (const auto& item : FItems) {
        TW_Borlex* child = item->AsBorlex();
        if (child && child->InheritsFrom(cls))
            return child;
    }
    return nullptr;
}

TW_Borlex* TW_Borlex::FindChildClass(uint16_t classNumber) const
{
    const TW_MetaClass* cls = TWBorlexViewHooksDetail::RegisteredClass(classNumber);
    return cls ? FindChildClass(*cls) : nullptr;
}

TW_Borlex* TW_Borlex::FindChildClassByUserClassName(const TW_MetaClass& cls, const QString& name,
                                                    bool recurse) const
{
    TW_Borlex* found = nullptr;
    for (const auto& item : FItems) {
        TW_Borlex* child = item->AsBorlex();
        if (!child)
            continue;
        // A direct child returns at once and so wins over a deeper match from an earlier child.
        if (child->InheritsFrom(cls) && Ext_SameTextAZ(child->GetUserClassName(), name))
            return child;
        if (recurse) {
            // Deeper matches are only remembered; a later one replaces an earlier one, and the
            // last is returned if no direct child fits.
            if (TW_Borlex* match = child->FindChildClassByUserClassName(cls, name, true))
                found = match;
        }
    }
    return found;
}

TW_Borlex* TW_Borlex::FindChildClassPath(const std::vector<uint8_t>& idents)
{
    TW_Borlex* current = this;
    // Each ident is looked up in the object the previous one led to. An empty path returns this
    // object, and the first missing step ends the search with null.
    for (uint8_t ident : idents) {
        current = current->GetChildObject(ident);
        if (!current)
            return nullptr;
    }
    return current;
}

void TW_Borlex::ProcessClass(const TW_MetaClass& cls, const std::function<void(TW_Borlex*)>& procedure)
{
    // The object is handled before its children, and its list is read afterwards, so the procedure
    // must not free the object it receives.
    if (InheritsFrom(cls))
        procedure(this);
    // By index: the procedure may change the list.
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TW_Borlex* child = FItems[static_cast<size_t>(i)]->AsBorlex())
            child->ProcessClass(cls, procedure);
    }
}

TW_Borlex* TW_Borlex::GetParentClass(const TW_MetaClass& cls) const
{
    // Starts at the parent: the object itself is not a candidate. GetParentClassSelf includes it.
    for (TW_Borlex* parent = FParentBorlex; parent; parent = parent->FParentBorlex) {
        if (parent->InheritsFrom(cls))
            return parent;
    }
    return nullptr;
}

TW_Borlex* TW_Borlex::GetParentClass(uint16_t classNumber) const
{
    const TW_MetaClass* cls = TWBorlexViewHooksDetail::RegisteredClass(classNumber);
    return cls ? GetParentClass(*cls) : nullptr;
}

TW_Borlex* TW_Borlex::GetParentClassSelf(const TW_MetaClass& cls)
{
    return InheritsFrom(cls) ? this : GetParentClass(cls);
}

bool TW_Borlex::HasAsDirectParent(uint16_t classNumber) const
{
    // Tests the immediate owner, which for a collection item is the collection and not the object
    // around it.
    return FParentBorlex && FParentBorlex->IsClassType(classNumber);
}

bool TW_Borlex::HasClassAsParent(const TW_Borlex* object) const
{
    if (!object)
        return false;
    // An object is not its own ancestor here, which is why MoveStructureTo checks for equality
    // separately.
    for (const TW_Borlex* parent = FParentBorlex; parent; parent = parent->FParentBorlex) {
        if (parent == object)
            return true;
    }
    return false;
}

TW_Borlex* TW_Borlex::FindParentClassChild(const TW_MetaClass& cls) const
{
    for (TW_Borlex* parent = FParentBorlex; parent; parent = parent->FParentBorlex) {
        // Each ancestor is searched with its whole subtree, nearest first. That includes the
        // branch this object is in, so the object itself can be the result.
        if (TW_Borlex* found = parent->FindClass(cls))
            return found;
    }
    return nullptr;
}

TW_Borlex* TW_Borlex::FindParentClassChild(uint16_t classNumber) const
{
    const TW_MetaClass* cls = TWBorlexViewHooksDetail::RegisteredClass(classNumber);
    return cls ? FindParentClassChild(*cls) : nullptr;
}

// A surrounding element takes precedence; only without one is the enclosing scene asked for its
// frame handler.
TW_Borlex* TW_Borlex::GetParentGraphicElementar() const
{
    // 110 TWClass_GraphicElementar, 221 TWClass_SectionScene.
    if (TW_Borlex* element = GetParentClass(uint16_t{110}))
        return element;
    if (TW_Borlex* scene = GetParentClass(uint16_t{221}))
        return scene->GetFrameInfoHandler();
    return nullptr;
}

void TW_Borlex::MoveStructureTo(TW_Borlex* destination)
{
    // Moving into the own subtree would make the items own themselves.
    if (!destination || destination == this || destination->HasClassAsParent(this))
        return;
    // DeleteAll hands over the items with their ownership, and the temporary list lives until the
    // loop ends. The items are appended behind those of the destination in their old order, and
    // their SortIDs are not changed here.
    for (auto& item : DeleteAll()) {
        // Set before the insert so that the item never sits in the new list while naming the old
        // parent.
        if (TW_Borlex* child = item->AsBorlex())
            child->FParentBorlex = destination;
        destination->Insert(std::move(item));
    }
}

// --- Selection lists ---------------------------------------------------------------------------

void TW_Borlex::TabList_AddListItem(QStringList& list, const QString& caption, int32_t imageIndex)
{
    // The image index comes before the tab and the caption after it, the form that TabListCaption
    // takes apart: 3 and "Pump [P1]" give "3\tPump [P1]".
    list.append(QString::number(imageIndex) + u'\t' + caption);
}

int32_t TW_Borlex::TabList_BuildList(TW_Borlex* source, uint8_t propId, QString& fullDataSourceName,
                                     const QString& dataSource, QStringList* list,
                                     TSelectTableOptions options, int32_t defaultImageIndex)
{
    using namespace TWBorlexViewHooksDetail;
    fullDataSourceName.clear();
    QStringList temporary;
    // Without a list from the caller the lines go into a local one, so index and full name are
    // still worked out.
    QStringList& lines = list ? *list : temporary;
    TabList_AddListItems(source, propId, lines);
    qsizetype index = -1;
    // No data source selects the first line. The index is 0 even for an empty list, and the full
    // name then stays empty because of the range check at the end.
    if (dataSource.isEmpty()) {
        index = 0;
    } else if (options.testFlag(TSelectTableOption::tselt_ByName)) {
        // Compares the whole caption, including case, and stops at the first match. An unknown
        // name leaves -1 and adds no line.
        for (qsizetype i = 0; i < lines.size() && index < 0; ++i) {
            if (TabListCaption(lines[i]) == dataSource)
                index = i;
        }
    } else {
        for (qsizetype i = 0; i < lines.size() && index < 0; ++i) {
            // The bracket test comes first so that a line without a bracket pair is never
            // compared.
            if (HasBracketPair(lines[i]) && Ext_LastBracketContent(lines[i], u'[', u']') == dataSource)
                index = i;
        }
        if (index < 0) {
            // A data source that no line offers gets a line of its own, so the current value can
            // still be selected. With three lines, "T5" and image 2, the line "2\t[T5]" is added
            // at index 3.
            TabList_AddListItem(lines, u'[' + dataSource + u']', defaultImageIndex);
            index = lines.size() - 1;
        }
    }
    if (index >= 0 && index < lines.size())
        fullDataSourceName = lines[index];
    return static_cast<int32_t>(index);
}
