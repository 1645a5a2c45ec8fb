#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class QTreeWidgetItem;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexCxTreeList;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexSpeedButton;
class TDataTypeDBRules;
class TPJO_Database;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;

// One data type of a database: its names, its data model with the conversion between the two
// models, the record options that can still be changed and its assignment to measuring-point
// types. The rules live in TDataTypeDBRules; the frame binds them to its controls.
class TWFRM_MeasurementDatatypeDB : public TW3PropertyFrame
{
public:
    explicit TWFRM_MeasurementDatatypeDB(QWidget* owner = nullptr);
    ~TWFRM_MeasurementDatatypeDB() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexLabel* LBDataType() const { return FName; }
    TBorlexLabel* LBShortName() const { return FDescriptor; }
    TBorlexLabel* LBModel() const { return FModel; }
    TBorlexButton* BTModell() const { return FBTModell; }
    TBorlexCheckBox* CBName() const { return FCBName; }
    TBorlexCheckBox* CBDate() const { return FCBDate; }
    TBorlexCheckBox* CBTime() const { return FCBTime; }
    TBorlexCheckBox* CBTimeStamp() const { return FCBTimeStamp; }
    TBorlexPanel* PNInvTypes() const { return FPNInvTypes; }
    TBorlexCxTreeList* InvTypesList() const { return FInvTypes; }
    TBorlexSpeedButton* SBEditName() const { return FSBEditName; }

    void ModelClick();
    void EditNameClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_MeasurementDataType* DataType() const;
    void OptionClick();
    void SetDateTimeEnabling();
    void FillInvTypes();
    void InvTypeChanged(QTreeWidgetItem* row);
    void SetEditNameState();

    std::unique_ptr<TDataTypeDBRules> FRules;
    TWClass_MeasurementDescription* FDescription = nullptr;
    TBorlexLabel* FName = nullptr;
    TBorlexLabel* FDescriptor = nullptr;
    TBorlexLabel* FModel = nullptr;
    TBorlexButton* FBTModell = nullptr;
    TBorlexCheckBox* FCBName = nullptr;
    TBorlexCheckBox* FCBDate = nullptr;
    TBorlexCheckBox* FCBTime = nullptr;
    TBorlexCheckBox* FCBTimeStamp = nullptr;
    TBorlexPanel* FPNInvTypes = nullptr;
    TBorlexCxTreeList* FInvTypes = nullptr;
    TBorlexSpeedButton* FSBEditName = nullptr;
};
