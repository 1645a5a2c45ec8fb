/*
 * Wraps a collection of single queries in slot 1 and offers them as tree nodes directly under the
 * frame queries, without a node for the collection itself.
 */
#include "querymodel/TW_WQFrameQueries.h"

#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

BORLEX_CLASS_IMPL(TWClass_WQFrameQueries, TW_Borlex)

void TWClass_WQFrameQueries::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQSingleQueries>(1);
}

void TWClass_WQFrameQueries::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7830;
}

QString TWClass_WQFrameQueries::GetUserClassName() const
{
    return LocalizedString(2991);
}

void TWClass_WQFrameQueries::TreeViewUI_CreateChildNodes()
{
    const TWClass_WQSingleQueries* queries = Queries();
    // The loop condition also tests the collection, so a missing one yields no nodes.
    for (qsizetype i = 0; queries && i < queries->Count(); ++i) {
        TWClass_WQSingleQuery* single = queries->Item(i);
        // Queries from an embedded layout stay in the collection and in its count; they are just
        // not shown here.
        if (single && !single->IsInEmbeddedLayout())
            TreeViewUI_AddChildClass(single);
    }
}

TWClass_WQSingleQueries* TWClass_WQFrameQueries::Queries() const
{
    return ChildAs<TWClass_WQSingleQueries>(1);
}
