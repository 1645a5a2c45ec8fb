/*
 * Wraps the font of a scale bar's label as a child object and sets the help number after the base
 * class has completed, so that this value is the one that stays.
 */
#include "gis/layout/TW_ScaleBarText.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ScaleBarText, TW_Borlex)

void TWClass_ScaleBarText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Font>(PropFont);
}

void TWClass_ScaleBarText::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10573;
}

QString TWClass_ScaleBarText::GetUserClassName() const
{
    return LocalizedString(1118);
}

TWClass_Font* TWClass_ScaleBarText::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}
