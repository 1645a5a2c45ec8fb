#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;

// An object method of a query layer: the command a click on one of its objects starts.
class TWFRM_VEZO_ObjectMethod : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_ObjectMethod(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CBMethod() const { return FMethod; }

private:
    TBorlexCBDropDownList* FMethod = nullptr;
};
