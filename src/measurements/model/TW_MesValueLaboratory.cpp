/*
 * Registers a laboratory entry that holds a name and a comment as string properties and has its
 * own help topic.
 */
#include "measurements/model/TW_MesValueLaboratory.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MesValueLaboratory, TW_Borlex)

void TWClass_MesValueLaboratory::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropComment);
}

void TWClass_MesValueLaboratory::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8116;
}
