#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexLabel;
class TWClass_FavouredLayout;

// A favoured layout: its layout or layout-list file (the program-data folder kept as its macro),
// inside a list the layout or report by name, and whether it opens first. The name row is open
// only for a layout list.
class TWFRM_FavouredLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_FavouredLayout(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The file field shows "Borehole log.wlo".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The file choice, as the file button opens it.
    void ChooseFile();
    // The layout or report of the list, as the name button opens the editor on it.
    void ChooseName();

    TBorlexButtonEdit* EDFile() const { return FEDFile; }
    TBorlexButtonEdit* EDName() const { return FEDName; }
    TBorlexLabel* LBName() const { return FLBName; }
    TBorlexCheckBox* CBStart() const { return FCBStart; }

private:
    TWClass_FavouredLayout* Favoured() const;
    void EnableNameRow();

    TBorlexLabel* FLBFile = nullptr;
    TBorlexButtonEdit* FEDFile = nullptr;
    TBorlexLabel* FLBName = nullptr;
    TBorlexButtonEdit* FEDName = nullptr;
    TBorlexCheckBox* FCBStart = nullptr;
};
