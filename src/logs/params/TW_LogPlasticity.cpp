/*
 * Sets up the switches for drawing and for the legend, both on by default, and the line object
 * used with them.
 */
#include "logs/params/TW_LogPlasticity.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_LogPlasticity, TW_Borlex)

namespace TWLogPlasticityDetail {

// "Consistency".
constexpr uint16_t TextClassName = 3155;

} // namespace TWLogPlasticityDetail

void TWClass_LogPlasticity::InitProperties()
{
    TW_Borlex::InitProperties();
    // Without this test, each run of InitProperties would write true, whatever value the property
    // held before.
    if (InitProperty<TW_PropertyByte>(PropDrawPlasticity))
        SetDrawPlasticity(true);
    InitBorlexClass<TWClass_Line>(PropLineType);
    if (InitProperty<TW_PropertyByte>(PropShowInLegend))
        SetShowInLegend(true);
}

QString TWClass_LogPlasticity::GetUserClassName() const
{
    return LocalizedString(TWLogPlasticityDetail::TextClassName);
}

TWClass_Line* TWClass_LogPlasticity::LineType() const
{
    return ChildAs<TWClass_Line>(PropLineType);
}
