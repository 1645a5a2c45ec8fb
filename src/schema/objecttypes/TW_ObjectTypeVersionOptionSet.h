#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_LocalizeStrings;

// When a version option applies.
enum TObjectTypeVersionActionType : uint8_t
{
    at_OnOpenDB = 0, // a database is opened
};

// What to tell the user when a database holds an object type in a version up to ValidVersion:
// an error (ErrorType 0) or a warning (1), with a message per language.
class TWClass_ObjectTypeVersionOptionSet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeVersionOptionSet)

    enum : uint8_t
    {
        PropActionType = 1,
        PropErrorType = 2,
        PropVersionMessage = 3,
        PropValidVersion = 4,
    };

    void InitProperties() override;
    // ValidVersion, or "Version option" while it has none.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 529; }
    void AssignRuntime(const TW_Borlex* source) override;

    uint8_t ActionType() const { return GetPVByte(PropActionType); }
    void SetActionType(uint8_t type) { SetPVByte(PropActionType, type); }
    uint8_t ErrorType() const { return GetPVByte(PropErrorType); }
    void SetErrorType(uint8_t type) { SetPVByte(PropErrorType, type); }
    TWClass_LocalizeStrings* VersionMessage() const;
    // The highest database version the option applies to.
    QString ValidVersion() const { return GetPVString(PropValidVersion); }
    void SetValidVersion(const QString& version) { SetPVString(PropValidVersion, version); }

    // Set on the copies handed to a caller as messages: the object type's long name and the
    // versions of the database and of the system definitions.
    const QString& OTLongName() const { return FOTLongName; }
    void SetOTLongName(const QString& name) { FOTLongName = name; }
    const QString& DBVersionStr() const { return FDBVersionStr; }
    void SetDBVersionStr(const QString& version) { FDBVersionStr = version; }
    const QString& SysVersionStr() const { return FSysVersionStr; }
    void SetSysVersionStr(const QString& version) { FSysVersionStr = version; }

    // The error types in the order the editor offers them: "Error", "Warning".
    static QStringList ErrorTypeNames();

private:
    QString FOTLongName;
    QString FDBVersionStr;
    QString FSysVersionStr;
};
