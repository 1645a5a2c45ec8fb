#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCxTreeList;
class TBorlexEdit;
class TBorlexSpeedButton;
class TDataTypeManager;
class TPJO_Database;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDataTypes;

// The data types of a database as the manager of a database shows them: their list with short
// name, presence in the system library, parameters, records and data model; counting the records,
// removing a data type, taking one over into the system library and removing the parameters that
// hold no values. The rules live in TDataTypeManager; the frame binds them to its controls.
class TWFRM_MeasurementDatatypesDB : public TW3PropertyFrame
{
public:
    explicit TWFRM_MeasurementDatatypesDB(QWidget* owner = nullptr);
    ~TWFRM_MeasurementDatatypesDB() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexCxTreeList* DataTypesList() const { return FList; }
    TBorlexEdit* EDSearchDT() const { return FSearchDT; }
    TBorlexEdit* EDSearchParam() const { return FSearchParam; }
    TBorlexButton* BtnDeleteParameters() const { return FDeleteParameters; }
    TBorlexSpeedButton* SBAdd() const { return FSBAdd; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }
    TBorlexSpeedButton* SBCount() const { return FSBCount; }
    TBorlexSpeedButton* SBDataTypeToSys() const { return FSBDataTypeToSys; }
    // The row of the data type; none.
    QTreeWidgetItem* RowOf(const TWClass_MeasurementDataType* dataType) const;

    void AddClick();
    void CountClick();
    void DeleteClick();
    void DataTypeToSysClick();
    void DeleteParametersClick();
    void ListDoubleClick(QTreeWidgetItem* row);

private:
    TWClass_MeasurementDataTypes* DataTypes() const;
    TWClass_MeasurementDataType* SelectedDataType() const;
    void FillList();
    void FillRecordCounts();
    void SetState();

    std::unique_ptr<TDataTypeManager> FManager;
    TBorlexEdit* FSearchDT = nullptr;
    TBorlexEdit* FSearchParam = nullptr;
    TBorlexButton* FDeleteParameters = nullptr;
    TBorlexCxTreeList* FList = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexSpeedButton* FSBCount = nullptr;
    TBorlexSpeedButton* FSBDataTypeToSys = nullptr;
};
