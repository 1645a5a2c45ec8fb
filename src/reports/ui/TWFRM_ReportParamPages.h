#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexSpinEdit;

// The measurement parameter of a calculated report's row, typed as "long name   [macro name]" or
// picked with the button; the name in the last brackets is stored.
class TWFRM_ReportParamName : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportParamName(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* EDParam() const { return FEDParam; }

protected:
    // The caption shown for the stored parameter.
    virtual QString ShownParameter() const = 0;
    // The tree caption that follows a new parameter.
    virtual void RefreshCaption() { RefreshClassName(); }

private:
    void StoreParameter();
    void ChooseParameter();

    TBorlexButtonEdit* FEDParam = nullptr;
};

// A statistic's parameter with the detection-limit factor.
class TWFRM_ReportStatParam : public TWFRM_ReportParamName
{
public:
    explicit TWFRM_ReportStatParam(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* CheckUseDetectionLimitFactor() const { return FCheckUseFactor; }
    TBorlexSpinEdit* EditDetectionLimitFactor() const { return FEditFactor; }

protected:
    QString ShownParameter() const override;

private:
    TBorlexCheckBox* FCheckUseFactor = nullptr;
    TBorlexLabel* FLBFactor = nullptr;
    TBorlexSpinEdit* FEditFactor = nullptr;
};

// The parameter of a laboratory report's parameter line.
class TWFRM_ReportLaborLineParam : public TWFRM_ReportParamName
{
public:
    explicit TWFRM_ReportLaborLineParam(QWidget* owner = nullptr);

protected:
    QString ShownParameter() const override;
    // The line shows its parameter.
    void RefreshCaption() override;
};
