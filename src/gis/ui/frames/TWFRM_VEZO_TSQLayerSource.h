#pragma once

#include "gui/TW3PropertyFrame.h"

class QLabel;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexRadioButton;
class TBorlexVEZOConditionPanel;
class TWClass_VEZO_TSQLayerSource;

// The page of a layer source of a topology operation: the layer, which of its objects (the
// selection, those meeting a condition, all), whether they are merged, and a line that counts what
// the source gives; every change searches the layer again in the background.
class TWFRM_VEZO_TSQLayerSource : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_TSQLayerSource(QWidget* owner = nullptr);
    ~TWFRM_VEZO_TSQLayerSource() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBLayer() const { return FCBLayer; }
    TBorlexRadioButton* RBSelection() const { return FRBSelection; }
    TBorlexRadioButton* RBCondition() const { return FRBCondition; }
    TBorlexRadioButton* RBAllObjects() const { return FRBAllObjects; }
    TBorlexVEZOConditionPanel* ConditionPanel() const { return FCondition; }
    TBorlexCheckBox* CBMerge() const { return FCBMerge; }
    QLabel* LBInfo() const { return FLBInfo; }

private:
    TWClass_VEZO_TSQLayerSource* Source() const;
    void ConnectChosenLayer();
    void UpdateEnabling();
    void StartSearch();
    void SearchDelivered();
    void RefreshParentName();

    TBorlexCBDropDownList* FCBLayer = nullptr;
    TBorlexRadioButton* FRBSelection = nullptr;
    TBorlexRadioButton* FRBCondition = nullptr;
    TBorlexRadioButton* FRBAllObjects = nullptr;
    TBorlexVEZOConditionPanel* FCondition = nullptr;
    TBorlexCheckBox* FCBMerge = nullptr;
    QLabel* FLBInfo = nullptr;
    TWClass_VEZO_TSQLayerSource* FListeningTo = nullptr;
};
