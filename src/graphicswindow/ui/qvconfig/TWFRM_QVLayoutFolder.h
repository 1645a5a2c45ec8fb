#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexCheckBox;
class TBorlexLabel;
class TWFrame_QVLayoutFolder;

// The page of a folder of the quick-view tree: the four steps from choosing a layout to printing
// it, fitted to the page's width, and for the root folders of lists and for layout folders the
// folder's automatic calculation of its layouts, written to the settings at once.
class TWFRM_QVLayoutFolder : public TW3PropertyFrame
{
public:
    explicit TWFRM_QVLayoutFolder(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LBStep(int index) const { return FLBSteps.at(size_t(index)); }
    TBorlexCheckBox* CBImmediateCalculate() const { return FCBImmediateCalculate; }

private:
    TWFrame_QVLayoutFolder* Folder() const;

    std::array<TBorlexLabel*, 4> FLBSteps{};
    TBorlexCheckBox* FCBImmediateCalculate = nullptr;
};
