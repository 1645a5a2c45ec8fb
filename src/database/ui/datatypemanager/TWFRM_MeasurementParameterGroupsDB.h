#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QStringList>

#include <memory>

class QTimer;
class QTreeWidgetItem;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexSpeedButton;
class TParameterGroupsDBRules;
class TWClass_MeasurementParameterGroup;
class TWClass_MeasurementParameterGroups;

// The parameters of one data type of a database beside those of the system library's data type
// of the same descriptor: ticking a parameter adds it to the database's tables, unticking removes
// it (asking first, also for every parameter whose values could not be counted). The ticks of one
// moment (a group ticked at once) are applied together 200 ms after the first one. The list can be
// filtered by use and values, by programme and by a search text. The rules live in
// TParameterGroupsDBRules; the frame binds them to its controls.
class TWFRM_MeasurementParameterGroupsDB : public TW3PropertyFrame
{
public:
    // The columns of the parameter list.
    enum TColumn : uint8_t
    {
        colParameter,
        colSystem,
        colValues,
        colFieldName,
        colUnit,
        colType,
    };

    explicit TWFRM_MeasurementParameterGroupsDB(QWidget* owner = nullptr);
    ~TWFRM_MeasurementParameterGroupsDB() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexCxTreeList* Tree() const { return FTree; }
    TBorlexComboBox* CBProg() const { return FCBProg; }
    TBorlexComboBox* CBFilter() const { return FCBFilter; }
    TBorlexEdit* EDSearch() const { return FEDSearch; }
    TBorlexCheckBox* CBQuery() const { return FCBQuery; }
    TBorlexLabel* LBSys() const { return FLBSys; }
    TBorlexSpeedButton* SBCount() const { return FSBCount; }
    TBorlexSpeedButton* SBEditParam() const { return FSBEditParam; }
    TBorlexSpeedButton* SBOrder() const { return FSBOrder; }
    // The row of the parameter; none.
    QTreeWidgetItem* ParameterRow(const QString& fieldName) const;

    void CountClick();
    // The property dialog of the selected parameter, its values counted first.
    void EditParamClick();
    // The order of the database's groups (data type node) or of a group's parameters.
    void OrderClick();

private:
    TWClass_MeasurementParameterGroups* Groups() const;
    void FillTree();
    void FilterChanged();
    void UpdateButtons();
    void RefreshParameterRow(const QString& fieldName);
    // The database's group of the group row; none.
    TWClass_MeasurementParameterGroup* OrderedGroup(QTreeWidgetItem* row) const;
    void RowChanged(QTreeWidgetItem* row);
    void ApplyBatch();
    void RevertBatch();
    bool ConfirmRemove();
    bool ConfirmAdd();

    std::unique_ptr<TParameterGroupsDBRules> FRules;
    TBorlexCxTreeList* FTree = nullptr;
    TBorlexComboBox* FCBProg = nullptr;
    TBorlexComboBox* FCBFilter = nullptr;
    TBorlexEdit* FEDSearch = nullptr;
    TBorlexCheckBox* FCBQuery = nullptr;
    TBorlexLabel* FLBSys = nullptr;
    TBorlexSpeedButton* FSBExpand = nullptr;
    TBorlexSpeedButton* FSBCollapse = nullptr;
    TBorlexSpeedButton* FSBCount = nullptr;
    TBorlexSpeedButton* FSBEditParam = nullptr;
    TBorlexSpeedButton* FSBOrder = nullptr;
    QTimer* FCheckStateTimer = nullptr;
    // The field names whose tick changed since the timer started, and the last state.
    QStringList FCheckParameters;
    bool FCheckState = false;
    QString FSearchCondition;
    int FFilterMode = 0;
};
