/*
 * Builds trees and check lists on top of the list view: columns come first, then nodes, which the
 * node-adding methods and FillFromTree all create through NewNode. NewNode reads FShowImages and
 * FCheckList as it makes a node, so the setup methods have to run before the list is filled.
 * Filtering only hides nodes and never removes them. Searching, saving the expanded state and
 * hiding empty branches work on AllNodes, which includes hidden and collapsed nodes.
 */
#include "gui/TBorlexCxTreeList.h"

#include "foundation/model/IBorlexTreeColumns.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace TBorlexCxTreeListDetail {

// Holds the value behind a cell's icon, because the icon cannot be turned back into the value.
constexpr int ImageValueRole = Qt::UserRole + 40;

// Column texts of a tree node's text by the fill flags (see FillFromTree).
QStringList SplitNodeText(const QString& text, uint8_t flags)
{
    // Flag 2 switches splitting on; 0x10 splits at the first tab and overrides 4 and 8; 8 searches
    // for the bracket or tab from the front instead of the back; 4 also splits the bracket's
    // content at its first bar. With 2 and 4, "Name [a|b]" gives "Name", "a" and "b".
    if (!(flags & 2))
        return {text};
    if (flags & 0x10) {
        const qsizetype tab = text.indexOf(u'\t');
        return tab < 0 ? QStringList{text, QString()} : QStringList{text.left(tab), text.mid(tab + 1)};
    }
    const qsizetype bracket = (flags & 8) ? text.indexOf(u'[') : text.lastIndexOf(u'[');
    if (bracket < 0) {
        const qsizetype tab = (flags & 8) ? text.indexOf(u'\t') : text.lastIndexOf(u'\t');
        // Without a bracket there is one column only, and what follows the tab is dropped.
        return {tab < 0 ? text : text.left(tab)};
    }
    QString name = text.left(bracket);
    while (name.endsWith(u' '))
        name.chop(1);
    // The closing bracket is the last one in the text. "A [b] [c]" therefore gives "A [b]" and
    // "c", but with flag 8 "A" and "b] [c". If it is missing, the content runs to the end of the
    // text.
    const qsizetype close = text.lastIndexOf(u']');
    const QString content =
        close > bracket ? text.mid(bracket + 1, close - bracket - 1) : text.mid(bracket + 1);
    if (flags & 4) {
        const qsizetype bar = content.indexOf(u'|');
        return bar < 0 ? QStringList{name, content, QString()}
                       : QStringList{name, content.left(bar), content.mid(bar + 1)};
    }
    return {name, content};
}

} // namespace TBorlexCxTreeListDetail

TBorlexCxTreeList::TBorlexCxTreeList(QWidget* parent) : TBorlexListView(parent)
{
    setRootIsDecorated(true);
    setItemsExpandable(true);
    // AddColumn numbers a column by the current count, so the count has to start at 0.
    setColumnCount(0);
    setHeaderLabels({});
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetImages(PropImagesMasked());
}

void TBorlexCxTreeList::PlaceInParent(QWidget* parent, int left, int top, int right, int bottom)
{
    setParent(parent);
    QLayout* layout = parent->layout();
    // The margins apply only to a layout created here; an existing layout keeps its own.
    if (!layout) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(left, top, right, bottom);
    }
    layout->addWidget(this);
    // Needed because setParent hides the widget.
    show();
}

void TBorlexCxTreeList::SetReadOnlyView()
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
}

void TBorlexCxTreeList::SetControlEnabled(QWidget* control, bool value)
{
    if (control)
        control->setEnabled(value);
}

int TBorlexCxTreeList::AddColumn(const QString& caption, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, caption);
    // A negative width leaves the header's default width.
    if (width >= 0)
        setColumnWidth(column, width);
    return column;
}

int TBorlexCxTreeList::AddColumnRes(uint16_t captionId, int width)
{
    return AddColumn(LocalizedString(captionId), width);
}

void TBorlexCxTreeList::ApplySortOrder(int column, TBorlexColumnSortOrder sortOrder)
{
    // Leaves the sorting as it is; it does not switch off an order set by another column.
    if (sortOrder == bso_None)
        return;
    // From here on the widget keeps its nodes sorted as they are added, so a node's position need
    // not be the order of adding.
    setSortingEnabled(true);
    sortByColumn(column, sortOrder == bso_Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

int TBorlexCxTreeList::AddSortedColumnRes(uint16_t captionId, int width, TBorlexColumnSortOrder sortOrder)
{
    const int column = AddColumnRes(captionId, width);
    ApplySortOrder(column, sortOrder);
    return column;
}

int TBorlexCxTreeList::AddAutoWidthColumn(uint16_t captionId, TBorlexColumnSortOrder sortOrder)
{
    const int column = AddSortedColumnRes(captionId, -1, sortOrder);
    header()->setStretchLastSection(true);
    // Set for the whole header, not for this column alone, so further columns would share the
    // width.
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setRootIsDecorated(false);
    // Nodes made from now on remember their image index but show no icon.
    FShowImages = false;
    SetReadOnlyView();
    return column;
}

int TBorlexCxTreeList::InitCheckList(uint16_t captionId, TBorlexColumnSortOrder sortOrder)
{
    const int column = AddAutoWidthColumn(captionId, sortOrder);
    // NewNode gives a check box to top-level nodes added after this point.
    FCheckList = true;
    SetCheckBoxes(true);
    return column;
}

TBorlexCxTreeList* TBorlexCxTreeList::CreateCheckListIn(QWidget* holder, const QString& name,
                                                        uint16_t captionId)
{
    // The holder owns the list and deletes it.
    auto* list = new TBorlexCxTreeList(holder);
    list->setObjectName(name);
    list->PlaceInParent(holder, 0, 0, 0, 0);
    list->InitCheckList(captionId, bso_None);
    return list;
}

void TBorlexCxTreeList::SetupTwoColumns(uint16_t captionId1, uint16_t captionId2)
{
    AddSortedColumnRes(captionId1, -1, bso_Ascending);
    AddColumnRes(captionId2, 30);
    // The first column takes all the width the second one, fixed at 30, leaves. Stretching the
    // last section has to be off, or the second column would grow instead.
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setStretchLastSection(false);
    setRootIsDecorated(false);
    SetReadOnlyView();
    FShowImages = false;
}

int TBorlexCxTreeList::AddImageComboColumn(uint16_t captionId, int width,
                                           const std::vector<int32_t>& imageIndexes)
{
    return AddImageComboColumnCaptioned(LocalizedString(captionId), width, imageIndexes);
}

int TBorlexCxTreeList::AddImageComboColumnCaptioned(const QString& caption, int width,
                                                    const std::vector<int32_t>& imageIndexes)
{
    const int column = AddColumn(caption, width);
    // The position in this vector is the cell's value, the entry its image: with {12, 40}, value 1
    // shows image 40.
    FImageColumns[column] = imageIndexes;
    return column;
}

void TBorlexCxTreeList::SetImageComboValue(QTreeWidgetItem* node, int column, int value)
{
    const auto found = FImageColumns.find(column);
    if (!node || found == FImageColumns.end())
        return;
    // Stored even when no image belongs to it: a value out of range clears the icon, yet
    // ImageComboValue still returns it.
    node->setData(column, TBorlexCxTreeListDetail::ImageValueRole, value);
    const TBorlexImageList* images = PropImagesMasked();
    const bool inRange = value >= 0 && value < static_cast<int>(found->second.size());
    node->setIcon(column,
                  images && inRange ? images->Icon(found->second[static_cast<size_t>(value)]) : QIcon());
}

int TBorlexCxTreeList::ImageComboValue(QTreeWidgetItem* node, int column) const
{
    const QVariant value = node ? node->data(column, TBorlexCxTreeListDetail::ImageValueRole) : QVariant();
    // -1 stands for no node or a cell whose value was never set.
    return value.isValid() ? value.toInt() : -1;
}

void TBorlexCxTreeList::SetColumnCaption(int index, const QString& caption)
{
    if (index >= 0 && index < columnCount())
        headerItem()->setText(index, caption);
}

void TBorlexCxTreeList::SetColumnCaptionRes(int index, uint16_t captionId)
{
    SetColumnCaption(index, LocalizedString(captionId));
}

void TBorlexCxTreeList::SetNodeImage(QTreeWidgetItem* node, int32_t imageIndex)
{
    if (!node)
        return;
    // A plain tree item has no place for the index and gets the icon only.
    if (auto* item = dynamic_cast<TBorlexListViewItem*>(node))
        item->SetImageIndex(imageIndex);
    if (FShowImages && imageIndex >= 0 && Images())
        node->setIcon(0, Images()->Icon(imageIndex));
}

TBorlexListViewItem* TBorlexCxTreeList::NewNode(QTreeWidgetItem* parentNode, TW_Borlex* data,
                                                const QString& text, int32_t imageIndex)
{
    auto* node = new TBorlexListViewItem(data, text);
    node->SetImageIndex(imageIndex);
    if (FShowImages && imageIndex >= 0 && Images())
        node->setIcon(0, Images()->Icon(imageIndex));
    if (parentNode) {
        parentNode->addChild(node);
    } else {
        // Once added, the node belongs to the tree. Callers fill in further texts afterwards, and
        // with sorting on this can move the node, so they work with the pointer rather than a row.
        addTopLevelItem(node);
        if (FCheckList) {
            node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
            node->setCheckState(0, Qt::Unchecked);
        }
    }
    return node;
}

TBorlexListViewItem* TBorlexCxTreeList::AddNode()
{
    return NewNode(nullptr, nullptr, QString(), -1);
}

TBorlexListViewItem* TBorlexCxTreeList::AddTopTextNode(const QString& text)
{
    return NewNode(nullptr, nullptr, text, -1);
}

TBorlexListViewItem* TBorlexCxTreeList::AddTextNode(TW_Borlex* object)
{
    // A null object gives an empty row without data.
    return NewNode(nullptr, object, object ? object->CollectionItemListBoxText() : QString(), -1);
}

TBorlexListViewItem* TBorlexCxTreeList::AddChildNodeText(QTreeWidgetItem* parentNode, uint16_t textId,
                                                         bool checked, int32_t imageIndex)
{
    TBorlexListViewItem* node = NewNode(parentNode, nullptr, LocalizedString(textId), imageIndex);
    // This node gets its check box at any depth, whether or not the list is a check list.
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    node->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return node;
}

TBorlexListViewItem* TBorlexCxTreeList::AddObjectNode(QTreeWidgetItem* parentNode, TW_Borlex* object,
                                                      const std::vector<uint8_t>& propIdents)
{
    TBorlexListViewItem* node =
        NewNode(parentNode, object, QString(), object ? object->ClassImageIndex() : -1);
    // The property at position i fills column i. The test for the object is part of the loop
    // condition, so a null object leaves the row empty.
    for (size_t i = 0; object && i < propIdents.size(); ++i)
        node->setText(static_cast<int>(i), object->GetPropertyValue(propIdents[i]).ToString());
    return node;
}

void TBorlexCxTreeList::AddTreeNode(const TWClass_BorlexTreeNode* treeNode, QTreeWidgetItem* parentNode,
                                    uint8_t flags)
{
    TBorlexListViewItem* node = NewNode(parentNode, treeNode->Data(), QString(), treeNode->ClassImageIndex());
    QStringList texts;
    // Data that supplies its own column texts takes precedence, and the flags then have no effect.
    // It is told the column count, so the columns must exist before the tree is filled.
    if (const auto* data = dynamic_cast<const IBorlexTreeColumns*>(treeNode->ExtData())) {
        texts = data->TreeColumnTexts(columnCount());
    } else {
        texts = TBorlexCxTreeListDetail::SplitNodeText(treeNode->Text(), flags);
    }
    for (int i = 0; i < texts.size(); ++i)
        node->setText(i, texts.at(i));
    const TWClass_BorlexTreeNodes* children = treeNode->Items();
    // Descends with the same flags. The node parameter is used without a null test, so null
    // children are skipped here, as FillFromTree does for the top level.
    for (qsizetype i = 0; children && i < children->Count(); ++i) {
        if (const TWClass_BorlexTreeNode* child = children->Node(i))
            AddTreeNode(child, node, flags);
    }
}

void TBorlexCxTreeList::FillFromTree(const TWClass_BorlexTree* tree, uint8_t flags)
{
    ListViewHandler()->BeginUpdate();
    // Ends the update on every way out, an exception included; without it the handler's
    // BeginUpdate would stay unbalanced.
    struct TEndUpdate
    {
        TBorlexCxTreeList* List;
        ~TEndUpdate() { List->ListViewHandler()->EndUpdate(); }
    } endUpdate{this};
    // Destroys the old nodes, so pointers to them must not be kept over a refill. A null tree
    // leaves the list empty.
    clear();
    const TWClass_BorlexTreeNodes* nodes = tree ? tree->Items() : nullptr;
    for (qsizetype i = 0; nodes && i < nodes->Count(); ++i) {
        if (const TWClass_BorlexTreeNode* node = nodes->Node(i))
            AddTreeNode(node, nullptr, flags);
    }
}

QTreeWidgetItem* TBorlexCxTreeList::GetSingleSelectedNode() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // The list allows multiple selection; several selected nodes count as none here.
    return selected.size() == 1 ? selected.first() : nullptr;
}

QString TBorlexCxTreeList::SelectedNodeText() const
{
    QTreeWidgetItem* node = GetSingleSelectedNode();
    // Column 1 is the second column, not the node's name in column 0.
    return node ? node->text(1) : QString();
}

TW_Borlex* TBorlexCxTreeList::NodeObject(QTreeWidgetItem* node)
{
    const TBorlexListViewItem* item = TBorlexListViewItem::Of(node);
    return item ? item->Data() : nullptr;
}

TW_Borlex* TBorlexCxTreeList::GetSelectedObjectOfClass(const TW_MetaClass& cls) const
{
    TW_Borlex* object = NodeObject(GetSingleSelectedNode());
    return object && object->InheritsFrom(cls) ? object : nullptr;
}

std::vector<QTreeWidgetItem*> TBorlexCxTreeList::AllNodes() const
{
    std::vector<QTreeWidgetItem*> nodes;
    // The iterator takes only a non-const widget; nothing is changed here. A parent comes before
    // its children, an order on which FindNodeByText and HideEmptyBranches depend.
    for (QTreeWidgetItemIterator it(const_cast<TBorlexCxTreeList*>(this)); *it; ++it)
        nodes.push_back(*it);
    return nodes;
}

QTreeWidgetItem* TBorlexCxTreeList::FindNodeByText(const QString& text, int column, bool caseSensitive) const
{
    for (QTreeWidgetItem* node : AllNodes()) {
        // Compares the whole cell text; among equal texts the first node in tree order wins.
        if (node->text(column).compare(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

QPoint TBorlexCxTreeList::SelectedCellScreenPos(int column) const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // With nothing selected the answer is the top left corner of the visible area.
    if (selected.isEmpty())
        return viewport()->mapToGlobal(QPoint());
    QRect row = visualItemRect(selected.first());
    int left = row.left();
    // Adds up the visible columns before the wanted one: with widths 100, hidden and 30, column 2
    // starts 100 to the right of the row's left edge. The bottom of the row is used, so the point
    // lies at the lower edge of the cell.
    for (int i = 0; i < column && i < columnCount(); ++i)
        left += isColumnHidden(i) ? 0 : columnWidth(i);
    return viewport()->mapToGlobal(QPoint(left, row.bottom()));
}

void TBorlexCxTreeList::DrawCellImage(QPainter& painter, const QRect& cellRect, int32_t imageIndex)
{
    if (const TBorlexImageList* images = PropImagesMasked())
        painter.drawPixmap(cellRect.left() + 4, cellRect.top() + 2, images->Pixmap(imageIndex));
}

void TBorlexCxTreeList::ExpandedNodeTexts(QStringList& list) const
{
    list.clear();
    for (QTreeWidgetItem* node : AllNodes()) {
        // Texts are kept instead of nodes because they outlast a refill. An empty text is left
        // out: as a prefix it would match the very first node in ExpandNodesByTexts.
        if (node->childCount() > 0 && node->isExpanded() && !node->text(0).isEmpty())
            list.append(node->text(0));
    }
}

void TBorlexCxTreeList::ExpandNodesByTexts(const QStringList& list)
{
    const std::vector<QTreeWidgetItem*> nodes = AllNodes();
    for (const QString& text : list) {
        // The saved text need only begin the node's text, so "Parts" also finds "Parts (3)". The
        // first match in tree order is taken.
        const auto found = std::find_if(nodes.begin(), nodes.end(), [&text](QTreeWidgetItem* node) {
            return node->text(0).startsWith(text, Qt::CaseSensitive);
        });
        if (found != nodes.end() && (*found)->childCount() > 0)
            (*found)->setExpanded(true);
    }
}

bool TBorlexCxTreeList::FilterNode(QTreeWidgetItem* node, const QString& text, uint16_t classNumber,
                                   const std::vector<int>& columnIndexes)
{
    const TW_Borlex* object = NodeObject(node);
    bool visible = false;
    // A node of the wanted class is judged by its own columns, and its children are not visited.
    // Any other node is a branch that shows when something below it does.
    if (object && object->IsClassType(classNumber)) {
        for (int column : columnIndexes) {
            if (node->text(column).contains(text, Qt::CaseInsensitive)) {
                visible = true;
                break;
            }
        }
    } else {
        // The recursive call has to stand before "|| visible": the other way round, the first
        // match would short-circuit the rest and leave the later siblings with their old hidden
        // state.
        for (int i = 0; i < node->childCount(); ++i)
            visible = FilterNode(node->child(i), text, classNumber, columnIndexes) || visible;
        // A branch set to show its expand indicator regardless of children stays visible without a
        // match.
        visible = visible || node->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    }
    node->setHidden(!visible);
    return visible;
}

void TBorlexCxTreeList::FilterByText(const QString& text, uint16_t classNumber,
                                     const std::vector<int>& columnIndexes)
{
    // An empty text needs its own path: FilterNode would hide branches that have no node of the
    // class below them.
    if (text.isEmpty()) {
        for (QTreeWidgetItem* node : AllNodes())
            node->setHidden(false);
        return;
    }
    for (int i = 0; i < topLevelItemCount(); ++i)
        FilterNode(topLevelItem(i), text, classNumber, columnIndexes);
}

void TBorlexCxTreeList::HideEmptyBranches()
{
    // Parents are visited before their children, so hiding a branch can empty a parent already
    // passed. For A > B > C with C hidden, the first pass hides B, the second A, and the third
    // finds nothing and ends the loop.
    bool changed = true;
    while (changed) {
        changed = false;
        for (QTreeWidgetItem* node : AllNodes()) {
            // A node without children is no branch and keeps its state.
            if (node->isHidden() || node->childCount() == 0)
                continue;
            bool anyVisible = false;
            for (int i = 0; i < node->childCount() && !anyVisible; ++i)
                anyVisible = !node->child(i)->isHidden();
            if (!anyVisible) {
                node->setHidden(true);
                changed = true;
            }
        }
    }
}
