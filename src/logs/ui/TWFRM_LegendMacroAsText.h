#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TWClass_LegendMacro;

// The label a serie writes into the legend, typed as a plain text.
class TWFRM_LegendMacroAsText : public TW3PropertyFrame
{
public:
    explicit TWFRM_LegendMacroAsText(QWidget* owner = nullptr);

    void SetupEdits() override;


    TBorlexEdit* EDLegend() const { return FEDLegend; }

private:
    TWClass_LegendMacro* LegendMacro() const;

    TBorlexEdit* FEDLegend = nullptr;
};
