/*
 * Drives the data type list of a database: it builds the rows, counts records, removes data types,
 * copies them into the system library and drops parameters without values. The counts are stored
 * in the data types and field definitions themselves, and later steps decide by them. CountRecords
 * therefore has to run before RemoveQuestion and DeleteCandidates, and DeleteCandidates before
 * DropParameters, which reads the value counts left behind by it. The long counting loops report
 * progress and end early when the user cancels.
 */
#include "database/datatypemanager/TDataTypeManager.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementModelTypes.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <exception>

using namespace Qt::StringLiterals;

TDataTypeManager::TDataTypeManager(TWClass_MeasurementDataTypes& dataTypes, TPJO_Database* database)
    : FDataTypes(dataTypes), FDatabase(database)
{
    // The description is looked up among the parents of the collection. It can be null, so the
    // methods that need it test it first.
    FDescription = static_cast<TWClass_MeasurementDescription*>(
        dataTypes.GetParentClass(TWClass_MeasurementDescription::StaticClass()));
}

bool TDataTypeManager::InSystemLibrary(const TWClass_MeasurementDataType& dataType)
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    // Without a system library nothing is known there, so CanTakeOver is true for any selected
    // data type, and TakeOver then does nothing.
    return system && system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) != nullptr;
}

bool TDataTypeManager::CanTakeOver(const TWClass_MeasurementDataType* selected)
{
    return selected && !InSystemLibrary(*selected);
}

std::vector<TDataTypeManagerRow> TDataTypeManager::Rows(const QString& search) const
{
    const QString text = search.trimmed();
    std::vector<TDataTypeManagerRow> rows;
    for (qsizetype i = 0; i < FDataTypes.Count(); ++i) {
        TWClass_MeasurementDataType* type = FDataTypes.DataType(i);
        const QString name = type->DisplayNameUILocalized();
        if (!text.isEmpty() && !name.contains(text, Qt::CaseInsensitive) &&
            !type->Descriptor().contains(text, Qt::CaseInsensitive))
            continue;
        // The record count is passed on as it stands, so a data type not yet counted shows up with
        // -1. Building the rows starts no count.
        rows.push_back({type, name, type->Descriptor(), InSystemLibrary(*type), type->MESPARAM_COMPLEX_Count(),
                        type->RecordCount, type->INFO_GetModelName()});
    }
    return rows;
}

bool TDataTypeManager::CountRecords(const TWClass_MeasurementDataType* only)
{
    // With nothing to count, or no means to count it, this is a success and no progress is
    // started.
    if (!FDatabase || !FDescription || !FDescription->DATATYPE_ROOT_WithoutRecordCount())
        return true;
    const TProgressActionScope progress(5211, static_cast<int32_t>(FDataTypes.Count()), true);
    for (qsizetype i = 0; i < FDataTypes.Count(); ++i) {
        if (UserAbortRequested())
            return false;
        TWClass_MeasurementDataType* type = FDataTypes.DataType(i);
        // Progress moves on for skipped data types too, because the total was set to the size of
        // the whole collection.
        ProgressAction_SetActionTxtInc(type->DisplayNameUILocalized());
        // Only -1 is counted, so a call after a cancelled one resumes where that one stopped: with
        // counts 5, 0, -1 only the third data type is queried.
        if (type->RecordCount != -1 || (only && only != type))
            continue;
        type->RecordCount = FDatabase->MEASUREMENTS_CountRecords(*type);
    }
    // Asked once more because the user may cancel during the last count, after the final check
    // inside the loop.
    return !UserAbortRequested();
}

QString TDataTypeManager::RemoveQuestion(const TWClass_MeasurementDataType& dataType, bool& warning)
{
    QString text =
        LocalizedStringFmt(5227, {TWVariant(u'\'' + dataType.DisplayNameUILocalized() + u'\'')});
    // A count of 12 sets the warning and adds the longer text; 0 and the uncounted -1 both give
    // the plain question. The count should therefore be made before asking.
    warning = dataType.RecordCount > 0;
    if (warning) {
        text += u"\r\n\r\n"_s + LocalizedStringFmt(5228, {TWVariant(dataType.RecordCount)}) + u' ' +
                LocalizedString(5229) + u"\r\n\r\n"_s + LocalizedString(2102) + u"\r\n\r\n"_s +
                LocalizedString(5172);
    }
    return text;
}

void TDataTypeManager::Remove(const TWClass_MeasurementDataType& dataType)
{
    if (FDatabase)
        FDatabase->MEASUREMENTS_DeleteDataType(dataType);
}

bool TDataTypeManager::SystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // Editing is allowed unless a system configuration exists and forbids it.
    return !system || system->SystemEdit();
}

void TDataTypeManager::TakeOver(const TWClass_MeasurementDataType& dataType)
{
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    if (system && FDescription)
        system->DATATYPE_COMPLEX_AddToSystemConfiguration(*FDescription, dataType);
}

std::unique_ptr<TWClass_MeasurementDataTypes> TDataTypeManager::DeleteCandidates()
{
    auto candidates = TW_Borlex::CreateRoot<TWClass_MeasurementDataTypes>();
    if (!FDatabase)
        return candidates;
    const TProgressActionScope progress(6942, static_cast<int32_t>(FDataTypes.Count()), true);
    for (qsizetype i = 0; i < FDataTypes.Count(); ++i) {
        TWClass_MeasurementDataType* type = FDataTypes.DataType(i);
        ProgressAction_SetActionTxtInc(type->DisplayNameUILocalized());
        // Data types with a count of 0 or -1 are passed over, so the records must have been
        // counted beforehand.
        if (type->RecordCount > 0) {
            auto candidate = TW_Borlex::CreateRoot<TWClass_MeasurementDataType>();
            // The candidate starts as a full copy of the data type, loses all its parameters and
            // gets back only the empty ones further down.
            candidate->AssignClass(type);
            candidate->MESPARAM_DATTYPE_ClearAllParameters();
            auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_ParametersOnly);
            auto empty = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            for (qsizetype f = 0; f < fields->Count(); ++f) {
                TWClass_FieldDef* field = fields->FieldDef(f);
                // Starts as failed, so only a count that succeeds can make the parameter a
                // candidate. Value counts of 0, 7 and -2 offer just the first parameter.
                int32_t count = -2;
                try {
                    count = FDatabase->MEASUREMENTS_CountFieldValues(*type, field->Field_Name());
                } catch (const std::exception&) {
                    // A column the database no longer has cannot be counted: it is not offered.
                    count = -2;
                }
                field->ValueCount = count;
                // The count is also stored in the definition of the database's own data type,
                // because DropParameters checks it there and not in the candidate.
                if (TWClass_FieldDef* own = type->MESPARAM_DATTYPE_FindFieldDef(field->Field_Name()))
                    own->ValueCount = count;
                if (count == 0)
                    empty->AddClassCopyToCollection(field);
            }
            if (empty->Count() > 0) {
                candidate->MESPARAM_DATTYPE_AddFieldDefs(*empty);
                // Runs after the empty parameters are back, so that programs are judged by the
                // final set of parameters.
                candidate->MESPROGRAMS_ClearEmptyPrograms();
                candidates->AddClassCopyToCollection(candidate.get());
            }
        }
        // Checked at the end of the pass, so the data type in work is finished and its candidate
        // kept.
        if (UserAbortRequested())
            break;
    }
    return candidates;
}

QStringList TDataTypeManager::DropParameters(const TWClass_MeasurementDataTypes& candidates)
{
    QStringList leftEmpty;
    if (!FDatabase)
        return leftEmpty;
    for (qsizetype i = 0; i < candidates.Count(); ++i) {
        const TWClass_MeasurementDataType* candidate = candidates.DataType(i);
        TWClass_MeasurementDataType* source = nullptr;
        // Candidates are separate copies, so the data type to change is found again by its
        // descriptor. A candidate without a match is skipped.
        for (qsizetype j = 0; j < FDataTypes.Count() && !source; ++j) {
            if (FDataTypes.DataType(j)->Descriptor() == candidate->Descriptor())
                source = FDataTypes.DataType(j);
        }
        if (!source)
            continue;
        auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        candidate->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_ParametersOnly);
        // Only parameters that counted no values reach the database.
        auto drop = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        for (qsizetype f = 0; f < fields->Count(); ++f) {
            // The candidate only names the parameters; whether one is dropped depends on the value
            // count in the database's own definition. A name that is no longer found there is
            // ignored.
            const TWClass_FieldDef* own = source->MESPARAM_DATTYPE_FindFieldDef(fields->GetFieldName(f));
            if (own && own->ValueCount == 0)
                drop->AddClassCopyToCollection(own);
        }
        if (drop->Count() == 0)
            continue;
        // Each candidate is a database call of its own. If one throws, the loop ends, the earlier
        // calls have already run and the collected names are not returned.
        FDatabase->MEASUREMENTS_DropDataTypeFields(*source, *drop);
        // Read after the drop, so it sees the fields that remain.
        if (source->INFO_FieldCount() == 0)
            leftEmpty.append(source->DisplayNameUILocalized());
    }
    return leftEmpty;
}
