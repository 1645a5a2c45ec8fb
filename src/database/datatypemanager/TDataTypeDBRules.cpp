/*
 * Changes one data type of a database in memory and in its tables together. The writing methods
 * change the object first, because the database layer writes from the changed state, and take the
 * change back if the write throws. The conversion instead leaves the whole change to the database
 * layer. Without a database the writing methods do nothing, and the static methods only read the
 * data type to drive captions and enabled states.
 */
#include "database/datatypemanager/TDataTypeDBRules.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/tables/TW_MeasurementHooks.h"

#include <exception>

using namespace Qt::StringLiterals;

TDataTypeDBRules::TDataTypeDBRules(TWClass_MeasurementDataType& dataType, TPJO_Database* database)
    : FDataType(dataType), FDatabase(database)
{
}

QString TDataTypeDBRules::ModelText(const TWClass_MeasurementDataType& dataType)
{
    return LocalizedString(dataType.Option_LDM() ? 6409 : 6410);
}

QString TDataTypeDBRules::ConvertCaption(const TWClass_MeasurementDataType& dataType)
{
    return LocalizedString(dataType.Option_LDM() ? 6292 : 6293);
}

bool TDataTypeDBRules::DateEnabled(const TWClass_MeasurementDataType& dataType)
{
    return !dataType.INFO_UseTimeStamp();
}

bool TDataTypeDBRules::TimeEnabled(const TWClass_MeasurementDataType& dataType, bool withoutDate)
{
    // The time depends on the date: with a time stamp in use, or with the date left out, the
    // result is false.
    return DateEnabled(dataType) && !withoutDate;
}

void TDataTypeDBRules::SetRecordOptions(bool withoutName, bool withoutDate, bool withoutTime)
{
    if (!FDatabase)
        return;
    // The whole option word is saved, so one assignment restores all three options at once. It
    // also shows whether anything changed; setting the options to what they already are causes no
    // database write.
    const uint32_t before = FDataType.Options();
    FDataType.SetOption(TWClass_MeasurementDataType::dtopt_WithoutName, withoutName);
    FDataType.SetOption(TWClass_MeasurementDataType::dtopt_WithoutDateTime, withoutDate);
    FDataType.SetOption(TWClass_MeasurementDataType::dtopt_WithoutTime, withoutTime);
    if (FDataType.Options() == before)
        return;
    try {
        FDatabase->MEASUREMENTS_DATTYPES(tecmd_update, FDataType);
    } catch (const std::exception&) {
        // The bare rethrow keeps the type of the original exception for the caller.
        FDataType.SetOptions(before);
        throw;
    }
}

bool TDataTypeDBRules::ConvertModel()
{
    if (!FDatabase)
        return false;
    // The direction is read once, before the conversion can change the model. A small-model type
    // asks with 6293, the same text that ConvertCaption shows for it, and goes to LDM.
    const bool toLDM = FDataType.Option_SDM();
    if (!AskDataTypeModelChange(toLDM ? 6293 : 6292, FDataType))
        return false;
    return FDatabase->MEASUREMENTS_ConvertDataModel(FDataType, toLDM ? mdmc_toLDM : mdmc_toSDM);
}

QString TDataTypeDBRules::UnassignRefusal(const TWClass_MeasurementInvType& invType) const
{
    // Only records that belong to both this data type and this measuring-point type block the
    // removal. Without a database nothing is refused, but SetAssigned then changes nothing either.
    if (!FDatabase || FDatabase->MEASUREMENTS_CountRecords(FDataType.Descriptor(), invType.Descriptor()) == 0)
        return QString();
    return LocalizedStringFmt(5231, {TWVariant(u'\'' + FDataType.DisplayNameUILocalized() + u'\''),
                                     TWVariant(u'\'' + invType.DisplayNameUILocalized() + u'\'')});
}

void TDataTypeDBRules::SetAssigned(TWClass_MeasurementInvType& invType, bool assigned)
{
    if (!FDatabase)
        return;
    const QString descriptor = FDataType.Descriptor();
    if (assigned)
        invType.COMPLEX_AddDataType(descriptor);
    else
        invType.COMPLEX_DeleteDataType(descriptor);
    try {
        FDatabase->MEASUREMENTS_INVTYPESTABS(tecmd_update, descriptor);
    } catch (const std::exception&) {
        // The undo is the opposite call, not a restored snapshot.
        if (assigned)
            invType.COMPLEX_DeleteDataType(descriptor);
        else
            invType.COMPLEX_AddDataType(descriptor);
        throw;
    }
}

void TDataTypeDBRules::RenameInvType(TWClass_MeasurementInvType& invType, const QString& name)
{
    if (!FDatabase)
        return;
    // The old name must be read before the new one is set, as it is the only copy to go back to.
    const QString before = invType.DisplayNameCLDefault();
    invType.SetDisplayNameCLDefault(name);
    try {
        FDatabase->MEASUREMENTS_INVTYPESTABS(tecmd_update, FDataType.Descriptor());
    } catch (const std::exception&) {
        invType.SetDisplayNameCLDefault(before);
        throw;
    }
}
