/*
 * Declares the frame for one ground unit together with accessors that hand out its child widgets
 * and sub-frames. An object is bound through SetPropertyClassObject, which reaches both
 * sub-frames; SetupEdits then fills the controls, and the private handlers take up the user's
 * changes. The sub-frames are created in the constructor and used without null checks afterwards.
 */
#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDown;
class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_TorvidO_GroundUnit;
class TWFRM_InputPropertiesValues;
class TWFRM_InputPropertyValue;

// The page of a ground unit. An input unit shows its top (the previous unit's bottom), its bottom
// as a value that may vary, its ground type and behaviour, and below the values its behaviour asks
// for; a result unit shows top, bottom, type and behaviour read-only.
class TWFRM_TorvidO_GroundUnit : public TW3PropertyFrame
{
public:
    explicit TWFRM_TorvidO_GroundUnit(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    void SetFrameEditMode(bool editMode) override;
    void AdjustFrameHandlerHeight() override;

    TBorlexPanel* PNEdit() const { return FPNEdit; }
    TBorlexPanel* PNReadOnly() const { return FPNReadOnly; }
    TBorlexLabel* LB_Depth_top() const { return FLBDepthTop; }
    TBorlexEdit* Edit_DepthTop() const { return FEditDepthTop; }
    TWFRM_InputPropertyValue* SubFrameBottom() const { return FSubFrameBottom; }
    TBorlexCBDropDown* CB_GroundTypeName() const { return FCBGroundTypeName; }
    TBorlexCBDropDownList* CB_GroundBehaviour() const { return FCBGroundBehaviour; }
    TBorlexEdit* Edit_DepthTop2() const { return FEditDepthTop2; }
    TBorlexEdit* Edit_DepthBottom2() const { return FEditDepthBottom2; }
    TBorlexEdit* Edit_GroundType2() const { return FEditGroundType2; }
    TBorlexEdit* Edit_GroundBehaviour2() const { return FEditGroundBehaviour2; }
    TWFRM_InputPropertiesValues* SubFrameProps() const { return FSubFrameProps; }

private:
    // Null when the bound object is no ground unit; callers test for that before use.
    TWClass_TorvidO_GroundUnit* Edited() const;
    bool IsGenerator() const;
    // Leaves both lists empty without a unit, and blocks their signals meanwhile.
    void FillLists();
    void RefreshDepthLabel();
    void BehaviourChosen(const QString& longText);
    void GroundTypeEdited(const QString& text);
    void BottomChanged();
    // Reads the input column of the bottom sub-frame, which must be aligned first.
    void PlaceRows();

    TBorlexPanel* FPNEdit = nullptr;
    TBorlexLabel* FLBDepthTop = nullptr;
    // Stays disabled in both edit modes, as the top is shown but not set on this page.
    TBorlexEdit* FEditDepthTop = nullptr;
    TBorlexLabel* FLBDepthBottom = nullptr;
    TWFRM_InputPropertyValue* FSubFrameBottom = nullptr;
    TBorlexLabel* FLBGroundType = nullptr;
    TBorlexCBDropDown* FCBGroundTypeName = nullptr;
    TBorlexLabel* FLBBehaviour = nullptr;
    TBorlexCBDropDownList* FCBGroundBehaviour = nullptr;
    // Takes the place of FPNEdit when the unit's ground mass is no generator.
    TBorlexPanel* FPNReadOnly = nullptr;
    TBorlexEdit* FEditDepthTop2 = nullptr;
    TBorlexEdit* FEditDepthBottom2 = nullptr;
    TBorlexEdit* FEditGroundType2 = nullptr;
    TBorlexEdit* FEditGroundBehaviour2 = nullptr;
    TBorlexPanel* FPNProps = nullptr;
    TWFRM_InputPropertiesValues* FSubFrameProps = nullptr;
};
