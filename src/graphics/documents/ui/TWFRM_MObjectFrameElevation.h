#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_MObjectFrameElevation;

// How a multi-object frame lines up the elevations of its objects: on the highest of them or on
// a start elevation of the user's (entered in the number dialog that entering the field opens).
class TWFRM_MObjectFrameElevation : public TW3PropertyFrame
{
public:
    explicit TWFRM_MObjectFrameElevation(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The number dialog on the start elevation, as entering the field opens it.
    void EnterStartElevation();

    TBorlexCheckBox* CBAlignElevation() const { return FCBAlignElevation; }
    TBorlexLabel* LBAlign() const { return FLBAlign; }
    TBorlexRadioButton* RBAuto() const { return FRBAuto; }
    TBorlexRadioButton* RBUser() const { return FRBUser; }
    TBorlexSpinEdit* EDStart() const { return FEDStart; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_MObjectFrameElevation* Elevation() const;
    void SetEnabledStates();
    void AlignChanged();
    void StartKindChanged();

    TBorlexCheckBox* FCBAlignElevation = nullptr;
    TBorlexLabel* FLBAlign = nullptr;
    TBorlexRadioButton* FRBAuto = nullptr;
    TBorlexRadioButton* FRBUser = nullptr;
    TBorlexSpinEdit* FEDStart = nullptr;
    TBorlexLabel* FLNM = nullptr;
    bool FInDialog = false;
};

// The start-elevation field of the elevation pages: metres with 2 decimals, never typed into (its
// page opens the number dialog when it is entered).
void SetupStartElevationEdit(TBorlexSpinEdit& edit);
// The number dialog on a start elevation, at the field's place; true with the new value on OK.
bool EnterStartElevationValue(const TBorlexSpinEdit& edit, double& value);
