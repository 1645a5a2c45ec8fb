#pragma once

#include "gui/TBorlexDlgForm.h"

#include <cstdint>

class TBorlexButton;
class TBorlexLabel;
class TWClass_MeasurementDataType;

// The question before the data model of a data type changes: 6293 small to large, 6292 large to
// small, 7982 a new data type too wide for the small model. "Proceed" answers yes; Cancel is the
// default.
class TFrmDatMakAsk : public TBorlexDlgForm
{
public:
    TFrmDatMakAsk(uint16_t mode, const TWClass_MeasurementDataType& dataType, QWidget* parent = nullptr);

    TBorlexLabel* LabText() const { return FLabText; }
    TBorlexLabel* LabDatTyp() const { return FLabDatTyp; }
    TBorlexLabel* LabAsk() const { return FLabAsk; }
    TBorlexButton* BtnOk() const { return FBtnOk; }
    TBorlexButton* BtnCancel() const { return FBtnCancel; }

    // Shows the question modally; true when the user chose to proceed.
    static bool Execute(uint16_t mode, const TWClass_MeasurementDataType& dataType);

private:
    TBorlexLabel* FLabText = nullptr;
    TBorlexLabel* FLabDatTyp = nullptr;
    TBorlexLabel* FLabAsk = nullptr;
    TBorlexButton* FBtnOk = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
