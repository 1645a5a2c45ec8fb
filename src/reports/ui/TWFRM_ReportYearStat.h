#pragma once

#include "gui/TBorlexDlgForm.h"
#include "gui/TW3PropertyFrame.h"

class QButtonGroup;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexDateEdit;
class TBorlexEdit;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexRadioButton;
class TBorlexSpinEdit;
class TWClass_ReportYearStat;

// The start and end of a user-defined time period. OK refuses a start that is not before the end
// and keeps the dialog open.
class TFRMDLG_DateRange : public TBorlexDlgForm
{
public:
    TFRMDLG_DateRange(double start, double end, QWidget* parent = nullptr);

    TBorlexDateEdit* DateEditVon() const { return FDateEditVon; }
    TBorlexDateEdit* DateEditBis() const { return FDateEditBis; }
    TBorlexButton* BtOK() const { return FBtOK; }
    TBorlexButton* BtCancel() const { return FBtCancel; }

    void accept() override;

private:
    TBorlexDateEdit* FDateEditVon = nullptr;
    TBorlexDateEdit* FDateEditBis = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
};

// Shows the dialog with its top-left corner at the screen position, focused on the "to" date when
// focusField is 1; true with both dates updated when the user confirms.
bool ShowDateRangeDialog(double& start, double& end, int focusField, const QPoint& screenPoint);

// The formula, time period, starting month and year label of a year statistic.
class TWFRM_ReportYearStat : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportYearStat(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* EDFormula() const { return FEDFormula; }
    TBorlexRadioButton* RBRangeAuto() const { return FRBRangeAuto; }
    TBorlexRadioButton* RBRangeUser() const { return FRBRangeUser; }
    TBorlexEdit* EDVon() const { return FEDVon; }
    TBorlexEdit* EDBis() const { return FEDBis; }
    TBorlexSpinEdit* EDStart() const { return FEDStart; }
    TBorlexRadioButton* RBStartMonth() const { return FRBStartMonth; }
    TBorlexRadioButton* RBStartJan() const { return FRBStartJan; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_ReportYearStat* YearStat() const;
    void EditFormula();
    void EditRange(int focusField);
    void ShowRange();
    void UpdateEnabling();

    TBorlexButtonEdit* FEDFormula = nullptr;
    TBorlexGroupBox* FGBRange = nullptr;
    TBorlexRadioButton* FRBRangeAuto = nullptr;
    TBorlexRadioButton* FRBRangeUser = nullptr;
    TBorlexLabel* FLBVon = nullptr;
    TBorlexLabel* FLBBis = nullptr;
    TBorlexEdit* FEDVon = nullptr;
    TBorlexEdit* FEDBis = nullptr;
    TBorlexSpinEdit* FEDStart = nullptr;
    TBorlexLabel* FLBYearCapt = nullptr;
    TBorlexRadioButton* FRBStartMonth = nullptr;
    TBorlexRadioButton* FRBStartJan = nullptr;
    bool FInEditor = false;
};

// Decimals, minimum and maximum texts and order, half-year texts and cell width of the year
// statistics' table.
class TWFRM_ReportYearStatConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportYearStatConfig(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexSpinEdit* EDDecimals() const { return FEDDecimals; }
    TBorlexEdit* EDMinCaption() const { return FEDMinCaption; }
    TBorlexEdit* EDMaxCaption() const { return FEDMaxCaption; }
    TBorlexRadioButton* RBMinMax() const { return FRBMinMax; }
    TBorlexRadioButton* RBMaxMin() const { return FRBMaxMin; }
    TBorlexEdit* EDH1() const { return FEDH1; }
    TBorlexEdit* EDH2() const { return FEDH2; }
    TBorlexSpinEdit* EDBasicWide() const { return FEDBasicWide; }

private:
    TBorlexSpinEdit* FEDDecimals = nullptr;
    TBorlexEdit* FEDMinCaption = nullptr;
    TBorlexEdit* FEDMaxCaption = nullptr;
    TBorlexRadioButton* FRBMinMax = nullptr;
    TBorlexRadioButton* FRBMaxMin = nullptr;
    TBorlexEdit* FEDH1 = nullptr;
    TBorlexEdit* FEDH2 = nullptr;
    TBorlexSpinEdit* FEDBasicWide = nullptr;
};
