/*
 * Groups the four definition collections of a layer query as child objects, each created under its
 * own property id and reached through a typed accessor. Setup creates the children first and then
 * gives the group and each child a help id.
 */
#include "queries/layerqueries/TW_SVQ_Definitions.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Definitions, TW_Borlex)

void TWClass_SVQ_Definitions::InitProperties()
{
    TW_Borlex::InitProperties();
    // The class given here has to match the one its accessor passes to ChildAs for the same
    // property id.
    InitBorlexClass<TWClass_SVQ_Clausels>(PropClausels, 1);
    InitBorlexClass<TWClass_SVQ_Layers>(PropLayers, 2);
    InitBorlexClass<TWClass_SVQ_Pakete>(PropPakete, 3);
    InitBorlexClass<TWClass_SVQ_Folgen>(PropFolgen, 4);
    SetHelpClassID(6361);
    // The accessors fetch the children created above, so the help ids can be set only after those
    // calls.
    Clausels()->SetHelpClassID(6363);
    Layers()->SetHelpClassID(6387);
    Pakete()->SetHelpClassID(6580);
    Folgen()->SetHelpClassID(6615);
}

QString TWClass_SVQ_Definitions::GetUserClassName() const
{
    return LocalizedString(2100);
}

TWClass_SVQ_Clausels* TWClass_SVQ_Definitions::Clausels() const
{
    return ChildAs<TWClass_SVQ_Clausels>(PropClausels);
}

TWClass_SVQ_Layers* TWClass_SVQ_Definitions::Layers() const
{
    return ChildAs<TWClass_SVQ_Layers>(PropLayers);
}

TWClass_SVQ_Pakete* TWClass_SVQ_Definitions::Pakete() const
{
    return ChildAs<TWClass_SVQ_Pakete>(PropPakete);
}

TWClass_SVQ_Folgen* TWClass_SVQ_Definitions::Folgen() const
{
    return ChildAs<TWClass_SVQ_Folgen>(PropFolgen);
}
