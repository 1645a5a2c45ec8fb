#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TWClass_LegendMacro;

// The label a serie writes into the legend: a text macro, changed only in the macro editor.
class TWFRM_LegendMacro : public TW3PropertyFrame
{
public:
    explicit TWFRM_LegendMacro(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The macro editor on the label, as entering the field or its button opens it.
    void EditLegendMacro();

    TBorlexButtonEdit* EDLegend() const { return FEDLegend; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_LegendMacro* LegendMacro() const;

    TBorlexButtonEdit* FEDLegend = nullptr;
    bool FInEditor = false;
};
