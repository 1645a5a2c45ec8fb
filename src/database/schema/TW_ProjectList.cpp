/*
 * Keeps a database's project parameters as a collection in which adding and removing go by project
 * id. Both operations rest on one linear search, which is static so that other collections of the
 * same entries can use it too.
 */
#include "database/schema/TW_ProjectList.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_ProjectList, TW_Borlex)

void TWClass_ProjectList::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ProjectParams::StaticClass());
}

void TWClass_ProjectList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ProjectParams::StaticClass();
}

TWClass_ProjectParams* TWClass_ProjectList::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_ProjectParams*>(At(index));
}

TWClass_ProjectParams* TWClass_ProjectList::FindProjectParams(const QString& projectID) const
{
    return FindProjectParamsIn(*this, projectID);
}

// Entries of another class are skipped, and the first match in list order is returned. The pointer
// still belongs to the collection and ends with its entry.
TWClass_ProjectParams* TWClass_ProjectList::FindProjectParamsIn(const TW_Borlex& collection,
                                                                const QString& projectID)
{
    for (const auto& item : collection.Items()) {
        auto* params = dynamic_cast<TWClass_ProjectParams*>(item.get());
        if (params && Ext_SameTextIgnoreCase(params->PrjID(), projectID))
            return params;
    }
    return nullptr;
}

// A listed entry is left as it is, not updated: with "ab1" present, adding "AB1" changes nothing,
// even if its other values differ. To replace an entry, remove it first.
void TWClass_ProjectList::CheckAddProjectParams(const TWClass_ProjectParams& params)
{
    if (FindProjectParams(params.PrjID()))
        return;
    AddClassToCollection<TWClass_ProjectParams>()->AssignClass(&params);
}

// Frees the first match only, and pointers to that entry become invalid. An id that is not listed
// is ignored.
void TWClass_ProjectList::RemoveProjectParams(const QString& projectID)
{
    if (TWClass_ProjectParams* params = FindProjectParams(projectID))
        FreeI(params);
}
