#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class TBorlexSpinEdit;
class QListWidget;
class TBorlexButton;
class TWClass_DataseqCalculation;

// The choice of a data-sequence calculation of the configuration, or of the recalculation of the
// ROST base line with a new value.
class TDlgDSCalc : public TBorlexDlgForm
{
public:
    TDlgDSCalc(bool allowBaseLine, QWidget* parent = nullptr);

    QListWidget* TemplateList = nullptr;
    TBorlexButton* ButtonExecute = nullptr;
    TBorlexSpinEdit* BaseLineEdit = nullptr;
    TBorlexButton* ButtonBaseLine = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

    // 0 cancelled, 1 a calculation, 2 the base line.
    int32_t Operation() const { return FOperation; }
    TWClass_DataseqCalculation* Calculation() const;
    int32_t GetHelpID() const override { return 4059; }

private:
    int32_t FOperation = 0;
};

// The list shows the data-sequence calculations of the configuration, each with its picture.
void FillDataseqCalculationList(QListWidget& list);
// The configuration's calculation of the list's selected line; none while no line is selected.
TWClass_DataseqCalculation* SelectedDataseqCalculation(const QListWidget& list);

// 0 when cancelled; 1 with the chosen calculation; 2 with the base line's new value.
int32_t ExecuteDSCalcDialog(TWClass_DataseqCalculation*& calculation, bool allowBaseLine, double& baseLine,
                            QWidget* parent = nullptr);
