#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>
#include <vector>

class QDropEvent;
class QListWidget;
class TBorlexButton;
class TBorlexEdit;
class TBorlexLabel;
class TWOM_CommandNode;
class TWQ_ObjectGroupController;

// "Edit group": the window beside the tree in which a stored group is composed by hand. Objects,
// measuring points, queries and groups are dragged from the databases tree into its list (or
// added with "Add to group"), removed and reordered there; Apply hands the members and the name
// to the group's node and its definition row, OK does so and closes the window, Cancel closes it
// and keeps what the last Apply stored. The steps are the controller's.
class TMethBuildObjectGroup : public TBorlexMethodForm
{
public:
    explicit TMethBuildObjectGroup(QWidget* parent = nullptr);
    ~TMethBuildObjectGroup() override;

    void CreateHintsAndTags() override;
    void LanguageChanged() override;
    bool AcceptWOMClass() override;
    void RemoveObjFromMethod() override;
    bool CanAddToGroup(TWOM_Elementar* node) override;
    int32_t GetHelpID() const override { return 2994; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // The objects of the node join the group (see the controller); the list shows them, the main
    // window shows the selected node's commands again, and the list takes the focus.
    void AddWOMNode(TWOM_Elementar& node);

    TWQ_ObjectGroupController* Controller() const { return FController.get(); }
    TBorlexEdit* EDGroupName() const { return FEDGroupName; }
    QListWidget* ObjectListView() const { return FObjectListView; }
    TBorlexLabel* LBObjectList() const { return FLBObjectList; }
    TBorlexButton* SBDelete() const { return FSBDelete; }
    TBorlexButton* SBUp() const { return FSBUp; }
    TBorlexButton* SBDown() const { return FSBDown; }
    TBorlexButton* BTRefresh() const { return FBTRefresh; }
    TBorlexButton* BtnOK() const { return FBtnOK; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }
    TBorlexButton* BtnApply() const { return FBtnApply; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowTexts();
    void FillList(const std::vector<qsizetype>& selected);
    std::vector<qsizetype> SelectedRows() const;
    // The node selected in the databases tree when a drag from the tree may add it; none.
    TWOM_Elementar* DraggedTreeNode(const QDropEvent& event) const;
    void DropOnList(QDropEvent& event);
    void RemoveClick();
    void UpClick();
    void DownClick();
    void RefreshClick();
    void ApplyClick();
    void OKClick();
    void CancelClick();

    std::unique_ptr<TWOM_CommandNode> FNode;
    std::unique_ptr<TWQ_ObjectGroupController> FController;

    TBorlexLabel* FLBCaption = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLBGroupName = nullptr;
    TBorlexEdit* FEDGroupName = nullptr;
    TBorlexLabel* FLBObjectList = nullptr;
    QListWidget* FObjectListView = nullptr;
    TBorlexButton* FSBDelete = nullptr;
    TBorlexButton* FSBUp = nullptr;
    TBorlexButton* FSBDown = nullptr;
    TBorlexButton* FBTRefresh = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FBtnApply = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
