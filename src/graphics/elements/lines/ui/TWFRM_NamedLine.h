#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// A named line of a palette: its name and, below it, the line settings of its line.
class TWFRM_NamedLine : public TW3PropertyFrame
{
public:
    explicit TWFRM_NamedLine(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    // "SubFrameLine", a TWFRM_BasicLineHorz.
    TW3PropertyFrame* LineFrame() const { return FLineFrame; }

private:
    void NameChanged();

    TBorlexLabel* FLBName = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TW3PropertyFrame* FLineFrame = nullptr;
};
