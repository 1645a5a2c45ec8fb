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
