#pragma once

#include "database/TCopyObjectOption.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TPJO_Database;
class TW_Borlex;
class TWClass_StringList;
class TWClass_UserRights;

// What the database side needs to know of one investigation type.
struct TDatabaseInvTypeInfo
{
    QString Descriptor;
    // In the user's language, and the stored default.
    QString DisplayName;
    QString DisplayNameCLDefault;
    // Where its measuring points are registered (TMesPointRegType).
    uint8_t RegTyp = 0;
};

// What a project database asks of the measurement data model, which is built above this layer:
// the measurement description of the database (its investigation and data types). The
// measurement subsystem installs its implementation at start-up; the quiet default stands for an
// empty description: there is none, it has no data types and rights change nothing in it.
class IBorlexDatabaseMeasurementDescription
{
public:
    IBorlexDatabaseMeasurementDescription() = default;
    virtual ~IBorlexDatabaseMeasurementDescription() = default;
    IBorlexDatabaseMeasurementDescription(const IBorlexDatabaseMeasurementDescription&) = delete;
    IBorlexDatabaseMeasurementDescription& operator=(const IBorlexDatabaseMeasurementDescription&) = delete;

    // A new empty description of the database's kind (the database's default description, the
    // database as its parent); none by default.
    virtual std::unique_ptr<TW_Borlex> CreateDatabaseDescription(TPJO_Database& database);
    // The number of data types of the description (none: 0).
    virtual int32_t DataTypeCount(const TW_Borlex* /*description*/) const { return 0; }
    // Bits 8 and 9 of the options of the data types named by rights of type 2.
    virtual void USERRIGHTS_SetDataTypeOptions(TW_Borlex* /*description*/,
                                               const TWClass_UserRights& /*rights*/)
    {
    }

    // The investigation type of the descriptor in the description, else in the system's; false when
    // neither knows it (the default: none is known).
    virtual bool FindInvType(const TW_Borlex* /*description*/, const QString& /*descriptor*/,
                             TDatabaseInvTypeInfo& /*info*/) const
    {
        return false;
    }
    // Whether every "DatType" condition names a data type of the description (the default: there
    // is no data type, so only a list without such conditions passes).
    virtual bool CheckDataTypeConditions(const TW_Borlex* description,
                                         const TWClass_StringList& conditions) const;

    // The measurement tables (without prefix and family) of the data types of the investigation
    // type that the description holds: descriptor + "TAB01" for a data type of one table, else the
    // three value tables (none by default).
    virtual QStringList InvTypeMeasurementTables(const TW_Borlex* /*description*/,
                                                 const QString& /*invType*/) const
    {
        return {};
    }
    // The measurement description of the system library; none by default.
    virtual TW_Borlex* SystemDescription() const { return nullptr; }

    static IBorlexDatabaseMeasurementDescription& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexDatabaseMeasurementDescription* Install(IBorlexDatabaseMeasurementDescription* hook);
};

// The copy of one object's measurement records into an object of another database. The records
// pass through the loaded measurement data, which is built above this layer and installs its
// implementation at start-up; the quiet default copies nothing.
class IBorlexMeasurementObjectCopy
{
public:
    IBorlexMeasurementObjectCopy() = default;
    virtual ~IBorlexMeasurementObjectCopy() = default;
    IBorlexMeasurementObjectCopy(const IBorlexMeasurementObjectCopy&) = delete;
    IBorlexMeasurementObjectCopy& operator=(const IBorlexMeasurementObjectCopy&) = delete;

    // See TPJO_Database::MEASUREMENTS_CopyObject.
    virtual void CopyObject(TPJO_Database& /*source*/, TPJO_Database& /*destination*/,
                            const QString& /*sourceObjectType*/, TCopyObjectOptions /*options*/,
                            const QStringList* /*objectTypes*/, int32_t /*destinationObjectID*/,
                            int32_t /*sourceObjectID*/, const QString& /*destinationProjectID*/,
                            const QString& /*sourceProjectID*/)
    {
    }

    static IBorlexMeasurementObjectCopy& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexMeasurementObjectCopy* Install(IBorlexMeasurementObjectCopy* hook);
};
