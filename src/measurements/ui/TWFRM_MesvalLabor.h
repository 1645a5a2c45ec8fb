#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;

// The frame of a laboratory of the measured-value extensions: its name and a remark.
class TWFRM_MesvalLabor : public TW3PropertyFrame
{
public:
    explicit TWFRM_MesvalLabor(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* NameEdit() const { return FName; }
    TBorlexMemo* CommentMemo() const { return FComment; }

private:
    TBorlexLabel* FLB1 = nullptr;
    TBorlexEdit* FName = nullptr;
    TBorlexLabel* FLB2 = nullptr;
    TBorlexMemo* FComment = nullptr;
};
