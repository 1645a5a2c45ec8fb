#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexMemo;
class TBorlexSpinEdit;

// The particle-size parameter line of a grain-size report: its text of result macros, built in
// the text-macro editor or typed, and the width of its cell.
class TWFRM_ReportGrainConfigMain : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportGrainConfigMain(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexMemo* MemParams() const { return FMemParams; }
    TBorlexButton* BtnCreate() const { return FBtnCreate; }
    TBorlexSpinEdit* TbxWide() const { return FTbxWide; }

private:
    void btn_CreateClick();

    TBorlexMemo* FMemParams = nullptr;
    TBorlexButton* FBtnCreate = nullptr;
    TBorlexSpinEdit* FTbxWide = nullptr;
};
