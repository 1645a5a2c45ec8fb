#pragma once

#include "gui/TBorlexDlgForm.h"

#include <memory>

class QLabel;
class QTreeWidgetItem;
class TAddDataTypeToDB;
class TBorlexButton;
class TBorlexComboBox;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexPanel;
class TBorlexSpeedButton;
class TPJO_Database;
class TWClass_MeasurementDataType;

// Adds a data type of the system library to a database in two pages: the data type first, then
// its parameters (narrowed by a measurement programme and a search) and its data model. The rules
// live in TAddDataTypeToDB; the dialog binds them to its controls.
class TDlgAddDataTypeToDB : public TBorlexDlgForm
{
public:
    explicit TDlgAddDataTypeToDB(TPJO_Database& database, QWidget* parent = nullptr);
    ~TDlgAddDataTypeToDB() override;

    int32_t GetHelpID() const override { return 8623; }

    TBorlexPanel* PNDataTypes() const { return FPageDataTypes; }
    TBorlexPanel* PNParameters() const { return FPageParameters; }
    TBorlexEdit* EDSearchDT() const { return FSearchDT; }
    TBorlexCxTreeList* DataTypesList() const { return FDataTypes; }
    TBorlexComboBox* CBProg() const { return FProgram; }
    TBorlexEdit* EDSearch() const { return FSearch; }
    TBorlexCxTreeList* ParameterTree() const { return FParameters; }
    TBorlexComboBox* CBModell() const { return FModel; }
    QLabel* LBCount() const { return FCount; }
    QLabel* LBCreate() const { return FCreate; }
    TBorlexButton* ButtonNext() const { return FButtonNext; }
    TBorlexButton* ButtonCancel() const { return FButtonCancel; }
    TWClass_MeasurementDataType* SysDataType() const { return FSysDataType; }
    QString NewDataTypeDescriptor() const { return FNewDataTypeDescriptor; }

    void FillDataTypes();
    void NextClick();

    // True when a data type was created; its descriptor then comes back.
    static bool ExecuteAddDataTypeToDB(TPJO_Database& database, QString& descriptor);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DataTypeSelected();
    void ContinueClick();
    void CreateClick();
    void FillParameters();
    void AddDataTypeNodes(QTreeWidgetItem* parent, TWClass_MeasurementDataType& type, bool root);
    void ParameterTicked(QTreeWidgetItem* row);
    void UpdateCount();

    std::unique_ptr<TAddDataTypeToDB> FRules;
    TWClass_MeasurementDataType* FSysDataType = nullptr;
    QString FNewDataTypeDescriptor;
    bool FInSetup = false;
    bool FCanChoose = true;
    int FGroupCount = 0;
    TBorlexPanel* FPageDataTypes = nullptr;
    TBorlexPanel* FPageParameters = nullptr;
    TBorlexEdit* FSearchDT = nullptr;
    TBorlexCxTreeList* FDataTypes = nullptr;
    TBorlexComboBox* FProgram = nullptr;
    TBorlexEdit* FSearch = nullptr;
    TBorlexCxTreeList* FParameters = nullptr;
    TBorlexComboBox* FModel = nullptr;
    TBorlexSpeedButton* FExpand = nullptr;
    TBorlexSpeedButton* FCollapse = nullptr;
    QLabel* FCount = nullptr;
    QLabel* FCreate = nullptr;
    TBorlexButton* FButtonNext = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
