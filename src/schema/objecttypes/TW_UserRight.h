#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One right of a database user: a row of the database's rights table SYS_RIGHTS, for all users
// ("ALLUSERS") or for one database user. Its type says what the value means: table options (1),
// data-type options (2), the status flag (5), the project-list source (6), project options (7),
// a hidden command (8), an offered command (9) or laboratory parameters (10).
class TWClass_UserRight : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserRight)

    enum : uint8_t
    {
        PropId = 1,
        PropUser = 2,
        PropTyp = 3,
        PropOpt = 4,
        PropVal = 5,
        PropDes = 6,
        PropSel = 7,
    };

    void InitProperties() override;

    // Also the reading order.
    int32_t Id() const { return GetPVInt32(PropId); }
    void SetId(int32_t id) { SetPVInt32(PropId, id); }
    // "ALLUSERS" or a database user name.
    QString User() const { return GetPVString(PropUser); }
    void SetUser(const QString& user) { SetPVString(PropUser, user); }
    int32_t RightKind() const { return GetPVInt32(PropTyp); }
    void SetRightKind(int32_t kind) { SetPVInt32(PropTyp, kind); }
    int32_t Opt() const { return GetPVInt32(PropOpt); }
    void SetOpt(int32_t options) { SetPVInt32(PropOpt, options); }
    // For table and data-type rights: descriptor + "=" + option bits.
    QString Value() const { return GetPVString(PropVal); }
    void SetValue(const QString& value) { SetPVString(PropVal, value); }
    QString Description() const { return GetPVString(PropDes); }
    void SetDescription(const QString& description) { SetPVString(PropDes, description); }
    // Empty, or "Group=" / "Query=" and a node name.
    QString Selector() const { return GetPVString(PropSel); }
    void SetSelector(const QString& selector) { SetPVString(PropSel, selector); }
    // The value as an integer; 0 when it is no number.
    int32_t ValueAsInteger() const;
};
