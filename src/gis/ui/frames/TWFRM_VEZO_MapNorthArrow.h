#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_VEZO_MapNorthArrow;

// The page of a layout map's north arrow: whether it is drawn, where and how large (mm), the
// angle the map is turned by and the point it turns about.
class TWFRM_VEZO_MapNorthArrow : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_MapNorthArrow(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBDrawNorthArrow() const { return FCBDrawNorthArrow; }
    TBorlexSpinEdit* EDX() const { return FEDX; }
    TBorlexSpinEdit* EDY() const { return FEDY; }
    TBorlexSpinEdit* EDWidth() const { return FEDWidth; }
    TBorlexSpinEdit* EDHeight() const { return FEDHeight; }
    TBorlexSpinEdit* SpinAngle() const { return FSpinAngle; }
    TBorlexRadioButton* RBViewCenterPos() const { return FRBViewCenterPos; }
    TBorlexRadioButton* RBUserDefined() const { return FRBUserDefined; }
    TBorlexSpinEdit* EDRotationX() const { return FEDRotationX; }
    TBorlexSpinEdit* EDRotationY() const { return FEDRotationY; }

protected:
    // Going into the angle or a rotation point edit opens its number dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_VEZO_MapNorthArrow* Arrow() const;
    TBorlexSpinEdit* AddSpinEdit(QWidget* panel, const QString& name, uint8_t ident, int x, int y);
    // The rotation point choices only with a turned map, its edits only for the user's point.
    void UpdateRotationControls();
    // The angle's whole-number dialog: a changed value goes into the edit, which stores it.
    void EnterAngle();
    // A rotation point coordinate's dialog: a confirmed value is shown and stored; the focus goes
    // back to the tree.
    void EnterRotationPoint(TBorlexSpinEdit* edit, const QString& axisLabel);
    // The edit (or its line edit) that opens a dialog when entered; none for another object.
    TBorlexSpinEdit* DialogEdit(QObject* watched) const;

    TBorlexCheckBox* FCBDrawNorthArrow = nullptr;
    TBorlexSpinEdit* FEDX = nullptr;
    TBorlexSpinEdit* FEDY = nullptr;
    TBorlexSpinEdit* FEDWidth = nullptr;
    TBorlexSpinEdit* FEDHeight = nullptr;
    TBorlexSpinEdit* FSpinAngle = nullptr;
    TBorlexRadioButton* FRBViewCenterPos = nullptr;
    TBorlexRadioButton* FRBUserDefined = nullptr;
    TBorlexSpinEdit* FEDRotationX = nullptr;
    TBorlexSpinEdit* FEDRotationY = nullptr;
    bool FInDialog = false;
};
