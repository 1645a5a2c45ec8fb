#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

class TBorlexLabel;

// The look of a cross section's horizontal scale bar: its divisions, plain or as rectangles (with
// their height), the labels above or below, the tick length, and the unit taken from the
// section's coordinate system or typed.
class TWFRM_SectionHorScaleGraphic : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_SectionHorScaleGraphic(QWidget* owner = nullptr);

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void SetupPage() override;
    void AfterStore(const TLayerPageControl& row) override;

private:
    TBorlexLabel* FLBAuto = nullptr;
};
