/*
 * Creates the list of hidden commands as the child with identifier 1 and hands it out under its
 * own type.
 */
#include "foundation/config/TW_SolutionMethods.h"

#include "foundation/model/TW_IDList.h"

BORLEX_CLASS_IMPL(TWClass_SolutionMethods, TW_Borlex)

void TWClass_SolutionMethods::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_IDList>(HiddenMethodsIdent);
}

TWClass_IDList* TWClass_SolutionMethods::HiddenMethods() const
{
    return ChildAs<TWClass_IDList>(HiddenMethodsIdent);
}
