/*
 * Declares the four stored values of a query record and hands a query in and out through ident 5,
 * which InitProperties leaves undeclared.
 */
#include "querymodel/TW_WQQueryDef.h"

#include "foundation/model/TW_Property.h"
#include "querymodel/TW_WQQuery.h"

BORLEX_CLASS_IMPL(TWClass_WQQueryDef, TW_Borlex)

void TWClass_WQQueryDef::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
    InitProperty<TW_PropertyString>(4);
}

TWClass_WQQuery* TWClass_WQQueryDef::WQQuery() const
{
    return ChildAs<TWClass_WQQuery>(5);
}

void TWClass_WQQueryDef::SetWQQuery(std::unique_ptr<TWClass_WQQuery> query)
{
    // Passing null frees the query held under ident 5.
    if (!query) {
        FreeObject(5);
        return;
    }
    SetObject(5, std::move(query));
}
