/*
 * Groups the five kinds of operation a layer query can carry out, each a child object held under
 * its own property id. Setup creates all of them before it assigns help ids, and the typed
 * accessors then hand them out. No evaluation happens here; the class just gives access to its
 * children.
 */
#include "queries/layerqueries/TW_SVQ_Execute.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Execute, TW_Borlex)

void TWClass_SVQ_Execute::InitProperties()
{
    TW_Borlex::InitProperties();
    // Property id and class form a pair that the matching accessor relies on. A new operation
    // needs its enum value, a creation call here and an accessor using the same two.
    InitBorlexClass<TWClass_SVQ_Classifications>(PropClassifications, 1);
    InitBorlexClass<TWClass_SVQ_Generalisations>(PropGeneralisations, 2);
    InitBorlexClass<TWClass_SVQ_ProfileTypes>(PropProfileTypes, 3);
    InitBorlexClass<TWClass_SVQ_Calculations>(PropCalculations, 4);
    InitBorlexClass<TWClass_SVQ_Geothermics>(PropGeothermics, 5);
    SetHelpClassID(6565);
    // These calls dereference the accessors' results without a null test, so each child must have
    // been created before its help id is set.
    Classifications()->SetHelpClassID(6569);
    Generalisations()->SetHelpClassID(6661);
    ProfileTypes()->SetHelpClassID(6669);
    Calculations()->SetHelpClassID(6691);
    Geothermics()->SetHelpClassID(6677);
}

QString TWClass_SVQ_Execute::GetUserClassName() const
{
    return LocalizedString(4468);
}

TWClass_SVQ_Classifications* TWClass_SVQ_Execute::Classifications() const
{
    return ChildAs<TWClass_SVQ_Classifications>(PropClassifications);
}

TWClass_SVQ_Generalisations* TWClass_SVQ_Execute::Generalisations() const
{
    return ChildAs<TWClass_SVQ_Generalisations>(PropGeneralisations);
}

TWClass_SVQ_ProfileTypes* TWClass_SVQ_Execute::ProfileTypes() const
{
    return ChildAs<TWClass_SVQ_ProfileTypes>(PropProfileTypes);
}

TWClass_SVQ_Calculations* TWClass_SVQ_Execute::Calculations() const
{
    return ChildAs<TWClass_SVQ_Calculations>(PropCalculations);
}

TWClass_SVQ_Geothermics* TWClass_SVQ_Execute::Geothermics() const
{
    return ChildAs<TWClass_SVQ_Geothermics>(PropGeothermics);
}
