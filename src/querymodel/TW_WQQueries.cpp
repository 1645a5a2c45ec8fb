/*
 * Sets up two lists of single queries, at numbers 1 and 4, and two byte properties at 2 and 3; the
 * accessors find them by these numbers, so both sides must change together.
 */
#include "querymodel/TW_WQQueries.h"

#include "foundation/model/TW_Property.h"
#include "querymodel/TW_WQSingleQueries.h"

BORLEX_CLASS_IMPL(TWClass_WQQueries, TW_Borlex)

void TWClass_WQQueries::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQSingleQueries>(1);
    InitProperty<TW_PropertyByte>(2);
    InitProperty<TW_PropertyByte>(3);
    InitBorlexClass<TWClass_WQSingleQueries>(4);
}

TWClass_WQSingleQueries* TWClass_WQQueries::SingleQueries() const
{
    return ChildAs<TWClass_WQSingleQueries>(1);
}

TWClass_WQSingleQueries* TWClass_WQQueries::SequenceQueries() const
{
    return ChildAs<TWClass_WQSingleQueries>(4);
}
