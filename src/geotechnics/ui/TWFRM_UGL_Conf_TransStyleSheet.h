#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The page of one translation style sheet: its XSL text, stored as typed.
class TWFRM_UGL_Conf_TransStyleSheet : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Conf_TransStyleSheet(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexMemo* MemoXSL() const { return FMemoXSL; }

private:
    TBorlexMemo* FMemoXSL = nullptr;
};
