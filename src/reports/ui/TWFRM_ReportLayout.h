#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexCheckBox;
class TBorlexSpinEdit;

// The presentation options of a table report: continuation of single-page reports and the
// padding inside the cells, in millimetres.
class TWFRM_ReportLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportLayout(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBSinglePage() const { return FCBSinglePage; }
    // Top, bottom, right, left.
    TBorlexSpinEdit* EDPadding(int side) const { return FEDPadding[size_t(side)]; }

private:
    TBorlexCheckBox* FCBSinglePage = nullptr;
    std::array<TBorlexSpinEdit*, 4> FEDPadding{};
};

// The column headings of a table report: whether they are drawn, repeated on each page and
// drawn for a report without lines.
class TWFRM_GReportHeader : public TW3PropertyFrame
{
public:
    explicit TWFRM_GReportHeader(QWidget* owner = nullptr);

    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexCheckBox* CBDraw() const { return FCBDraw; }
    TBorlexCheckBox* CBRepeat() const { return FCBRepeat; }
    TBorlexCheckBox* CBWithoutData() const { return FCBWithoutData; }

private:
    TBorlexCheckBox* FCBDraw = nullptr;
    TBorlexCheckBox* FCBRepeat = nullptr;
    TBorlexCheckBox* FCBWithoutData = nullptr;
};
