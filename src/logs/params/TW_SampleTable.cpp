/*
 * Binds three line objects to property ids and returns them through typed accessors. An accessor
 * relies on InitProperties having registered its id with the same class.
 */
#include "logs/params/TW_SampleTable.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_SampleTable, TW_Borlex)

void TWClass_SampleTable::InitProperties()
{
    TW_Borlex::InitProperties();
    // All three are of the same line class, so swapping two ids would compile and silently
    // exchange their settings.
    InitBorlexClass<TWClass_Line>(PropBoundaries, 1);
    InitBorlexClass<TWClass_Line>(PropSides, 2);
    InitBorlexClass<TWClass_Line>(PropTicks, 3);
}

QString TWClass_SampleTable::GetUserClassName() const
{
    return LocalizedString(3129);
}

TWClass_Line* TWClass_SampleTable::Boundaries() const
{
    return ChildAs<TWClass_Line>(PropBoundaries);
}

TWClass_Line* TWClass_SampleTable::Sides() const
{
    return ChildAs<TWClass_Line>(PropSides);
}

TWClass_Line* TWClass_SampleTable::Ticks() const
{
    return ChildAs<TWClass_Line>(PropTicks);
}
