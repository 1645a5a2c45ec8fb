/*
 * Ties four child objects, one sample graphic and three lines, to property ids and hands them out
 * through typed accessors. InitProperties binds each id to a class, and the matching accessor asks
 * for the same id with the same class, so both places must change together.
 */
#include "logs/params/TW_SampleGraphicOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_SampleGraphic.h"

BORLEX_CLASS_IMPL(TWClass_SampleGraphicOptions, TW_Borlex)

void TWClass_SampleGraphicOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SampleGraphic>(PropSampleGraphic);
    // The three lines share one class, so only the property id and the number passed here tell
    // them apart.
    InitBorlexClass<TWClass_Line>(PropSymbolLine, 1);
    InitBorlexClass<TWClass_Line>(PropBottomTick, 2);
    InitBorlexClass<TWClass_Line>(PropDepthTick, 3);
}

QString TWClass_SampleGraphicOptions::GetUserClassName() const
{
    return LocalizedString(3128);
}

TWClass_SampleGraphic* TWClass_SampleGraphicOptions::SampleGraphic() const
{
    return ChildAs<TWClass_SampleGraphic>(PropSampleGraphic);
}

TWClass_Line* TWClass_SampleGraphicOptions::SymbolLine() const
{
    return ChildAs<TWClass_Line>(PropSymbolLine);
}

TWClass_Line* TWClass_SampleGraphicOptions::BottomTick() const
{
    return ChildAs<TWClass_Line>(PropBottomTick);
}

TWClass_Line* TWClass_SampleGraphicOptions::DepthTick() const
{
    return ChildAs<TWClass_Line>(PropDepthTick);
}
