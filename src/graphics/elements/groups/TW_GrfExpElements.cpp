/*
 * Bases the collection on TW_Borlex, so items and subgroups share one list.
 */
#include "graphics/elements/groups/TW_GrfExpElements.h"

BORLEX_CLASS_IMPL(TWClass_GrfExpElements, TW_Borlex)

void TWClass_GrfExpElements::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TW_Borlex::StaticClass());
}
