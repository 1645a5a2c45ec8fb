/*
 * Sets up the colour source of a curve with its defaults and checks the stored type byte when it
 * is read.
 */
#include "logs/params/TW_DataSeqCurveLegend.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqCurveLegend, TW_Borlex)

void TWClass_DataSeqCurveLegend::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropUseLegend);
    InitProperty<TW_PropertyString>(PropChartName);
    // Legend entries count from 1, so a new legend points at the first one.
    if (InitProperty<TW_PropertyWord16>(PropChartSerie))
        SetChartSerie(1);
    if (InitProperty<TW_PropertyByte>(PropColorLegendType))
        SetColorLegendType(TColorLegendType::tclt_chart);
    InitProperty<TW_PropertyString>(PropDataSequenceParam);
}

// Falls back to the legend itself when no graphic element encloses it, so the result is never
// null.
TW_Borlex* TWClass_DataSeqCurveLegend::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TColorLegendType TWClass_DataSeqCurveLegend::ColorLegendType() const
{
    // Only 0 and 1 are enumerators: 1 gives tclt_serie, while 2 or 255 gives tclt_chart. The bound
    // holds only as long as tclt_serie is the last enumerator.
    const uint8_t value = GetPVByte(PropColorLegendType);
    return value <= static_cast<uint8_t>(TColorLegendType::tclt_serie) ? static_cast<TColorLegendType>(value)
                                                                       : TColorLegendType::tclt_chart;
}
