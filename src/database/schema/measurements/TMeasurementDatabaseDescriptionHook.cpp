/*
 * Answers a project database's questions about its measurement description by casting the generic
 * object it is handed to the measurement model's class. A pointer that is null or of another class
 * fails the cast, and the query then gives a neutral answer: zero, an empty list, no action or the
 * base class's result. Looking up an investigation type also tries the system description; the
 * other queries look only at the description passed in. The class adds no fields of its own, so
 * one instance can serve several databases.
 */
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_StringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"

std::unique_ptr<TW_Borlex>
TMeasurementDatabaseDescriptionHook::CreateDatabaseDescription(TPJO_Database& database)
{
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_DBDefault;
    // The registered database object that owns the connection, when there is one.
    description->ParentDatabase = database.OwnerDatabase();
    return description;
}

int32_t TMeasurementDatabaseDescriptionHook::DataTypeCount(const TW_Borlex* description) const
{
    const auto* measurements = dynamic_cast<const TWClass_MeasurementDescription*>(description);
    return measurements ? static_cast<int32_t>(measurements->DataTypes()->Count()) : 0;
}

void TMeasurementDatabaseDescriptionHook::USERRIGHTS_SetDataTypeOptions(TW_Borlex* description,
                                                                        const TWClass_UserRights& rights)
{
    if (auto* measurements = dynamic_cast<TWClass_MeasurementDescription*>(description))
        measurements->USERRIGHTS_SetDataTypeOptions(&rights);
}

bool TMeasurementDatabaseDescriptionHook::FindInvType(const TW_Borlex* description, const QString& descriptor,
                                                      TDatabaseInvTypeInfo& info) const
{
    const TWClass_MeasurementInvType* found = nullptr;
    // The database's own description is asked first, so its definition wins over a system one with
    // the same descriptor. When neither has it, info is left untouched and the result is false.
    for (const auto* measurements :
         {dynamic_cast<const TWClass_MeasurementDescription*>(description),
          static_cast<const TWClass_MeasurementDescription*>(SystemMeasurementDescription())}) {
        const TWClass_MeasurementInvTypes* types = measurements ? measurements->InvTypes() : nullptr;
        found = types ? types->FindInvType(descriptor) : nullptr;
        if (found)
            break;
    }
    if (!found)
        return false;
    info.Descriptor = found->Descriptor();
    info.DisplayName = found->DisplayNameUILocalized();
    info.DisplayNameCLDefault = found->DisplayNameCLDefault();
    info.RegTyp = static_cast<uint8_t>(found->GetRegTyp());
    return true;
}

bool TMeasurementDatabaseDescriptionHook::CheckDataTypeConditions(const TW_Borlex* description,
                                                                  const TWClass_StringList& conditions) const
{
    const auto* measurements = dynamic_cast<const TWClass_MeasurementDescription*>(description);
    return measurements
               ? measurements->DESCRIPTION_CheckDataTypeConditions(conditions)
               : IBorlexDatabaseMeasurementDescription::CheckDataTypeConditions(description, conditions);
}

QStringList TMeasurementDatabaseDescriptionHook::InvTypeMeasurementTables(const TW_Borlex* description,
                                                                          const QString& invType) const
{
    QStringList tables;
    const auto* measurements = dynamic_cast<const TWClass_MeasurementDescription*>(description);
    const TWClass_MeasurementInvType* type =
        measurements ? measurements->InvTypes()->FindInvType(invType) : nullptr;
    const TWClass_StringList* dataTypes = type ? type->DataTypes() : nullptr;
    // dataTypes is only set when the cast above succeeded, so the body may use measurements
    // without checking it again.
    for (qsizetype i = 0; dataTypes && i < dataTypes->Count(); ++i) {
        const TWClass_MeasurementDataType* dataType =
            measurements->DATATYPE_ROOT_FindDataType(dataTypes->GetString(i));
        if (!dataType)
            continue;
        // An SDM data type contributes one table, any other contributes three. An investigation
        // type listing one of each gives 1 + 3 = 4 names, in the order of its list; descriptors
        // the description does not know are skipped.
        if (dataType->Option_SDM())
            tables.append(dataType->INFO_TableTab01());
        else
            tables << dataType->INFO_TableTabVal() << dataType->INFO_TableTabTxt()
                   << dataType->INFO_TableTabDat();
    }
    return tables;
}

TW_Borlex* TMeasurementDatabaseDescriptionHook::SystemDescription() const
{
    return SystemMeasurementDescription();
}

TMeasurementDatabaseDescriptionHook& TMeasurementDatabaseDescriptionHook::Instance()
{
    // Built on the first call, which C++ makes thread-safe, and kept until the process ends, so
    // the returned reference can be stored.
    static TMeasurementDatabaseDescriptionHook hook;
    return hook;
}
