#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButton;
class TBorlexCBDropDownList;

// The settings of the layer-query kind: the field its conditions are tested on, chosen from the
// fields the enclosing item may read.
class TWFRM_XML_TransformItem_SLQ : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_SLQ(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCBDropDownList* CBSourceField() const { return FCBSourceField; }

private:
    void FieldChosen();

    TBorlexCBDropDownList* FCBSourceField = nullptr;
    TBorlexButton* FButton1 = nullptr;
};
