#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexMemo;
class TBorlexSpinEdit;

// The frame of a measuring method of the measured-value extensions: name, number, the German,
// European and ISO standards and a remark. The number is a whole number: anything else is refused
// at the field when it is left, and the stored number stays. The method is checked when the frame
// is left.
class TWFRM_MesvalMethod : public TW3PropertyFrame
{
public:
    explicit TWFRM_MesvalMethod(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* MethodName() const { return FMethodName; }
    TBorlexSpinEdit* MethodNumber() const { return FMethodNumber; }
    TBorlexEdit* MethodDIN() const { return FMethodDIN; }
    TBorlexEdit* MethodEU() const { return FMethodEU; }
    TBorlexEdit* MethodISO() const { return FMethodISO; }
    TBorlexMemo* CommentMemo() const { return FComment; }

private:
    TBorlexEdit* FMethodName = nullptr;
    TBorlexSpinEdit* FMethodNumber = nullptr;
    TBorlexEdit* FMethodDIN = nullptr;
    TBorlexEdit* FMethodEU = nullptr;
    TBorlexEdit* FMethodISO = nullptr;
    TBorlexMemo* FComment = nullptr;
};
