#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_QVC_MFrameStartElevation;

// The quick setting of the start elevation the multi-object frames align their objects to
// (entered in the number dialog that entering the field opens).
class TWFRM_QVC_MFrameStartElevation : public TW3PropertyFrame
{
public:
    explicit TWFRM_QVC_MFrameStartElevation(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The number dialog on the start elevation, as entering the field opens it.
    void EnterStartElevation();

    TBorlexLabel* LBStart() const { return FLBStart; }
    TBorlexSpinEdit* EDStart() const { return FEDStart; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_QVC_MFrameStartElevation* Setting() const;

    TBorlexLabel* FLBStart = nullptr;
    TBorlexSpinEdit* FEDStart = nullptr;
    TBorlexLabel* FLNM = nullptr;
    bool FInDialog = false;
};
