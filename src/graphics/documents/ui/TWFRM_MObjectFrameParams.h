#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

#include <functional>

class QDropEvent;
class QMimeData;
class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;
class TWClass_MObjectFrame;
class TWClass_MObjectFrameParams;
class TWClass_WQResultObjects;

// A node of the object manager's tree dragged onto the object list of a multi-object frame: the
// name of the node's database and how the frame takes the node's objects (appending to its list,
// or replacing it; true when the frame changed). Connect is empty when the drag carries no node
// that may be dropped on a multi-object frame.
struct TMObjectFrameNodeDrop
{
    QString DatabaseName;
    std::function<bool(TWClass_MObjectFrame& frame, bool append)> Connect;
};
// What a drag of the data from the source carries. The object manager belongs to the shell, which
// installs the hook; none installed, the list takes no drops from the tree.
using TMObjectFrameNodeDropHook = std::function<TMObjectFrameNodeDrop(const QMimeData* data, const QObject* source)>;
void SetMObjectFrameNodeDropHook(TMObjectFrameNodeDropHook hook);
const TMObjectFrameNodeDropHook& MObjectFrameNodeDropHook();

// The objects a multi-object frame shows, in their order: deleted after a question, moved up and
// down by button or by dragging, edited in the collection editor, their data refreshed. Selecting
// an object lets the frame draw its data sequences for it. Nodes of the object manager dropped on
// the list replace its objects, or, with Ctrl held down, join them (then only from the frame's own
// database). In a layout of a layout list the list follows the object manager and is not changed
// here.
class TWFRM_MObjectFrameParams : public TW3PropertyFrame
{
public:
    explicit TWFRM_MObjectFrameParams(QWidget* owner = nullptr);
    ~TWFRM_MObjectFrameParams() override;

    void SetupEdits() override;
    // Four sample objects "B 01" to "B 04".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexLabel* LBHint() const { return FLBHint; }
    TBorlexListView* ObjectsView() const { return FObjectsView; }
    TBorlexSpeedButton* SB_Delete() const { return FSB_Delete; }
    TBorlexSpeedButton* SB_Up() const { return FSB_Up; }
    TBorlexSpeedButton* SB_Down() const { return FSB_Down; }
    TBorlexSpeedButton* SB_Work() const { return FSB_Work; }
    TBorlexSpeedButton* SB_Refresh() const { return FSB_Refresh; }
    bool InLayoutList() const { return FInLayoutList; }
    bool DisabledListWork() const { return FDisabledListWork; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_MObjectFrameParams* Params() const;
    // The frame's object list; none without parameters or result.
    TWClass_WQResultObjects* ObjectList() const;
    qsizetype ObjectCount() const;
    void BuildList();
    // Deleting and moving entries, the selection's changes meanwhile unheard.
    bool ListWork(const std::function<bool()>& work);
    // The order or the content changed: reported to the frame.
    void Changed(TWClass_WQResultObjects& objects);
    void SetButtonStates();
    void SelectionChanged();
    void DeleteObjects();
    void MoveUp();
    void MoveDown();
    void WorkOnList();
    // The node a drag from the object tree carries where the list takes it; Connect empty where
    // it does not (a layout of a layout list, no multi-object frame, a node of another database in
    // adding mode).
    TMObjectFrameNodeDrop AcceptedNodeDrop(const QDropEvent& event) const;
    void DropNode(const TMObjectFrameNodeDrop& drop, bool append);

    bool FInLayoutList = false;
    bool FDisabledListWork = false;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexListView* FObjectsView = nullptr;
    TBorlexSpeedButton* FSB_Delete = nullptr;
    TBorlexSpeedButton* FSB_Up = nullptr;
    TBorlexSpeedButton* FSB_Down = nullptr;
    TBorlexSpeedButton* FSB_Work = nullptr;
    TBorlexSpeedButton* FSB_Refresh = nullptr;
};
