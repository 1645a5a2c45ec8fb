#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One investigation identifier (INVID) and its parts: characters 1-6 the project id, 7-10 the
// location number, 11-13 the investigation type, 14-16 the running number. Callers set the text,
// read the parts and free the object.
class TWClass_Invid : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Invid)

    enum : uint8_t
    {
        PropInvid = 1,
    };

    void InitProperties() override;

    // Stored as it is given, without any check.
    QString Invid() const { return GetPVString(PropInvid); }
    void SetInvid(const QString& invid) { SetPVString(PropInvid, invid); }

    // The first 6 characters.
    QString PrjId() const;
    // Characters 11-13 of a 16-character identifier; empty for any other length.
    QString InvTyp() const;
    // Characters 7-10 as an integer; -1 when they are missing or no integer.
    int32_t Locid() const;
    // Characters 14 to the end as an integer; a malformed identifier raises the conversion error.
    int32_t Nr() const;
    // The first 13 characters followed by the number in three digits. A negative number leaves
    // the identifier as it is; one above 999 would lengthen the key and raises 9900.
    void SetNr(int32_t number);

    // "PRJ_ID = '<PrjId>' AND LOCID = <Locid>", the project id as an SQL literal.
    QString GetClauselPrjIDLocId() const;
    bool HasSameInvid(const QString& invid) const { return Invid() == invid; }
    bool HasSameInvTyp(const QString& invTyp) const { return InvTyp() == invTyp; }
};
