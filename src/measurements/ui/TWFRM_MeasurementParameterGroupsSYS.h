#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

class QAction;
class QMenu;
class QTreeWidgetItem;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;
class TWClass_MeasurementParameterGroup;
class TWClass_MeasurementParameterGroups;

// The parameters of a data type of the system's measurement description as one tree: the data
// type, its parameter groups and their parameters with field name, unit, type and dictionary (or
// "CAS" number). Groups are added and edited in the group dialog, parameters on their page in the
// class-property dialog; both are deleted, moved up and down, and a parameter copied. A search text
// keeps the parameters whose name or field name contain it. Without the right to edit the system
// configuration (or for a system data type) the tree is only shown.
class TWFRM_MeasurementParameterGroupsSYS : public TW3PropertyFrame
{
public:
    explicit TWFRM_MeasurementParameterGroupsSYS(QWidget* owner = nullptr);
    ~TWFRM_MeasurementParameterGroupsSYS() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    // One sample path through the tree: data type, group, parameter, each with its captions.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCxTreeList* TreeParameters() const { return FTree; }
    TBorlexEdit* EDSearch() const { return FSearch; }
    TBorlexPanel* PanNoSystemRights() const { return FPanNoSystemRights; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBEdit() const { return FSBEdit; }
    TBorlexSpeedButton* SBDel() const { return FSBDel; }
    TBorlexSpeedButton* SBUp() const { return FSBUp; }
    TBorlexSpeedButton* SBDown() const { return FSBDown; }
    TBorlexSpeedButton* SBCopy() const { return FSBCopy; }
    QMenu* PopUpTree() const { return FPopUpTree; }
    // The row of the object; none when it has none or it is hidden.
    QTreeWidgetItem* RowOf(const TW_Borlex* object) const;

    void AddClick();
    void EditClick();
    void DeleteClick();
    void CopyClick();
    void MoveClick(int step);
    // The menu's items for the row under the mouse (none: every item hidden).
    void PopUpTreePopup(QTreeWidgetItem* row);

    // Dragging starts only without a search text, with the right, on rows all groups or all
    // parameters.
    bool CanStartDrag() const;
    // Groups go onto groups, parameters onto parameters.
    bool AcceptsDrop(const QTreeWidgetItem* target) const;
    // The selected groups go behind the target group, the selected parameters behind the target
    // parameter (into its group).
    void DropOn(QTreeWidgetItem* target);

    // The parameter id of a new parameter: the highest of the description + 1, at least 50001
    // when that is below 50000.
    static uint32_t NextParameterId(uint32_t highest);

private:
    TWClass_MeasurementParameterGroups* Groups() const;
    bool CanEdit() const;
    bool CheckRight() const;
    void BuildTree();
    void RefreshKeepingState();
    void SetState();
    void FillParameterRow(QTreeWidgetItem* row, const TWClass_FieldDef& field) const;
    QList<QTreeWidgetItem*> SelectedRows() const;
    bool EditParameter(TWClass_FieldDef& field);
    QPoint GroupDialogPoint() const;
    uint32_t NewParameterId() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TWClass_MeasurementDataType* FDataType = nullptr;
    bool FIsCAS = false;
    TBorlexPanel* FPanNoSystemRights = nullptr;
    TBorlexLabel* FLBSearch = nullptr;
    TBorlexEdit* FSearch = nullptr;
    TBorlexPanel* FPanBottom = nullptr;
    TBorlexCxTreeList* FTree = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBEdit = nullptr;
    TBorlexSpeedButton* FSBDel = nullptr;
    TBorlexSpeedButton* FSBUp = nullptr;
    TBorlexSpeedButton* FSBDown = nullptr;
    TBorlexSpeedButton* FSBCopy = nullptr;
    QMenu* FPopUpTree = nullptr;
    QAction* FGroupAdd = nullptr;
    QAction* FParamAdd = nullptr;
    QAction* FGroupEdit = nullptr;
    QAction* FParamEdit = nullptr;
    QAction* FGroupDel = nullptr;
    QAction* FParamDel = nullptr;
    bool FHelpMode = false;
};
