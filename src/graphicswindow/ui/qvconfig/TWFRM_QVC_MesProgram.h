#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

class TWClass_MeasurementDataType;
class TWClass_QVC_MesProgram;

// The quick setting of a table report's measurement programme: the data type (where the report
// lets it be chosen) and one of its programmes, or all parameters (change 203). A new data type
// starts with all parameters.
class TWFRM_QVC_MesProgram : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_QVC_MesProgram(QWidget* owner = nullptr);

    // "<All parameters>": the first entry of the programmes, stored as an empty programme.
    const QString AllParamsPlaceHolder;

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void SetupPage() override;
    void SetupHelpPage() override;

private:
    TWClass_QVC_MesProgram* Setting() const;
    TWClass_MeasurementDataType* DataType() const;
    void FillPrograms();
};
