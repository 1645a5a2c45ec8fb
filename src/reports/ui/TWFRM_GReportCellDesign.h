#pragma once

#include "gui/TW3PropertyFrame.h"
#include "reports/ui/ReportFrameControls.h"

#include <array>

class QButtonGroup;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexMemo;
class TBorlexRadioButton;
class TWClass_GReportCellDesign;

// One conditional design of a report column: its name, the kind of its condition, the condition
// (through the macro editor) and the value type the cell content is compared as.
class TWFRM_GReportCellDesign : public TW3PropertyFrame
{
public:
    explicit TWFRM_GReportCellDesign(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexRadioButton* ConditionKind(int index) const { return FKinds[size_t(index)]; }
    TBorlexMemo* ConditionMemo() const { return FConditionMemo; }
    TBorlexGroupBox* GBContentType() const { return FGBContentType; }
    TBorlexRadioButton* ContentType(int index) const { return FContentType[size_t(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_GReportCellDesign* Design() const;
    void EditCondition();
    void UpdateEnabling();

    TBorlexEdit* FEDName = nullptr;
    std::array<TBorlexRadioButton*, 3> FKinds{};
    QButtonGroup* FKindGroup = nullptr;
    TBorlexMemo* FConditionMemo = nullptr;
    TBorlexGroupBox* FGBContentType = nullptr;
    TCellFormatButtons FContentType{};
    QButtonGroup* FContentTypeGroup = nullptr;
    bool FInEditor = false;
};
