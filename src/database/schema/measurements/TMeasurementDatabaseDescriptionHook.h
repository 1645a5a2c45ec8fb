#pragma once

#include "database/schema/TPJO_DatabaseHooks.h"

// What a project database asks of its measurement description, answered with the measurement
// data model: a new database gets an empty default description of its own, whose data types
// count and take the data-type rights of the database's users.
class TMeasurementDatabaseDescriptionHook : public IBorlexDatabaseMeasurementDescription
{
public:
    std::unique_ptr<TW_Borlex> CreateDatabaseDescription(TPJO_Database& database) override;
    int32_t DataTypeCount(const TW_Borlex* description) const override;
    void USERRIGHTS_SetDataTypeOptions(TW_Borlex* description, const TWClass_UserRights& rights) override;
    bool FindInvType(const TW_Borlex* description, const QString& descriptor,
                     TDatabaseInvTypeInfo& info) const override;
    bool CheckDataTypeConditions(const TW_Borlex* description,
                                 const TWClass_StringList& conditions) const override;
    QStringList InvTypeMeasurementTables(const TW_Borlex* description, const QString& invType) const override;
    TW_Borlex* SystemDescription() const override;

    // The one hook of the process.
    static TMeasurementDatabaseDescriptionHook& Instance();
};
