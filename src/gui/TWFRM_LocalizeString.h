#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// The frame of one translation: the language's name over the text in that language.
class TWFRM_LocalizeString : public TW3PropertyFrame
{
public:
    explicit TWFRM_LocalizeString(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LBLegend() const { return FLBLegend; }
    TBorlexEdit* Edit() const { return FEdit; }

private:
    TBorlexLabel* FLBLegend = nullptr;
    TBorlexEdit* FEdit = nullptr;
};
