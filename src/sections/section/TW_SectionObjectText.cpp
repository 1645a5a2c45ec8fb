/*
 * Creates the two stored properties of a ruler label, its position and its text, without explicit
 * defaults.
 */
#include "sections/section/TW_SectionObjectText.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_SectionObjectText, TW_Borlex)

void TWClass_SectionObjectText::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropObjectPosition);
    InitProperty<TW_PropertyString>(PropObjectText);
}
