#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexGDIComboBox;

// The colour of the cross that marks a search result on the map.
class TWFRM_VEZO_BehaviorSearchMarker : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_BehaviorSearchMarker(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexGDIComboBox* CBColor() const { return FColor; }

private:
    TBorlexGDIComboBox* FColor = nullptr;
};
