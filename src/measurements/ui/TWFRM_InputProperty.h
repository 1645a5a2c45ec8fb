#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_InputProperty;

// The frame of an input property: GUID, short, long and XML name, kind, the parameter group it
// leads (its members chosen in the enumeration dialog, its caption) and the hint. Changing the
// kind rebuilds the property's nodes, since each kind has its own definitions.
class TWFRM_InputProperty : public TW3PropertyFrame
{
public:
    explicit TWFRM_InputProperty(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexLabel* LBGUID() const { return FLBGUID; }
    TBorlexEdit* EDMacroName() const { return FEDMacroName; }
    TBorlexEdit* EDDesc() const { return FEDDesc; }
    TBorlexEdit* EDXMLName() const { return FEDXMLName; }
    TBorlexRadioButton* RBNum() const { return FRBNum; }
    TBorlexRadioButton* RBAlpha() const { return FRBAlpha; }
    TBorlexRadioButton* RBFileName() const { return FRBFileName; }
    TBorlexRadioButton* RBDate() const { return FRBDate; }
    TBorlexCheckBox* CBParamGroup() const { return FCBParamGroup; }
    TBorlexLabel* LBParams() const { return FLBParams; }
    TBorlexButtonEdit* EDParams() const { return FEDParams; }
    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDHint() const { return FEDHint; }

    // The members of the group chosen in the enumeration dialog below the field; taken over on OK.
    void EditParameterGroupParams();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_InputProperty* Property() const;
    void UpdateParamGroupControls();
    void TypeClicked();

    TBorlexLabel* FLBGUID = nullptr;
    TBorlexEdit* FEDMacroName = nullptr;
    TBorlexEdit* FEDDesc = nullptr;
    TBorlexEdit* FEDXMLName = nullptr;
    TBorlexRadioButton* FRBNum = nullptr;
    TBorlexRadioButton* FRBAlpha = nullptr;
    TBorlexRadioButton* FRBFileName = nullptr;
    TBorlexRadioButton* FRBDate = nullptr;
    TBorlexCheckBox* FCBParamGroup = nullptr;
    TBorlexLabel* FLBParams = nullptr;
    TBorlexButtonEdit* FEDParams = nullptr;
    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDHint = nullptr;
    // Each opening of the member dialog counts, so that entering the field by the mouse and
    // pressing its button open it once.
    int FParamsOpenings = 0;
    bool FParamsOpen = false;
};
