#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <utility>
#include <vector>

// A depth element of the graphics tests, standing for a borehole log: its pictures are the depth
// intervals the test gives (metres), each placed without texts unless TextHeight (device units)
// makes every picture's text block that tall.
class TTestDepthElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestDepthElement)

    void InitProperties() override;

    std::vector<std::pair<double, double>> Pictures;
    int32_t TextHeight = 0;
    int32_t PlacedCount = 0;

    bool HasPict() const override { return !Pictures.empty(); }
    int32_t PictCount() const override { return int32_t(Pictures.size()); }
    double PictHG(int32_t nr) const override;
    double PictLG(int32_t nr) const override;
    double GetMaxTiefe() const override { return Pictures.empty() ? 0 : Pictures.back().second; }
    // The total depth and the thickest picture.
    void GetSumAndMae(double& sumM, double& maecht) const override;
    bool CalculatePlace(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t pictNr, double pictHigh,
                        QString& theText) override;
};
