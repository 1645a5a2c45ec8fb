/*
 * Stores a drawing switch and a font for one kind of chart label, and tells the font editor which
 * alignment groups to show. Both Show methods ask one helper for the type of the enclosing chart
 * and compare it with the types they support.
 */
#include "graphics/elements/text/TW_TextDrawOption.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/text/TWO_ChartTypeSource.h"

BORLEX_CLASS_IMPL(TWClass_TextDrawOption, TW_Borlex)

namespace TW_TextDrawOptionDetail {

constexpr uint16_t ClassWDChartParams = 310;

// The type of the chart above an axis-label option; wdtUnknown for other options or without one.
TCTO_DiagrammTyp AxisLabelChartType(const TWClass_TextDrawOption& option)
{
    // Any other option ends here with wdtUnknown, which makes both Show methods answer false.
    if (option.SortID != 1)
        return wdtUnknown;
    // Searches the parents by class number, so the option need not be a direct child of the chart
    // parameters.
    const TW_Borlex* chart = option.GetParentClass(ClassWDChartParams);
    return chart ? TWO_ChartTypeSource::Current().GetChartType(*chart) : wdtUnknown;
}

} // namespace TW_TextDrawOptionDetail

void TWClass_TextDrawOption::InitProperties()
{
    TW_Borlex::InitProperties();
    // The switch is turned on only when InitProperty reports true; otherwise its value is left
    // alone.
    if (InitProperty<TW_PropertyByte>(PropDoDraw))
        SetDoDraw(true);
    InitBorlexClass<TWClass_Font>(PropFont);
}

QString TWClass_TextDrawOption::GetUserClassName() const
{
    return LocalizedString(Ident() == 1 ? 3313 : 3314);
}

TWClass_Font* TWClass_TextDrawOption::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

bool TWClass_TextDrawOption::ShowVertAlignFrame() const
{
    switch (TW_TextDrawOptionDetail::AxisLabelChartType(*this)) {
    case wdtXY:
    case wdtTimeLine:
    case wdtGrain:
    case wdtSchoeller:
        return true;
    default:
        return false;
    }
}

bool TWClass_TextDrawOption::ShowHorAlignOpaqueFrame() const
{
    return TW_TextDrawOptionDetail::AxisLabelChartType(*this) == wdtCircle;
}
