/*
 * Declares a property frame that shows one formula and edits it in place, with no separate step to
 * apply or discard. Setting the object refills the lists that depend on it, and SetupEdits loads
 * the values; both rest on Formula(), which is looked up anew each time and not stored. The
 * getters hand out the controls themselves, so a change made through them runs the same handlers
 * as one made by the user wherever Qt sends the signal.
 */
#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_CalcFormula;

// The frame of one calculation formula, of a measurement data type or of an object table: its
// name, formula and condition, destination and event field, options, action with its target data
// type and the result below the detection limit. Every control writes its property at once; the
// field lists offer "name [FIELD]" and store the field name in the brackets.
class TWFRM_CalcFormula : public TW3PropertyFrame
{
public:
    explicit TWFRM_CalcFormula(QWidget* owner = nullptr);

    // Also refills the field and data type lists, since these depend on the parents of the new
    // object.
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    // Expects the lists to be filled for the current object, because the choices are found by
    // searching their entries.
    void SetupEdits() override;

    TBorlexEdit* EdtName() const { return FEdtName; }
    TBorlexButtonEdit* TbxFormel() const { return FTbxFormel; }
    TBorlexButtonEdit* TbxCondition() const { return FTbxCondition; }
    TBorlexComboBox* CmbDestination() const { return FCmbDestination; }
    TBorlexLabel* LblDestinationUnit() const { return FLblDu; }
    TBorlexComboBox* CmbEventField() const { return FCmbEventField; }
    TBorlexLabel* LblEventFieldUnit() const { return FLblEvFu; }
    TBorlexCheckBox* CbxActive() const { return FCbxActive; }
    TBorlexCheckBox* CbxOverwrite() const { return FCbxOverwrite; }
    TBorlexCheckBox* CbxProvideText() const { return FCbxProvideText; }
    TBorlexCheckBox* CbxOnlyFull() const { return FCbxOnlyFull; }
    TBorlexCheckBox* CbxLastValid() const { return FCbxLastValid; }
    TBorlexCheckBox* CbxConditionChange() const { return FCbxConditionChange; }
    TBorlexCheckBox* CbxExecuteOnDuplicate() const { return FCbxExecuteOnDuplicate; }
    TBorlexCheckBox* CbxExecuteOnDestReadOnly() const { return FCbxExecuteOnDestReadOnly; }
    TBorlexComboBox* CmbUnitType() const { return FCmbUnitType; }
    TBorlexComboBox* CmbAction() const { return FCmbAction; }
    TBorlexComboBox* CmbDestinationDataType() const { return FCmbDestinationDataType; }
    TBorlexGroupBox* GrpDTLOptions() const { return FGrpDTLOptions; }
    TBorlexRadioButton* RbtMax() const { return FRbtMax; }
    TBorlexRadioButton* RbtMin() const { return FRbtMin; }
    TBorlexRadioButton* RbtZero() const { return FRbtZero; }
    TBorlexRadioButton* RbtValue() const { return FRbtValue; }
    TBorlexEdit* EdtDTLValue() const { return FEdtDTLValue; }

private:
    // The frame's object as a formula, or null when there is none or it is of another class.
    TWClass_CalcFormula* Formula() const;
    // Leaves all three lists without a choice; SetupEdits makes it.
    void FillLists();
    // The unit of the destination or event field.
    QString FieldUnit(const QString& fieldName) const;
    // Runs on every setup, so a changed edit right shows at the next one.
    void ApplyRights();
    void MarkComparison();
    // The id must belong to the edit: the edit supplies the text and the id decides where the
    // result is stored.
    void EditMacro(uint8_t propId, TBorlexButtonEdit* edit);
    void SetDTLOptions();

    TBorlexEdit* FEdtName = nullptr;
    TBorlexButtonEdit* FTbxFormel = nullptr;
    TBorlexButtonEdit* FTbxCondition = nullptr;
    TBorlexComboBox* FCmbDestination = nullptr;
    // The labels below the destination and event lists are filled from the stored field names, not
    // from the chosen entries.
    TBorlexLabel* FLblDu = nullptr;
    TBorlexComboBox* FCmbEventField = nullptr;
    TBorlexLabel* FLblEvFu = nullptr;
    TBorlexGroupBox* FGrbOptions = nullptr;
    TBorlexCheckBox* FCbxActive = nullptr;
    TBorlexCheckBox* FCbxOverwrite = nullptr;
    TBorlexCheckBox* FCbxProvideText = nullptr;
    TBorlexGroupBox* FGbxEnvironment = nullptr;
    TBorlexCheckBox* FCbxOnlyFull = nullptr;
    TBorlexCheckBox* FCbxLastValid = nullptr;
    TBorlexCheckBox* FCbxConditionChange = nullptr;
    TBorlexCheckBox* FCbxExecuteOnDuplicate = nullptr;
    TBorlexCheckBox* FCbxExecuteOnDestReadOnly = nullptr;
    // Hidden by the constructor but still loaded on each setup.
    TBorlexComboBox* FCmbUnitType = nullptr;
    TBorlexComboBox* FCmbAction = nullptr;
    TBorlexComboBox* FCmbDestinationDataType = nullptr;
    TBorlexGroupBox* FGrpDTLOptions = nullptr;
    TBorlexRadioButton* FRbtMax = nullptr;
    TBorlexRadioButton* FRbtMin = nullptr;
    TBorlexRadioButton* FRbtZero = nullptr;
    TBorlexRadioButton* FRbtValue = nullptr;
    TBorlexEdit* FEdtDTLValue = nullptr;
};
