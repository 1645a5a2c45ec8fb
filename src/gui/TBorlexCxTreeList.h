#pragma once

#include "gui/TBorlexListView.h"

#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

class QPainter;
class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;

// The sort order a column is set up with.
enum TBorlexColumnSortOrder : uint8_t
{
    bso_None,
    bso_Ascending,
    bso_Descending,
};

// The program's multi-column tree (or flat list): selection dialogs, search trees, option trees.
// Its nodes carry a data object, texts per column, a class image and optionally a check box;
// model objects fill it like a list view through the inherited list-view handler. It adds one-call
// set-ups, columns with captions from text numbers, node helpers, a text filter, and keeping the
// expanded nodes over a rebuild by their texts.
class TBorlexCxTreeList : public TBorlexListView
{
public:
    explicit TBorlexCxTreeList(QWidget* parent = nullptr);

    // ---- Set-up
    // Fills the parent with the given margins.
    void PlaceInParent(QWidget* parent, int left, int top, int right, int bottom);
    // No cell editing, no column moving.
    void SetReadOnlyView();
    static void SetControlEnabled(QWidget* control, bool value);

    // ---- Columns (their index is their position; -1 width leaves the default)
    int AddColumn(const QString& caption, int width);
    int AddColumnRes(uint16_t captionId, int width);
    int AddSortedColumnRes(uint16_t captionId, int width, TBorlexColumnSortOrder sortOrder);
    // A column as wide as the list, no root lines, no images, read-only.
    int AddAutoWidthColumn(uint16_t captionId, TBorlexColumnSortOrder sortOrder);
    // AddAutoWidthColumn; top-level nodes get check boxes from then on.
    int InitCheckList(uint16_t captionId, TBorlexColumnSortOrder sortOrder);
    // A new unsorted check list with its object name, filling the holder.
    static TBorlexCxTreeList* CreateCheckListIn(QWidget* holder, const QString& name, uint16_t captionId);
    void SetupTwoColumns(uint16_t captionId1, uint16_t captionId2);
    // A column whose values 0, 1, 2 ... show the given class images.
    int AddImageComboColumn(uint16_t captionId, int width, const std::vector<int32_t>& imageIndexes);
    int AddImageComboColumnCaptioned(const QString& caption, int width,
                                     const std::vector<int32_t>& imageIndexes);
    // Shows value (an index into the column's images) in an image column.
    void SetImageComboValue(QTreeWidgetItem* node, int column, int value);
    int ImageComboValue(QTreeWidgetItem* node, int column) const;
    // Nothing for an index outside the columns.
    void SetColumnCaption(int index, const QString& caption);
    void SetColumnCaptionRes(int index, uint16_t captionId);

    // ---- Nodes
    TBorlexListViewItem* AddNode();
    TBorlexListViewItem* AddTopTextNode(const QString& text);
    // The object's list text in the first column; the object as data.
    TBorlexListViewItem* AddTextNode(TW_Borlex* object);
    TBorlexListViewItem* AddChildNodeText(QTreeWidgetItem* parentNode, uint16_t textId, bool checked,
                                          int32_t imageIndex);
    // Column n shows the object's property propIdents[n].
    TBorlexListViewItem* AddObjectNode(QTreeWidgetItem* parentNode, TW_Borlex* object,
                                       const std::vector<uint8_t>& propIdents);
    // Flags: 2 texts split at brackets, 4 bracket content split at "|", 8 at the first "[" (else
    // the last), 0x10 split at the first tab.
    void FillFromTree(const TWClass_BorlexTree* tree, uint8_t flags);
    // The selected node when exactly one is selected.
    QTreeWidgetItem* GetSingleSelectedNode() const;
    // Its second-column text; empty otherwise.
    QString SelectedNodeText() const;
    TW_Borlex* GetSelectedObjectOfClass(const TW_MetaClass& cls) const;
    // The first node whose text in the column equals the text.
    QTreeWidgetItem* FindNodeByText(const QString& text, int column, bool caseSensitive) const;
    // The lower left corner of the column's cell in the first selected node's row, on the screen.
    QPoint SelectedCellScreenPos(int column) const;
    static void DrawCellImage(QPainter& painter, const QRect& cellRect, int32_t imageIndex);
    // The first-column texts of the expanded nodes with children, in tree order.
    void ExpandedNodeTexts(QStringList& list) const;
    // Expands, for each text, the first node whose first-column text begins with it.
    void ExpandNodesByTexts(const QStringList& list);
    // An empty text shows every node; else nodes of the class (by number) show when one of the
    // columns contains the text, ignoring case, and other nodes when they keep visible children
    // or are marked as having children.
    void FilterByText(const QString& text, uint16_t classNumber, const std::vector<int>& columnIndexes);
    // Hides visible nodes with children none of which is visible, until nothing changes.
    void HideEmptyBranches();

    static TW_Borlex* NodeObject(QTreeWidgetItem* node);
    // The node shows the picture of the list's images (and remembers its index).
    void SetNodeImage(QTreeWidgetItem* node, int32_t imageIndex);
    // Every node, depth first.
    std::vector<QTreeWidgetItem*> AllNodes() const;

private:
    TBorlexListViewItem* NewNode(QTreeWidgetItem* parentNode, TW_Borlex* data, const QString& text,
                                 int32_t imageIndex);
    void AddTreeNode(const TWClass_BorlexTreeNode* treeNode, QTreeWidgetItem* parentNode, uint8_t flags);
    bool FilterNode(QTreeWidgetItem* node, const QString& text, uint16_t classNumber,
                    const std::vector<int>& columnIndexes);
    void ApplySortOrder(int column, TBorlexColumnSortOrder sortOrder);

    bool FCheckList = false;
    bool FShowImages = true;
    std::map<int, std::vector<int32_t>> FImageColumns;
};
