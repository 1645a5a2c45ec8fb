#pragma once

#include "gui/TW3PropertyFrame.h"

class QButtonGroup;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_SVQ_FolgeDepth;

// The page of the depth of a layer packet sequence: any depth, or a depth range the sequence
// begins in, lies fully in or ends in.
class TWFRM_SVQ_FolgeDepth : public TW3PropertyFrame
{
public:
    explicit TWFRM_SVQ_FolgeDepth(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // RB1 to RB5 by number (1 to 5).
    TBorlexRadioButton* Button(int number) const;
    TBorlexSpinEdit* EDMin() const { return FEDMin; }
    TBorlexSpinEdit* EDMax() const { return FEDMax; }

    static constexpr uint16_t FolgeDepthChange = 777;

private:
    TWClass_SVQ_FolgeDepth* Depth() const;
    void Enable();

    QButtonGroup* FCheck = nullptr;
    QButtonGroup* FRange = nullptr;
    TBorlexSpinEdit* FEDMin = nullptr;
    TBorlexSpinEdit* FEDMax = nullptr;
    QList<QWidget*> FRangeControls;
};
