/*
 * Takes the location number out of an INVID and builds such ids from their parts.
 */
#include "database/model/ObjectINVID.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"

#include <limits>

bool INVID_TryObjectID(const QString& invid, int32_t& objectID)
{
    // Ten characters are enough: the part after the location number may be missing. On failure
    // objectID keeps its former value.
    if (invid.size() < 10)
        return false;
    qint64 value = 0;
    if (!Ext_TryStrToInt64(invid.mid(6, 4), value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return false;
    objectID = static_cast<int32_t>(value);
    return true;
}

QString INVID_LocationID(const QString& projectID, int32_t objectID, const QString& suffix)
{
    // "The location number %s does not fit into an object id: it has four places (0 to 9999)."
    constexpr uint16_t TextNumberTooLong = 11500;
    if (objectID < 0 || objectID > INVIDMaxObjectID)
        throw EBorlexError::CreateResFmt(TextNumberTooLong, {QString::number(objectID)});
    return projectID + QString::number(objectID).rightJustified(4, u'0') + suffix;
}
