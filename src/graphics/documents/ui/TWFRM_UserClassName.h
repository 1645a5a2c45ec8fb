#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;

// The name of an object that has nothing else to edit here (named signs and symbols).
class TWFRM_UserClassName : public TW3PropertyFrame
{
public:
    explicit TWFRM_UserClassName(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    static constexpr int MaxNameLength = 255;

    TBorlexEdit* EDName() const { return FEDName; }

private:
    TBorlexEdit* FEDName = nullptr;
};

// Shown instead of a document's pages when the document cannot be edited.
class TWFRM_HintGraphicReadOnly : public TW3PropertyFrame
{
public:
    explicit TWFRM_HintGraphicReadOnly(QWidget* owner = nullptr);

    TBorlexLabel* LBHint() const { return FLBHint; }

private:
    TBorlexLabel* FLBHint = nullptr;
};
