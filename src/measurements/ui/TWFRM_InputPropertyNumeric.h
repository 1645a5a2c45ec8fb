#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_InputPropertyNumeric;

// The frame of the numeric definition of an input property: unit, decimals, valid and recommended
// ranges with their exclusions, default, increment, enumeration, the input variants a user may
// choose with the default one, and the depth profile. Every number is shown with the definition's
// decimals; a default variant can be chosen only when it is allowed. A further definition of the
// property's list has neither profile nor variants. The definition is checked when the frame is
// left.
class TWFRM_InputPropertyNumeric : public TW3PropertyFrame
{
public:
    // The input variants in the order of their controls.
    enum TVariant : uint8_t
    {
        vNoValue,
        vAuto,
        vConstant,
        vList,
        vIncrement,
        vStatistic,
        vCount
    };

    explicit TWFRM_InputPropertyNumeric(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDUnit() const { return FEDUnit; }
    // Inside an analysis configuration: its units (an empty first entry) and the unit systems the
    // definition serves, chosen from the configuration's.
    TBorlexComboBox* CboUnitGUID() const { return FCboUnitGUID; }
    TBorlexButtonEdit* EdUnitsSystems() const { return FEdUnitsSystems; }
    TBorlexLabel* LBUSystem() const { return FLBUSystem; }
    TBorlexSpinEdit* EdDec() const { return FEdDec; }
    TBorlexSpinEdit* EDMin() const { return FEDMin; }
    TBorlexSpinEdit* EDMax() const { return FEDMax; }
    TBorlexSpinEdit* EdMinW() const { return FEdMinW; }
    TBorlexSpinEdit* EdMaxW() const { return FEdMaxW; }
    TBorlexSpinEdit* EdDef() const { return FEdDef; }
    TBorlexSpinEdit* EDSpin() const { return FEDSpin; }
    TBorlexEdit* EDDefList() const { return FEDDefList; }
    TBorlexCheckBox* CBWithoutDefault() const { return FCBWithoutDefault; }
    TBorlexMemo* MeEnum() const { return FMeEnum; }
    TBorlexCheckBox* AllowBox(TVariant variant) const { return FAllow[variant]; }
    TBorlexRadioButton* DefaultButton(TVariant variant) const { return FDefault[variant]; }
    TBorlexEdit* EDStats() const { return FEDStats; }
    TBorlexPanel* PNProfile() const { return FPNProfile; }
    TBorlexPanel* PNVariant() const { return FPNVariant; }
    TBorlexCheckBox* CBEditProfile() const { return FCBEditProfile; }
    TBorlexComboBox* CbxProfileParam() const { return FCbxProfileParam; }
    TBorlexCheckBox* CBNoVarCount() const { return FCBNoVarCount; }

private:
    TWClass_InputPropertyNumeric* Numeric() const;
    // The decimals of the numbers and which controls can be used, after every change that decides
    // them.
    void RefreshDisplay();
    void DefaultClicked();
    // The unit part: the configuration's units and systems, or the free-text unit outside one.
    void SetupUnitEdits(TWClass_InputPropertyNumeric& numeric);
    void UnitChosen(int index);
    void EditUnitSystems();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TBorlexEdit* FEDUnit = nullptr;
    TBorlexComboBox* FCboUnitGUID = nullptr;
    TBorlexLabel* FLBUSystem = nullptr;
    TBorlexButtonEdit* FEdUnitsSystems = nullptr;
    // The controls below the unit stand one row lower while the unit systems are shown.
    bool FUnitSystemsRow = false;
    bool FUnitSystemsOpen = false;
    int FUnitSystemsOpenings = 0;
    TBorlexSpinEdit* FEdDec = nullptr;
    TBorlexSpinEdit* FEDMin = nullptr;
    TBorlexSpinEdit* FEDMax = nullptr;
    TBorlexCheckBox* FCBMinE = nullptr;
    TBorlexCheckBox* FCBMaxE = nullptr;
    TBorlexSpinEdit* FEdMinW = nullptr;
    TBorlexSpinEdit* FEdMaxW = nullptr;
    TBorlexCheckBox* FCBWMinE = nullptr;
    TBorlexCheckBox* FCBWMaxE = nullptr;
    TBorlexSpinEdit* FEdDef = nullptr;
    TBorlexEdit* FEDDefList = nullptr;
    TBorlexCheckBox* FCBWithoutDefault = nullptr;
    TBorlexSpinEdit* FEDSpin = nullptr;
    TBorlexMemo* FMeEnum = nullptr;
    TBorlexPanel* FPNVariant = nullptr;
    std::array<TBorlexCheckBox*, vCount> FAllow{};
    std::array<TBorlexRadioButton*, vCount> FDefault{};
    TBorlexEdit* FEDStats = nullptr;
    TBorlexPanel* FPNProfile = nullptr;
    TBorlexCheckBox* FCBEditProfile = nullptr;
    TBorlexComboBox* FCbxProfileParam = nullptr;
    TBorlexCheckBox* FCBNoVarCount = nullptr;
};
