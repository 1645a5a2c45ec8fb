#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDown;

// The layer a map element's portal link options belong to, chosen among the layers the map element
// drew last.
class TWFRM_VEZO_MapObjectLink : public TW3PropertyFrame
{
public:
    static constexpr uint16_t ChangeLayer = 201;

    explicit TWFRM_VEZO_MapObjectLink(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDown* CBLayer() const { return FLayer; }

private:
    TBorlexCBDropDown* FLayer = nullptr;
};
