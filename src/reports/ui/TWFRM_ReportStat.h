#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QButtonGroup;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexImage;
class TBorlexLabel;
class TBorlexRadioButton;
class TWClass_ReportStat;

// Where a statistic's parameters come from, its time classification and how measurement points
// are combined.
class TWFRM_ReportStat : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportStat(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexButtonEdit* EditDatType() const { return FEditDatType; }
    TBorlexComboBox* CbxMessprogramm() const { return FCbxMessprogramm; }
    TBorlexRadioButton* RB6() const { return FRB6; }
    TBorlexRadioButton* RB7Auto() const { return FRB7Auto; }
    TBorlexRadioButton* TimePeriodButton(int period) const { return FTimePeriods[size_t(period)]; }
    TBorlexRadioButton* RB4() const { return FRB4; }
    TBorlexRadioButton* RB5() const { return FRB5; }
    TBorlexCheckBox* CB1() const { return FCB1; }

private:
    TWClass_ReportStat* Stat() const;
    void ChooseDataType();
    // From the field only when the user typed into it.
    void StoreDataType(bool typed);
    void FillProgrammes();
    void UpdateEnabling();
    // The statistic's element lies inside a multi-object frame.
    bool InMultiObjectFrame() const;

    TBorlexImage* FLegend = nullptr;
    TBorlexButtonEdit* FEditDatType = nullptr;
    TBorlexComboBox* FCbxMessprogramm = nullptr;
    TBorlexRadioButton* FRB6 = nullptr;
    TBorlexRadioButton* FRB7Auto = nullptr;
    // RB1, RB2, RB3 and rbt_MonthYear, in the order of the stored periods.
    std::array<TBorlexRadioButton*, 4> FTimePeriods{};
    QButtonGroup* FTimePeriodGroup = nullptr;
    TBorlexRadioButton* FRB4 = nullptr;
    TBorlexRadioButton* FRB5 = nullptr;
    TBorlexCheckBox* FCB1 = nullptr;
    TBorlexLabel* FLB1 = nullptr;
};

// What a statistic shows where values are missing, and whether missing periods are added.
class TWFRM_ReportStatBlankDataOption : public TW3PropertyFrame
{
public:
    explicit TWFRM_ReportStatBlankDataOption(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexRadioButton* DisplayButton(int index) const { return FDisplay[size_t(index)]; }
    TBorlexCheckBox* CB1() const { return FCB1; }

private:
    void UpdateEnabling();

    std::array<TBorlexRadioButton*, 3> FDisplay{};
    QButtonGroup* FDisplayGroup = nullptr;
    TBorlexCheckBox* FCB1 = nullptr;
};
