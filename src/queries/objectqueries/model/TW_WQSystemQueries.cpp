/*
 * Supplies the one typed list of system queries that the whole program shares. It is created empty
 * at the first call of WQSystemQueries and keeps its owner there, so callers work on a reference
 * and must not free it.
 */
#include "queries/objectqueries/model/TW_WQSystemQueries.h"

#include "foundation/model/TCollectionOptions.h"
#include "queries/objectqueries/model/TW_WQSystemQuery.h"

BORLEX_CLASS_IMPL(TWClass_WQSystemQueries, TW_Borlex)

void TWClass_WQSystemQueries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQSystemQuery::StaticClass());
}

void TWClass_WQSystemQueries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQSystemQuery::StaticClass();
}

TWClass_WQSystemQuery* TWClass_WQSystemQueries::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQSystemQuery*>(At(index));
}

TWClass_WQSystemQueries& WQSystemQueries()
{
    // Initialised once, even if several threads make the first call.
    static std::unique_ptr<TWClass_WQSystemQueries> queries =
        TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    return *queries;
}
