#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexPanel;
class TWClass_SVQ_Clausel;
class TWClass_SVQ_LayerQuery;

// The page of a clause: its name, the coded field of the layer table it searches and the codes it
// looks for (masks with "%" and "_", or INTREE), with the quantifiers and certainty marks a found
// code may carry. Agency queries that know neither search only codes.
class TWFRM_SVQ_Clausel : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_Clausel(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexComboBox* CBField() const { return FCBField; }
    TBorlexLabel* PN2() const { return FPN2; }
    TBorlexMemo* EDCodes() const { return FEDCodes; }
    TBorlexPanel* PN4() const { return FPN4; }
    TBorlexPanel* PN6() const { return FPN6; }
    TBorlexEdit* EDQuant() const { return FEDQuant; }
    TBorlexEdit* EDFZ() const { return FEDFZ; }
    TBorlexButton* BTSearch() const { return FBTSearch; }
    TBorlexButton* BTResult() const { return FBTResult; }

    static constexpr uint16_t ClauselChange = 780;

private:
    TWClass_SVQ_Clausel* Clausel() const;
    void StoreCodes(const QString& text);
    void ShowQuantifiers();

    TWClass_SVQ_LayerQuery* FParentQuery = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexComboBox* FCBField = nullptr;
    TBorlexLabel* FPN2 = nullptr;
    TBorlexMemo* FEDCodes = nullptr;
    TBorlexPanel* FPN4 = nullptr;
    TBorlexPanel* FPN6 = nullptr;
    TBorlexEdit* FEDQuant = nullptr;
    TBorlexEdit* FEDFZ = nullptr;
    TBorlexButton* FBTSearch = nullptr;
    TBorlexButton* FBTResult = nullptr;
};
