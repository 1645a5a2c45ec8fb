#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpeedButton;
class TBorlexSpinEdit;
class TWClass_GraphicBasic;
class TWClass_GraphicElementar;
class TWClass_GraphicPage;

// The position of an element: where it lies and how large it is (centimetres; the values are
// changed in the position pop-up), the lengths of its axes, whether it is fixed, the edges it
// keeps when the page size changes and the corner it aligns to.
class TWFRM_BasicRectPos : public TW3PropertyFrame
{
public:
    explicit TWFRM_BasicRectPos(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // 0 and 1 show the position again.
    void RefreshPropertyFrameData(int param) override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    // Hides the axis lengths; the frame becomes shorter by their height.
    void RemovePNAxis();

    // The position pop-up for the edit (1 X1, 2 Y1, 3 X2, 4 Y2), as entering the edit opens it.
    void EditPosition(int editNumber);

    TBorlexLabel* Label(int number) const { return FLabels[number - 1]; }
    TBorlexEdit* PositionEdit(int number) const { return FEdits[number - 1]; }
    TBorlexSpinEdit* SEXAxis() const { return FSEXAxis; }
    TBorlexSpinEdit* SEYAxis() const { return FSEYAxis; }
    QWidget* PNAxis() const { return FPNAxis; }
    // 0 not fixed, 1 both fixed, 2 vertically fixed, 3 horizontally fixed.
    TBorlexRadioButton* FixButton(int index) const { return FFix[index]; }
    TBorlexSpeedButton* AnchorButton(int anchorType) const { return FAnchors[anchorType]; }
    // 0 left, 1 horizontal centre, 2 right, 3 top, 4 vertical centre, 5 bottom.
    TBorlexSpeedButton* AlignButton(int index) const { return FAlign[index]; }
    TBorlexCheckBox* CBDynamic() const { return FCBDynamic; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_GraphicBasic* Basic() const;
    void ShowPosition();
    void SetEnabledStates();
    void AxisChanged();
    void FixChanged(int index);
    void AnchorClicked(int anchorType);
    void RefreshAlignButtons();
    void AlignClicked(int index);
    void DynamicChanged();

    TWClass_GraphicElementar* FElementar = nullptr;
    TWClass_GraphicPage* FPrjSys = nullptr;
    bool FAxisRemoved = false;
    bool FInPositionDialog = false;
    TBorlexLabel* FLabels[4] = {};
    TBorlexEdit* FEdits[4] = {};
    QWidget* FPNAxis = nullptr;
    QWidget* FPNBottom = nullptr;
    TBorlexLabel* FLBXAxis = nullptr;
    TBorlexLabel* FLBYAxis = nullptr;
    TBorlexSpinEdit* FSEXAxis = nullptr;
    TBorlexSpinEdit* FSEYAxis = nullptr;
    TBorlexGroupBox* FGBFix = nullptr;
    TBorlexRadioButton* FFix[4] = {};
    TBorlexSpeedButton* FAnchors[9] = {};
    TBorlexSpeedButton* FAlign[6] = {};
    TBorlexCheckBox* FCBDynamic = nullptr;
};
