#include "database/model/TW_DatabaseProjectsCache.h"

#include "database/model/TW_DatabaseProject.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_DatabaseProjectsCache, TW_Borlex)

void TWClass_DatabaseProjectsCache::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DatabaseProject::StaticClass());
}

void TWClass_DatabaseProjectsCache::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DatabaseProject::StaticClass();
}

TWClass_DatabaseProject* TWClass_DatabaseProjectsCache::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_DatabaseProject*>(At(index));
}

TWClass_DatabaseProject* TWClass_DatabaseProjectsCache::FindProject(const QString& projectID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DatabaseProject* project = Item(i);
        if (project && Ext_SameTextIgnoreCase(project->ProjectID(), projectID))
            return project;
    }
    return nullptr;
}
