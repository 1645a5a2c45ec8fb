#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The settings of WKT coordinates: the macro that gives the geometry.
class TWFRM_XML_TransformItem_WKTCoords : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_WKTCoords(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexMemo* Memo1() const { return FMemo1; }

private:
    TBorlexMemo* FMemo1 = nullptr;
};
