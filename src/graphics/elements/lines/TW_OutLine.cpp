/*
 * Owns one line as a typed child and hands it out, under a caption that does not depend on that
 * line.
 */
#include "graphics/elements/lines/TW_OutLine.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"

BORLEX_CLASS_IMPL(TWClass_OutLine, TW_Borlex)

void TWClass_OutLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Line>(PropLine, 1);
}

QString TWClass_OutLine::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_Line* TWClass_OutLine::Line() const
{
    return ChildAs<TWClass_Line>(PropLine);
}
