#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// A row whose GUID occurs in both tables that are to be joined: the names the row has in the
// source and in the destination table.
class TWClass_CopyGUIDsDiff : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CopyGUIDsDiff)

    enum : uint8_t
    {
        PropTypeObject = 1,
        PropGUID = 2,
        PropSourceName = 3,
        PropDestName = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override { return GUID(); }
    // The location-object image for objects, the project image for projects.
    int32_t ClassImageIndex() const override { return TypeObject() == 1 ? 97 : 99; }

    // 1 when the rows are location objects, 0 when they are projects.
    uint8_t TypeObject() const { return GetPVByte(PropTypeObject); }
    void SetTypeObject(uint8_t type) { SetPVByte(PropTypeObject, type); }
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& guid) { SetPVString(PropGUID, guid); }
    QString SourceName() const { return GetPVString(PropSourceName); }
    void SetSourceName(const QString& name) { SetPVString(PropSourceName, name); }
    QString DestName() const { return GetPVString(PropDestName); }
    void SetDestName(const QString& name) { SetPVString(PropDestName, name); }

    // Set when the source table holds the GUID too.
    bool IsEqualGUID() const { return FIsEqualGUID; }
    void SetIsEqualGUID(bool equal) { FIsEqualGUID = equal; }

private:
    bool FIsEqualGUID = false;
};
