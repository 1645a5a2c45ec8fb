#pragma once

#include "gui/TW3PropertyFrame.h"

class QButtonGroup;
class QTreeWidget;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexPanel;
class TBorlexRadioButton;
class TWClass_SVQ_Calculation;
class TWClass_SVQ_LayerQuery;

// The page of a calculation: its name, what its formula runs over (the layers of a layer
// classification, the packets of a generalisation, a geothermal evaluation, or several
// classifications at once) with the item of that kind, and the formula. Choosing another basis
// fills the lists with the items of its kind.
class TWFRM_SVQ_Calculation : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Calculation(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RB1 to RB4 by the basis they write (0 to 3).
    TBorlexRadioButton* BasisButton(int value) const;
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexLabel* LB1() const { return FLB1; }
    TBorlexComboBox* CB1() const { return FCB1; }
    TBorlexLabel* LB2() const { return FLB2; }
    TBorlexComboBox* CB2() const { return FCB2; }
    TBorlexEdit* EDExp() const { return FEDExp; }
    TBorlexPanel* OperationPanel() const { return FPNOperation; }
    TBorlexPanel* PNMultiClass() const { return FPNMultiClass; }
    TBorlexEdit* EDLList() const { return FEDLList; }
    QTreeWidget* ClLV() const { return FClLV; }

    static constexpr uint16_t CalculationChange = 786;

private:
    TWClass_SVQ_Calculation* Calculation() const;
    // The lists and labels of the basis chosen.
    void FillBasis();
    void StoreMultiClassification();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    QButtonGroup* FBasis = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexPanel* FPNOperation = nullptr;
    TBorlexLabel* FLB1 = nullptr;
    TBorlexComboBox* FCB1 = nullptr;
    TBorlexLabel* FLB2 = nullptr;
    TBorlexComboBox* FCB2 = nullptr;
    TBorlexEdit* FEDExp = nullptr;
    TBorlexLabel* FPN4 = nullptr;
    TBorlexPanel* FPNMultiClass = nullptr;
    TBorlexEdit* FEDLList = nullptr;
    QTreeWidget* FClLV = nullptr;
};
