#pragma once

#include <QPoint>
#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLineEdit;
class TBorlexImageList;
class TBorlexTreeViewNode;
class TW_Borlex;
class TW_MetaClass;
class TWE_ComCtrlTreeViewHandler;

enum TBorlexSearchOption : uint8_t
{
    wso_SearchChildsOnly = 1,
    wso_ClassType = 2,
    wso_ClassData = 4,
    wso_Descriptor = 8,
};
using TBorlexSearchOptions = uint8_t;

enum TBorlexTraverseTreeOption : uint8_t
{
    wtto_TraverseDown = 1,
    wtto_TraverseUp = 2,
};
using TBorlexTraverseTreeOptions = uint8_t;

// The program's tree view. Its nodes carry model objects, which fill and refresh it through its
// view handler; forms ask it for the object of a given class at a node. It adds check marks with
// three-state propagation up and down the tree (node state 1 checked, 2 unchecked, 3 checked and
// disabled, 4 unchecked and disabled, drawn from the state image list), searches, node positions
// for pop-up menus, and a veto before the current node moves.
class TBorlexTreeView : public QTreeWidget
{
public:
    explicit TBorlexTreeView(QWidget* parent = nullptr);
    ~TBorlexTreeView() override;

    TWE_ComCtrlTreeViewHandler* TreeViewHandler() const { return FTreeViewHandler.get(); }

    // The class images of the nodes (not owned).
    const TBorlexImageList* Images() const { return FImages; }
    void SetImages(const TBorlexImageList* images);
    // The check-state images (not owned); without them nodes show no check marks and keep no state.
    const TBorlexImageList* StateImages() const { return FStateImages; }
    void SetStateImages(const TBorlexImageList* images);
    bool HasStateImages() const { return FStateImages != nullptr; }
    // Rows keep their pictures and sizes until anything they are made of changes (on by default;
    // off, every row is drawn anew, as comparisons of the two need).
    bool KeepsRowPictures() const { return FKeepRowPictures; }
    void SetKeepRowPictures(bool keep);

    TBorlexTraverseTreeOptions AutoTraverse() const { return FAutoTraverse; }
    void SetAutoTraverse(TBorlexTraverseTreeOptions options) { FAutoTraverse = options; }
    bool AllowUncheckDisabled() const { return FAllowUncheckDisabled; }
    void SetAllowUncheckDisabled(bool allow) { FAllowUncheckDisabled = allow; }
    // Called after a toggle changed a node's state.
    std::function<void(QTreeWidgetItem* node)> OnToggleNodeState;
    // Asked before the user moves the current node (click or key); false keeps it where it is.
    std::function<bool(QTreeWidgetItem* current, QTreeWidgetItem* next)> CanChangeCurrent;
    // Asked while something is dragged over a node; true accepts the drop there.
    std::function<bool(QTreeWidgetItem* target, const QMimeData* data)> OnDragOver;
    // Called for a drop on a node (none: on empty space).
    std::function<void(QTreeWidgetItem* target, const QMimeData* data)> OnDragDrop;
    // The node whose hint was shown last (forms that show node hints keep it here).
    QTreeWidgetItem* LastHintNode = nullptr;

    // ---- Nodes and their objects
    static TW_Borlex* NodeData(QTreeWidgetItem* node);
    // The node carries an object of the class or of a class derived from it.
    static bool NodeIsObjectClass(QTreeWidgetItem* node, const TW_MetaClass& cls);
    static TW_Borlex* NodeObjectClass(QTreeWidgetItem* node, const TW_MetaClass& cls);
    TW_Borlex* SelectedObjectClass(const TW_MetaClass& cls) const;
    static int32_t StateIndex(QTreeWidgetItem* node);
    void SetStateIndex(QTreeWidgetItem* node, int32_t index);
    // The node of the object of the nearest ancestor (not the node itself) of the class; none when
    // there is none.
    static TW_Borlex* GetParentClassNode(QTreeWidgetItem* node, const TW_MetaClass& cls);
    // The captions from the top-level ancestor down to the node joined by the separator.
    static QString GetFullItemName(QTreeWidgetItem* node, QChar separator);

    // ---- Searches (tree order: depth first, every level)
    // The caption equals (complete) or begins with the text; ignoreCase compares ASCII letters
    // without case.
    QTreeWidgetItem* FindNodeByCaption(const QString& caption, bool completeCaption, bool ignoreCase) const;
    // Among the direct children, case-sensitive.
    static QTreeWidgetItem* FindChildNodeByCaption(QTreeWidgetItem* parentNode, const QString& caption,
                                                   bool completeCaption);
    // Among the node's siblings from the first on, case-sensitive.
    QTreeWidgetItem* FindSiblingNodeByCaption(QTreeWidgetItem* node, const QString& caption,
                                              bool completeCaption, bool ignoreCurrentNode) const;
    // The first node (among the parent's children with wso_SearchChildsOnly, else in the whole tree)
    // that passes every selected test: its object is objectData (wso_ClassData), is of the class
    // (wso_ClassType), the content of its caption's last bracket pair is the search text
    // (wso_Descriptor). No test selected: the first node.
    QTreeWidgetItem* SearchNode(TBorlexSearchOptions options, QTreeWidgetItem* parentNode,
                                const TW_MetaClass* cls, const TW_Borlex* objectData,
                                const QString& searchString) const;
    // The node of the object, selected when found.
    QTreeWidgetItem* SearchNodeByData(const TW_Borlex* objectData, bool selectNode);

    // ---- Positions, expansion, check marks
    // The screen position of the lower right corner of the node's text (the tree's origin for none).
    QPoint NodeMethodPosition(QTreeWidgetItem* node) const;
    QPoint SelectedNodeMethodPosition() const;
    // With a node without children selected: "$" + the content of its caption's last bracket pair +
    // "$" goes into the edit at its cursor, the cursor behind it.
    void AddSelectedMacroParameter(QLineEdit* edit) const;
    void FullExpand();
    // Checked nodes without children.
    int CheckedCount() const;
    // The same below the node (the whole tree for none).
    int GetStateSelectedCount(QTreeWidgetItem* startNode) const;
    // Unchecked becomes checked and back (a disabled checked node only with AllowUncheckDisabled);
    // the change then spreads up and down as AutoTraverse says and OnToggleNodeState is called.
    void ToggleNodeState(QTreeWidgetItem* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool StateImageHit(QTreeWidgetItem* item, const QPoint& position) const;
    void TraverseDown(QTreeWidgetItem* node, bool checked);
    void TraverseUp(QTreeWidgetItem* node, bool checked);

    std::unique_ptr<TWE_ComCtrlTreeViewHandler> FTreeViewHandler;
    const TBorlexImageList* FImages = nullptr;
    const TBorlexImageList* FStateImages = nullptr;
    TBorlexTraverseTreeOptions FAutoTraverse = wtto_TraverseDown;
    bool FAllowUncheckDisabled = false;
    bool FKeepRowPictures = true;
};
