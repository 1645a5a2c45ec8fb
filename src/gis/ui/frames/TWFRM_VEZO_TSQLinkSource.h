#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;

// The link source of a topology operation: the result of another operation it works on.
class TWFRM_VEZO_TSQLinkSource : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_TSQLinkSource(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBSource() const { return FSource; }

private:
    TBorlexCBDropDownList* FSource = nullptr;
};
