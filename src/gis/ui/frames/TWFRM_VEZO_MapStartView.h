#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexGroupBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_VEZO_Map;
class TWClass_VEZO_MapStartView;

// How a map shows when it is opened: its full extent, or a centre and scale typed or taken from
// the open map.
class TWFRM_VEZO_MapStartView : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_MapStartView(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* CBFullScreen() const { return FFull; }
    TBorlexRadioButton* CBUserDefined() const { return FCustom; }
    TBorlexGroupBox* Group1() const { return FGroup; }
    TBorlexSpinEdit* SpinX() const { return FX; }
    TBorlexSpinEdit* SpinY() const { return FY; }
    TBorlexSpinEdit* SpinScale() const { return FScale; }
    TBorlexButton* BtnTakeFromMap() const { return FTake; }

private:
    TWClass_VEZO_MapStartView* View() const;
    // The map whose settings hold the start view.
    TWClass_VEZO_Map* ParentMap() const;
    void TypeChosen(bool custom);
    void TakeFromMap();

    TBorlexRadioButton* FFull = nullptr;
    TBorlexRadioButton* FCustom = nullptr;
    TBorlexGroupBox* FGroup = nullptr;
    TBorlexSpinEdit* FX = nullptr;
    TBorlexSpinEdit* FY = nullptr;
    TBorlexSpinEdit* FScale = nullptr;
    TBorlexButton* FTake = nullptr;
};
