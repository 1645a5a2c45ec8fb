/*
 * Gives each driving system one analysis as a child and keeps the driving systems in a collection.
 * The child is created in InitProperties, fetched through Torvid_Analyse() and shown as a tree
 * node on request.
 */
#include "geotechnics/analysis/TW_Torvid_DrivingSystems.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"

BORLEX_CLASS_IMPL(TWClass_Torvid_DrivingSystem, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_DrivingSystems, TW_Borlex)

void TWClass_Torvid_DrivingSystem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Torvid_Analyse>(PropTorvid_Analyse, 1);
}

void TWClass_Torvid_DrivingSystem::TreeViewUI_CreateChildNodes()
{
    // Without a tree connection no node is added. The analysis itself exists regardless, since
    // InitProperties creates it.
    if (TreeViewUI_HasConnection())
        TreeViewUI_AddChildClass(Torvid_Analyse());
}

TWClass_Torvid_Analyse* TWClass_Torvid_DrivingSystem::Torvid_Analyse() const
{
    return ChildAs<TWClass_Torvid_Analyse>(PropTorvid_Analyse);
}

void TWClass_Torvid_DrivingSystems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_DrivingSystem::StaticClass());
}

QString TWClass_Torvid_DrivingSystems::GetUserClassName() const
{
    return LocalizedString(10030);
}

void TWClass_Torvid_DrivingSystems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Names the same element class that InitProperties loads the collection with; the two have to
    // agree.
    options.CollectionClass = &TWClass_Torvid_DrivingSystem::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
}
