#pragma once

#include "gui/TW3PropertyFrame.h"

class QLabel;
class TADC_VEZOMapInfo;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_DrawVarPicture;
class TWClass_VEZO_MapLayoutExtent;

// The page of a layout map's section and scale: the map limits (automatic, the user's extent or
// a user centre read from the object), their rounding, and the scale the map is shown at. The
// scale is entered in its number dialog; a scale whose map would not fit the largest drawing is
// refused with its message and changes nothing.
class TWFRM_VEZO_MapLayoutExtent : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_MapLayoutExtent(QWidget* owner = nullptr);

    void SetupEdits() override;
    // 1: the map element was moved or zoomed; the page is filled again, the centre and the macro
    // edits as they are.
    void RefreshPropertyFrameData(int param) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBKeep() const { return FCBKeep; }
    TBorlexSpinEdit* REScale() const { return FREScale; }
    TBorlexRadioButton* RB1() const { return FRB1; }
    TBorlexRadioButton* RB2() const { return FRB2; }
    TBorlexRadioButton* RB3() const { return FRB3; }
    TBorlexPanel* PanelAuto() const { return FPanelAuto; }
    TBorlexPanel* PanelUser() const { return FPanelUser; }
    TBorlexPanel* PanelCenter() const { return FPanelCenter; }
    QLabel* AutoValue(int index) const { return FAutoValues[index]; }
    TBorlexSpinEdit* REX1() const { return FREX1; }
    TBorlexSpinEdit* REY1() const { return FREY1; }
    TBorlexSpinEdit* REX2() const { return FREX2; }
    TBorlexSpinEdit* REY2() const { return FREY2; }
    TBorlexButton* BTSetMax() const { return FBTSetMax; }
    TBorlexCheckBox* CBR() const { return FCBR; }
    TBorlexCheckBox* CBR1() const { return FCBR1; }
    TBorlexSpinEdit* EDR() const { return FEDR; }
    TBorlexSpinEdit* EDR1() const { return FEDR1; }
    TBorlexSpinEdit* REXC() const { return FREXC; }
    TBorlexSpinEdit* REYC() const { return FREYC; }
    TBorlexButtonEdit* EDXMacro() const { return FEDXMacro; }
    TBorlexButtonEdit* EDYMacro() const { return FEDYMacro; }

protected:
    // Going into the scale or a macro edit opens its dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_VEZO_MapLayoutExtent* Extent() const;
    // The map picture the extent belongs to; none outside one.
    TWClass_DrawVarPicture* ParentPic() const;
    TADC_VEZOMapInfo* MapInfo() const;
    void FillEdits(bool withCentre);
    // Only the panel of the checked choice shows; the scale is not kept for the centred choice.
    void UpdatePanels();
    // With the scale kept, the map is scaled again to the scale shown.
    void RescaleIfKept();
    void EnterScale();
    void EnterMacro(bool x);
    void StoreUserExtent();
    void StoreRounding(bool round, double step);

    TBorlexCheckBox* FCBKeep = nullptr;
    TBorlexSpinEdit* FREScale = nullptr;
    TBorlexRadioButton* FRB1 = nullptr;
    TBorlexRadioButton* FRB2 = nullptr;
    TBorlexRadioButton* FRB3 = nullptr;
    TBorlexPanel* FPanelAuto = nullptr;
    TBorlexPanel* FPanelUser = nullptr;
    TBorlexPanel* FPanelCenter = nullptr;
    QLabel* FAutoValues[4] = {};
    TBorlexSpinEdit* FREX1 = nullptr;
    TBorlexSpinEdit* FREY1 = nullptr;
    TBorlexSpinEdit* FREX2 = nullptr;
    TBorlexSpinEdit* FREY2 = nullptr;
    TBorlexButton* FBTSetMax = nullptr;
    TBorlexCheckBox* FCBR = nullptr;
    TBorlexCheckBox* FCBR1 = nullptr;
    TBorlexSpinEdit* FEDR = nullptr;
    TBorlexSpinEdit* FEDR1 = nullptr;
    TBorlexSpinEdit* FREXC = nullptr;
    TBorlexSpinEdit* FREYC = nullptr;
    TBorlexButtonEdit* FEDXMacro = nullptr;
    TBorlexButtonEdit* FEDYMacro = nullptr;
    bool FInDialog = false;
};

// The step of the user extent's edits at a map scale: a hundredth of the scale rounded down to its
// leading digit; 0.1 below 1, 1 below 100.
double MapLayoutExtentStep(double scale);
