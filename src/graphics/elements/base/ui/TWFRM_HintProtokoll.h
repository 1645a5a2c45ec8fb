#pragma once

#include "gui/TWFRM_HintEigenschaften.h"

class TBorlexButton;
class TBorlexLabel;
class TBorlexMemo;

// The hint of an element's node with the protocol of the element's last calculation below it,
// read-only, and a button that saves the protocol into a text file.
class TWFRM_HintProtokoll : public TWFRM_HintEigenschaften
{
public:
    explicit TWFRM_HintProtokoll(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LBProtocol() const { return FLBProtocol; }
    TBorlexMemo* MemoProtocol() const { return FMemoProtocol; }
    TBorlexButton* BTSave() const { return FBTSave; }

    // The save dialog; on OK the protocol's lines are written to the chosen file as UTF-8, each
    // ending in a line break. Cancelled, nothing is written. The focus goes back to the tree.
    void SaveProtocol();

private:
    TBorlexLabel* FLBProtocol = nullptr;
    TBorlexMemo* FMemoProtocol = nullptr;
    TBorlexButton* FBTSave = nullptr;
};
