#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpeedButton;
class TWClass_PageParams;
class TWClass_PaperSize;
class TWClass_PaperSizes;

// The page of a layout: its paper chosen from the known formats or given by width and height,
// its orientation, whether the quick view offers it as a quick setting, and a format of one's
// own saved into the system's list.
class TWFRM_PageParams : public TW3PropertyFrame
{
public:
    explicit TWFRM_PageParams(QWidget* owner = nullptr);
    ~TWFRM_PageParams() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The size dialog for the width (1) or the height (2), as entering the fields opens it.
    void EnterSize(int field);
    // Asks for a name and saves the page's format into the system's list.
    void AddToSystem();

    TBorlexCBDropDownList* DdlPaperSizes() const { return FDdlPaperSizes; }
    TBorlexCheckBox* CbxUserDefined() const { return FCbxUserDefined; }
    TBorlexEdit* EDX() const { return FEDX; }
    TBorlexEdit* EDY() const { return FEDY; }
    TBorlexSpeedButton* BtnAddToSystem() const { return FBtnAddToSystem; }
    TBorlexCheckBox* CbxAsQuicksetting() const { return FCbxAsQuicksetting; }
    TBorlexRadioButton* RbtAlignPortrait() const { return FRbtAlignPortrait; }
    TBorlexRadioButton* RbtAlignLandscape() const { return FRbtAlignLandscape; }
    // The formats behind the drop-down; none before the first set-up.
    const TWClass_PaperSizes* PaperSizes() const { return FPaperSizes.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_PageParams* Params() const;
    TWClass_PaperSize* Paper() const;
    void FillList();
    void SetEnabledStates();
    // The page size follows the paper; the paper is the layout's.
    void SyncPageSize();
    void FormatChosen(int index);
    void OrientationChosen(bool landscape);
    void QuickSettingChanged(bool checked);

    std::unique_ptr<TWClass_PaperSizes> FPaperSizes;
    bool FIsInitialized = false;
    bool FSystemEdit = true;
    bool FInDialog = false;
    TBorlexCBDropDownList* FDdlPaperSizes = nullptr;
    TBorlexCheckBox* FCbxUserDefined = nullptr;
    TBorlexGroupBox* FGBUser = nullptr;
    TBorlexEdit* FEDX = nullptr;
    TBorlexEdit* FEDY = nullptr;
    TBorlexSpeedButton* FBtnAddToSystem = nullptr;
    TBorlexCheckBox* FCbxAsQuicksetting = nullptr;
    TBorlexRadioButton* FRbtAlignPortrait = nullptr;
    TBorlexRadioButton* FRbtAlignLandscape = nullptr;
};
