#pragma once

#include "gui/TW3PropertyFrame.h"

#include <vector>

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexSpinEdit;

// The settings of a report's hydrometer sheet: the decimals, the basic cell width (shown in whole
// units, stored in tenths), whether a header is drawn and its eight captions.
class TWFRM_ReportGrainConfigA : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportGrainConfigA(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDDecimals() const { return FEDDecimals; }
    TBorlexSpinEdit* EDBasicWide() const { return FEDBasicWide; }
    TBorlexCheckBox* CbxDrawHeader() const { return FCbxDrawHeader; }
    TBorlexEdit* TbxRow(int row) const { return FRows.at(size_t(row - 1)); }

private:
    TBorlexSpinEdit* FEDDecimals = nullptr;
    TBorlexSpinEdit* FEDBasicWide = nullptr;
    TBorlexCheckBox* FCbxDrawHeader = nullptr;
    std::vector<TBorlexEdit*> FRows;
};

// The settings of a report's sieve or presieve sheet: the basic cell width, whether a header is
// drawn and its five captions.
class TWFRM_ReportGrainConfigF : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportGrainConfigF(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDBasicWide() const { return FEDBasicWide; }
    TBorlexCheckBox* CbxDrawHeader() const { return FCbxDrawHeader; }
    TBorlexEdit* TbxRow(int row) const { return FRows.at(size_t(row - 1)); }

private:
    TBorlexSpinEdit* FEDBasicWide = nullptr;
    TBorlexCheckBox* FCbxDrawHeader = nullptr;
    std::vector<TBorlexEdit*> FRows;
};
