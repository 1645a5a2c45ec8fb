#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The frame of the FROM text of a template. It may be typed over several lines; it is stored as
// one line.
class TWFRM_WQTemplateJoin : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQTemplateJoin(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* EDFrom() const { return FEDFrom; }

private:
    TBorlexMemo* FEDFrom = nullptr;
};
