/*
 * Throws on every path, so a range check that calls it never goes on with the bad index.
 */
#include "foundation/util/TBorlexObjectCollection.h"

#include "foundation/errors/EBorlexError.h"

using namespace Qt::StringLiterals;

namespace BorlexCollections {

void RaiseListIndexError(qsizetype index)
{
    throw EBorlexError::CreateStr(u"List index out of bounds (%1)"_s.arg(index));
}

} // namespace BorlexCollections
