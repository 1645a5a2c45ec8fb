/*
 * Creates two line settings as child nodes and returns them by property id.
 */
#include "logs/params/TW_WellGraphicLines.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_WellGraphicLines, TW_Borlex)

void TWClass_WellGraphicLines::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Line>(PropBoreholeLineOptions);
    // Both children have the same class, so only the id tells casing from borehole; a mixed-up id
    // would still compile.
    InitBorlexClass<TWClass_Line>(PropCasingLineOptions);
}

QString TWClass_WellGraphicLines::GetUserClassName() const
{
    return LocalizedString(1164);
}

TWClass_Line* TWClass_WellGraphicLines::BoreholeLineOptions() const
{
    return ChildAs<TWClass_Line>(PropBoreholeLineOptions);
}

TWClass_Line* TWClass_WellGraphicLines::CasingLineOptions() const
{
    return ChildAs<TWClass_Line>(PropCasingLineOptions);
}
