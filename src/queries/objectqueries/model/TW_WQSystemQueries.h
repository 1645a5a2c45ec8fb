#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WQSystemQuery;

// The system queries of the query-definition folder, one global list. Empty until the system
// queries are read from their files (the reading comes with the query editing); the built-in queries of
// projects look here for a system query that replaces them.
class TWClass_WQSystemQueries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQSystemQueries)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQSystemQuery* Item(qsizetype index) const;
};

// The global list; never none.
TWClass_WQSystemQueries& WQSystemQueries();
