#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <memory>

class TWClass_LegendItems;

// A child element of the legend tests that keeps a legend item list of its own, as the layer
// columns and curves do.
class TTestLegendChild : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestLegendChild)

    TTestLegendChild();
    ~TTestLegendChild() override;

    TWClass_LegendItems& Items();
    TWClass_LegendItems* LEGEND_GetItems() override;

private:
    std::unique_ptr<TWClass_LegendItems> FItems;
};
