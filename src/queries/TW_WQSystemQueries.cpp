#include "queries/TW_WQSystemQueries.h"

#include "foundation/model/TW_ClassRegistry.h"

BORLEX_CLASS_IMPL(TWClass_WQSystemQueries, TW_Borlex)

void TWClass_WQSystemQueries::InitProperties()
{
    TW_Borlex::InitProperties();
    // The entries (system query files) are kept as read until their class is built.
    if (const TW_MetaClass* entry = TW_ClassRegistry::Current().GetBorlexClass(1254))
        LoadClassCollection(*entry);
}

TWClass_WQSystemQueries& WQSystemQueries()
{
    static std::unique_ptr<TWClass_WQSystemQueries> queries =
        TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    return *queries;
}
