/*
 * Creates one string property for each identifier from 1 to 9, so those identifiers must stay
 * without gaps.
 */
#include "foundation/config/TW_SolutionResources.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SolutionResources, TW_Borlex)

void TWClass_SolutionResources::InitProperties()
{
    TW_Borlex::InitProperties();
    for (uint8_t ident = BorlexCaptionIdent; ident <= SolutionVersionIdent; ++ident)
        InitProperty<TW_PropertyString>(ident);
}
