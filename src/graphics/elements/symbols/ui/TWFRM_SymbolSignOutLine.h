#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexBevel;
class TBorlexLabel;

// The body fill and outline of a symbol on one page: the bitmap pattern, its colours and, below
// "Outline", the outline's line.
class TWFRM_SymbolSignOutLine : public TW3PropertyFrame
{
public:
    explicit TWFRM_SymbolSignOutLine(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TW3PropertyFrame* SubFrameSign() const { return FSignFrame; }
    TW3PropertyFrame* SubFrameColors() const { return FColorsFrame; }
    TW3PropertyFrame* SubFrameLine() const { return FLineFrame; }

private:
    TW3PropertyFrame* FSignFrame = nullptr;
    TW3PropertyFrame* FColorsFrame = nullptr;
    TBorlexBevel* FBV2 = nullptr;
    TBorlexLabel* FLBContur = nullptr;
    TW3PropertyFrame* FLineFrame = nullptr;
};
