/*
 * Registers a matrix entry with a name and a comment, under the same help topic as the list that
 * holds it.
 */
#include "measurements/model/TW_MesValueMatrix.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MesValueMatrix, TW_Borlex)

void TWClass_MesValueMatrix::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropComment);
}

void TWClass_MesValueMatrix::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8112;
}
