#pragma once

#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisRangeBase.h"

class TBorlexEdit;
class TWClass_QVC_AxisParamBase;

// The quick setting of a chart axis's parameter: its formula (edited in the macro editor, never
// typed into the field), the user's own range with its decimals, and the axis title.
class TWFRM_QVC_AxisParamBase : public TWFRM_QVC_AxisRangeBase
{
public:
    explicit TWFRM_QVC_AxisParamBase(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The sample formula "$WST:WSTABS$".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EdtFormula() const { return FEdtFormula; }
    TBorlexButton* BTFormula() const { return FBTFormula; }
    TBorlexEdit* TbxAxisLabel() const { return FTbxAxisLabel; }
    // Opens the macro editor on the formula; afterwards the property tree has the focus.
    bool EditFormula();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool UserRange() const override;
    void SetUserRange(bool value) override;
    double UserVon() const override;
    double UserBis() const override;
    void SetUserRangeValues(double from, double to) override;
    uint8_t Decimals() const override;
    void SetDecimals(uint8_t value) override;
    QString CaptionLine() const override;

private:
    TWClass_QVC_AxisParamBase* Param() const;

    TBorlexLabel* FLBFormula = nullptr;
    TBorlexEdit* FEdtFormula = nullptr;
    TBorlexButton* FBTFormula = nullptr;
    TBorlexLabel* FLblAxisLabel = nullptr;
    TBorlexEdit* FTbxAxisLabel = nullptr;
    bool FInFormulaEditor = false;
};
