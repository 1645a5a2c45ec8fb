#pragma once

#include "gui/TW3PropertyFrame.h"

class QGroupBox;
class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_InputPropertyRef;

// The frame of a reference to an input property of the analysis configuration: the property
// chosen by name with what it is, the check of its value against the previous section and
// whether the analysis may find the value itself.
class TWFRM_InputPropertyRef : public TW3PropertyFrame
{
public:
    explicit TWFRM_InputPropertyRef(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetFrameEditMode(bool editMode) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CbxName() const { return FCbxName; }
    TBorlexLabel* LBGUID() const { return FLBGUID; }
    TBorlexLabel* LBComment() const { return FLBComment; }
    TBorlexLabel* LBType() const { return FLBType; }
    // The check of the value in a sequence, by its stored number 0 to 4.
    TBorlexRadioButton* SeriesButton(int check) const { return FSeries[check]; }
    TBorlexCheckBox* CBAuto() const { return FCBAuto; }
    TBorlexCheckBox* CBAutoIsDefault() const { return FCBAutoIsDefault; }

private:
    TWClass_InputPropertyRef* Reference() const;
    void RefreshReferenceInfo();
    void EnableAutoIsDefault();

    TBorlexCBDropDownList* FCbxName = nullptr;
    QGroupBox* FGroup1 = nullptr;
    TBorlexLabel* FLBGUID = nullptr;
    TBorlexLabel* FLBComment = nullptr;
    TBorlexLabel* FLBType = nullptr;
    QGroupBox* FGBSectionV = nullptr;
    TBorlexRadioButton* FSeries[5] = {};
    TBorlexCheckBox* FCBAuto = nullptr;
    TBorlexCheckBox* FCBAutoIsDefault = nullptr;
};
