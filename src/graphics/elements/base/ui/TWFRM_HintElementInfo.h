#pragma once

#include "gui/TWFRM_HintEigenschaften.h"

class TBorlexMemo;

// The hint of an element's node with the element's own diagnosis below it: what keeps it from
// being drawn as it should and what to do, or that it is drawn correctly.
class TWFRM_HintElementInfo : public TWFRM_HintEigenschaften
{
public:
    explicit TWFRM_HintElementInfo(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The element drawn correctly.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexLabel* LBProblem() const { return FLBProblem; }
    TBorlexMemo* MemoProblem() const { return FMemoProblem; }
    TBorlexLabel* LBSolution() const { return FLBSolution; }
    TBorlexMemo* MemoSolution() const { return FMemoSolution; }

private:
    void Show(uint16_t problem, const QString& problemText, uint16_t solution, const QString& solutionText);

    TBorlexLabel* FLBProblem = nullptr;
    TBorlexMemo* FMemoProblem = nullptr;
    TBorlexLabel* FLBSolution = nullptr;
    TBorlexMemo* FMemoSolution = nullptr;
};
