#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The frame of the display fields of a sub-query: the list of the fields and the text macros that
// build the display name when the query runs and when an object is updated (they belong to the
// sub-query above; without one they store nothing).
class TWFRM_WQVisuals : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQVisuals(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexMemo* MemoMacro() const { return FMemoMacro; }
    TBorlexMemo* MemoMacroUpdate() const { return FMemoMacroUpdate; }

private:
    void StoreMacros();

    TW3PropertyFrame* FCollectionFrame = nullptr;
    TBorlexMemo* FMemoMacro = nullptr;
    TBorlexMemo* FMemoMacroUpdate = nullptr;
};
