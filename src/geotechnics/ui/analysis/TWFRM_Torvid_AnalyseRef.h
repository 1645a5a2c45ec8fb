#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexRadioButton;
class TWClass_Torvid_AnalyseRef;

// The frame of a reference to an analysis type: whether it runs together with its parent
// analysis or needs all parent analyses first.
class TWFRM_Torvid_AnalyseRef : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_AnalyseRef(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* RBSimultan() const { return FRBSimultan; }
    TBorlexRadioButton* RBSequential() const { return FRBSequential; }

private:
    TWClass_Torvid_AnalyseRef* Reference() const;

    TBorlexRadioButton* FRBSimultan = nullptr;
    TBorlexRadioButton* FRBSequential = nullptr;
};
