#pragma once

#include <QString>

#include <cstdint>

// The parts of an INVID (16 characters): 1-6 the project id, 7-10 the location number, 11-13 the
// investigation type, 14-16 its number; the number "000" is the location object's own INVID.

inline constexpr qsizetype INVIDLength = 16;

// Characters 1-6.
inline QString INVID_ProjectID(const QString& invid)
{
    return invid.left(6);
}
// The highest location number an id can carry in its four places.
inline constexpr int32_t INVIDMaxObjectID = 9999;

// The project id followed by the location number in four digits (zeros in front), then the suffix
// (for example "???000", the location object among its measuring points). A number outside 0 to
// INVIDMaxObjectID has no such form: it raises 11500 naming the number.
QString INVID_LocationID(const QString& projectID, int32_t objectID, const QString& suffix = QString());
// Characters 7-10 as an integer; false when they are missing or no integer.
bool INVID_TryObjectID(const QString& invid, int32_t& objectID);
// Characters 11-16: investigation type and number.
inline QString INVID_MesPointID(const QString& invid)
{
    return invid.mid(10, 6);
}
// Characters 14-16 are "000".
inline bool INVID_IsObjectINVID(const QString& invid)
{
    return invid.mid(13, 3) == u"000";
}
