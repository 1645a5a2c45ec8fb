#pragma once

#include "gui/TW3PropertyFrame.h"
#include "reports/ui/ReportFrameControls.h"

#include <array>

class QButtonGroup;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexMemo;
class TBorlexPanel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_ReportColParams;
class TWFRM_BasicRTF;

// Width, visibility, duplicate and empty-column removal, alignment, name and value type of one
// report column.
class TWFRM_ReportColParams : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportColParams(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDWidth() const { return FEDWidth; }
    TBorlexCheckBox* CBVisible() const { return FCBVisible; }
    TBorlexCheckBox* CBRemoveDuplicates() const { return FCBRemoveDuplicates; }
    TBorlexCheckBox* CBRemoveLines() const { return FCBRemoveLines; }
    TBorlexCheckBox* CBRemoveEmpty() const { return FCBRemoveEmpty; }
    TBorlexEdit* EDEmptyContent() const { return FEDEmptyContent; }
    TBorlexEdit* EDName() const { return FEDName; }

private:
    TWClass_ReportColParams* Params() const;
    void UpdateEnabling();

    TBorlexSpinEdit* FEDWidth = nullptr;
    TBorlexCheckBox* FCBVisible = nullptr;
    TBorlexCheckBox* FCBRemoveDuplicates = nullptr;
    TBorlexCheckBox* FCBRemoveLines = nullptr;
    std::array<TBorlexRadioButton*, 3> FHorizontal{};
    std::array<TBorlexRadioButton*, 3> FVertical{};
    QButtonGroup* FHorizontalGroup = nullptr;
    QButtonGroup* FVerticalGroup = nullptr;
    TBorlexEdit* FEDName = nullptr;
    TCellFormatButtons FContentType{};
    QButtonGroup* FContentTypeGroup = nullptr;
    TBorlexCheckBox* FCBUseInFooter = nullptr;
    TBorlexCheckBox* FCBRemoveEmpty = nullptr;
    TBorlexEdit* FEDEmptyContent = nullptr;
};

// The heading of a report column, plain or formatted; edited through its tree node, bound to the
// column parameters above it.
class TWFRM_ReportColHeaderText : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportColHeaderText(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexRadioButton* RBSimple() const { return FRBSimple; }
    TBorlexRadioButton* RBFormatted() const { return FRBFormatted; }
    TBorlexMemo* TitleMemo() const { return FTitleMemo; }

private:
    void ShowKind(bool formatted);

    TWClass_ReportColParams* FParams = nullptr;
    TBorlexRadioButton* FRBSimple = nullptr;
    TBorlexRadioButton* FRBFormatted = nullptr;
    TBorlexPanel* FPNSimple = nullptr;
    TBorlexPanel* FPNFormatted = nullptr;
    TBorlexMemo* FTitleMemo = nullptr;
    TWFRM_BasicRTF* FRTFFrame = nullptr;
};

// The legend label of a report column.
class TWFRM_ReportColLegendText : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportColLegendText(QWidget* owner = nullptr);

    TBorlexCheckBox* CBShowAlways() const { return FCBShowAlways; }
    TBorlexEdit* EDLegend() const { return FEDLegend; }

private:
    TBorlexCheckBox* FCBShowAlways = nullptr;
    TBorlexEdit* FEDLegend = nullptr;
};

// A report's change code for a changed column width: 203 when it has summary lines (they follow
// the columns' widths), else 202.
uint16_t ReportWidthChangeCode(const TW_Borlex* object);
