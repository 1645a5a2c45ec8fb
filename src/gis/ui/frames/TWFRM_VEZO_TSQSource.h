#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TWClass_VEZO_TSQSource;

// The page of a source of a topology operation: where it takes its objects from, a layer or the
// results of another operation.
class TWFRM_VEZO_TSQSource : public TW3PropertyFrame
{
public:
    explicit TWFRM_VEZO_TSQSource(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBSourceType() const { return FCBSourceType; }

private:
    TWClass_VEZO_TSQSource* Source() const;

    TBorlexCBDropDownList* FCBSourceType = nullptr;
};
