#include "database/model/ObjectINVID.h"

#include "foundation/text/Ext_Numbers.h"

#include <limits>

bool INVID_TryObjectID(const QString& invid, int32_t& objectID)
{
    if (invid.size() < 10)
        return false;
    qint64 value = 0;
    if (!Ext_TryStrToInt64(invid.mid(6, 4), value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return false;
    objectID = static_cast<int32_t>(value);
    return true;
}
