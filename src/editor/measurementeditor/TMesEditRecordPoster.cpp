/*
 * Carries out the database work behind the measurement editor: posting, calculating, combining,
 * moving, copying and deleting records, and setting their status. Operations that change a record
 * in memory keep its old values or keys, write inside WDO_RunInTransaction, and on an exception
 * put them back and rethrow, so grid and database agree. The measuring points touched gather in a
 * sorted list until the caller clears it. Two pieces of state outlive a call: the location object
 * kept for sample conditions, and the formula actions in the shared FData, which a calculation
 * fills and which must be run or dropped before the next one. Post does not check the error rules
 * itself; Validate has to come first.
 */
#include "editor/measurementeditor/TMesEditRecordPoster.h"

#include "database/model/ObjectINVID.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurementdata/TComplexDataTypeRecords.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Database and data are held by reference, so both must outlive the poster. The registered
// database may be null and is only handed on when objects or dictionaries are loaded or saved.
TMesEditRecordPoster::TMesEditRecordPoster(TPJO_Database& database, TWClass_MesdataData& data,
                                           TWClass_Database* registered)
    : FDatabase(database), FData(data), FRegistered(registered)
{
}

// Defined here because the header only forward-declares the location object's class, and the
// unique_ptr needs the complete type to delete it.
TMesEditRecordPoster::~TMesEditRecordPoster() = default;

// Only judges the record: nothing is written or put back here, so the caller decides what happens
// to a refused one. Number 7491 is filled in only when the refusal came without a number of its
// own.
bool TMesEditRecordPoster::Validate(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                                    TTW_ValidInfo& validInfo)
{
    // An outcome left from an earlier check must not mix with this one, so callers may reuse the
    // same object.
    validInfo.Clear();
    FData.ValidateRecordContent(FDatabase, dataType, validInfo, record);
    // The refusal names the plausibility check, whose text leads the rules' messages.
    if (!validInfo.IsValid && validInfo.ErrorNumber == 0)
        validInfo.ErrorNumber = 7491;
    return validInfo.IsValid;
}

void TMesEditRecordPoster::Post(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                                bool isNew, const TWClass_Record* original)
{
    // Only a new record is refused for an empty INVID. An update with an empty one passes this
    // test, and NoteWritten later ignores it.
    const QString invid = record.GetValue(MesFld_INVID);
    if (isNew && invid.isEmpty())
        throw EBorlexError::CreateStr(u"Internal Error: 5158/040512"_s);
    // The investigation type follows from the INVID, so it is set before the protocol and the
    // write see the record.
    record.MES_SetINVTYPEFromID();
    if (dataType.Option_RecordChangeProtocol() && original)
        record.MES_ChangeProtocol(original, ObjectOwner());
    // The database hands a new record its sample id; a failed write must not leave it on the
    // record, or the next try would look like an update of a sample that was never stored.
    const QString sampleID = record.GetValue(MesFld_SMPID);
    // The GUID is kept for the same reason as the sample id: both identify a stored row, and after
    // a failed insert there is none.
    const QString guid = record.GetValue(MesFld_BORLEXGUID);
    // The record and the mark of its sample as analysed are one write.
    try {
        // A failure while marking the sample leaves this block as an exception too, so the
        // record's own write does not stand without the mark. A new record is inserted without
        // touching its sample's condition.
        FDatabase.WDO_RunInTransaction([&] {
            FDatabase.MEASUREMENTS_RecordAction(dataType, record, {}, isNew ? tecmd_insert : tecmd_update);
            if (!isNew)
                MarkSampleAnalysed(dataType, record);
        });
    } catch (...) {
        // Only these two fields go back. The other fields keep their edited values, so the user's
        // input is still there for another try.
        record.SetValue(MesFld_SMPID, sampleID);
        record.SetValue(MesFld_BORLEXGUID, guid);
        throw;
    }
    // Reached only when the transaction went through, since the handler above rethrows.
    NoteWritten(invid);
}

// Whether a formula changed anything is read from the record state: it is set to trst_read before
// the calculation, and only trst_update afterwards counts as a change. With three records of which
// the second comes out unchanged, two are written and Calculated is 2. A broken rule or a cancel
// ends the loop but keeps the earlier records, while a failed write ends it by exception.
TMesEditCalculation TMesEditRecordPoster::CalculateRecords(const TWClass_MeasurementDataType& dataType,
                                                           const std::vector<TWClass_Record*>& records,
                                                           const TWClass_CalcFormulas& formulas,
                                                           const TWClass_CalcFormulas& systemFormulas,
                                                           bool subordinate, const TWClass_Record* focused)
{
    constexpr uint16_t TextCalculation = 6295; // "Calculation"
    constexpr uint16_t TextTerminated = 8853;  // "The calculation will be terminated."
    TMesEditCalculation result;
    const int32_t total = int32_t(records.size());
    const TProgressActionScope progress(TextCalculation, total, true);
    // The records are written one after the other into the same tables.
    const TPJO_Database::TMESRecordRunScope run(FDatabase);
    // The records share the layout of their table, so each formula is parsed and bound once.
    const TWClass_MesdataData::TFormulaRunScope formulaRun(FData);
    for (int32_t index = 0; index < total; ++index) {
        if (ProgressAction_Shown())
            ProgressAction_SetActionTxtInc(LocalizedString(TextCalculation) + u"...\r\n"_s +
                                           LocalizedStringFmt(3293, {TWVariant(index + 1), TWVariant(total)}));
        // Asked before the record is touched, so a cancel falls between two records and leaves
        // none half calculated.
        if (UserAbortRequested()) {
            result.Cancelled = true;
            break;
        }
        TWClass_Record& record = *records[size_t(index)];
        if (subordinate) {
            // The detail records of one record are written together or not at all.
            int32_t changed = 0;
            FDatabase.WDO_RunInTransaction([&] {
                // The count is carried out of the lambda through the captured variable, because
                // the INVID is noted only after the transaction has ended.
                changed = FData.COMPLEX_CalculateDetailRecords(FDatabase, dataType, tuc_original, record);
            });
            if (changed > 0)
                NoteWritten(record.GetValue(MesFld_INVID));
            // In this mode the sum is of detail records, not of the records passed in. If two
            // records report 3 and 0 changed details, Calculated grows by 3 and only the first
            // INVID is noted. FocusedCalculated is left false here.
            result.Calculated += changed;
            continue;
        }
        // A protected record is passed over silently: it is not counted, gives no message and does
        // not stop the run.
        if (FData.RecordHasReadOnlyCondition(FDatabase, &dataType, record))
            continue;
        // The copy serves twice: it is the old side of the change protocol and the source of the
        // values put back after a refusal or a failed write. It must be taken before the formulas
        // run.
        const std::unique_ptr<TW_Borlex> kept = record.CreateCopy();
        const auto* original = dynamic_cast<const TWClass_Record*>(kept.get());
        const TRecordState stateBefore = record.RecordState();
        // A record that was already marked as changed would otherwise look as if the formulas had
        // changed it. The earlier state is kept in stateBefore for the paths that write nothing.
        record.SetRecordState(trst_read);
        // Actions left over from another record or edit would otherwise be run for this record.
        FData.FormulaActions.clear();
        TMESSaveOptions saveOptions = msop_WithOutMESREGUpdate;
        FData.COMPLEX_CalculateRecordWithFormulas(FDatabase, dataType, formulas, systemFormulas, tuc_original,
                                                  record, saveOptions);
        if (record.RecordState() != trst_update) {
            // Nothing changed, so the record gets back the state it had before the test and no
            // write takes place.
            record.SetRecordState(stateBefore);
            continue;
        }
        TTW_ValidInfo validInfo;
        if (!Validate(dataType, record, validInfo)) {
            // The formulas have already put their results into the record, so a refusal has to
            // undo values and state alike.
            record.AssignValues(*original);
            record.SetRecordState(stateBefore);
            result.Failed = true;
            result.Message = validInfo.ErrorMessage + u"\r\n\r\n"_s + LocalizedString(TextTerminated);
            break;
        }
        // The record, its detail records and the copies its formula actions ask for are one
        // write: a failure stores none of them and gives the record its values back.
        try {
            // The detail records are calculated while the record already holds its new values, and
            // the formula actions come last, so that they copy the record in its final form.
            FDatabase.WDO_RunInTransaction([&] {
                FData.COMPLEX_CalculateDetailRecords(FDatabase, dataType, tuc_original, record);
                record.MES_SetINVTYPEFromID();
                if (dataType.Option_RecordChangeProtocol())
                    record.MES_ChangeProtocol(original, ObjectOwner());
                FDatabase.MEASUREMENTS_RecordAction(dataType, record, saveOptions, tecmd_update);
                if (!FData.FormulaActions.isEmpty())
                    RunFormulaActions(dataType, record);
            });
        } catch (...) {
            // The exception may have come before RunFormulaActions emptied the list. Actions that
            // stayed in it could run at a later post for a different record.
            FData.FormulaActions.clear();
            record.AssignValues(*original);
            record.SetRecordState(stateBefore);
            throw;
        }
        NoteWritten(record.GetValue(MesFld_INVID));
        // Written: the record is read as it is stored, the focused one included.
        if (&record == focused)
            result.FocusedCalculated = true;
        ++result.Calculated;
    }
    return result;
}

bool TMesEditRecordPoster::SetValueCondition(const TWClass_MeasurementDataType& dataType,
                                             TWClass_Record& record, const TWClass_IDList& fields,
                                             int32_t condition)
{
    // A record a rule protects keeps its status as it keeps its values.
    if (FData.RecordHasReadOnlyCondition(FDatabase, &dataType, record))
        return false;
    // Taken before the status is set, because MES_SetValueCondition changes the record in place
    // and a failed write has to undo that.
    const std::unique_ptr<TW_Borlex> before = record.CreateCopy();
    // When no value took a new status the method ends here, so neither the record nor its sample
    // is written.
    if (!record.MES_SetValueCondition(fields, MesFld_FirstParameter, condition))
        return false;
    record.SetRecordState(trst_update);
    const QString invid = record.GetValue(MesFld_INVID);
    // The values' status and the sample's lowest one are one write.
    try {
        FDatabase.WDO_RunInTransaction([&] {
            FDatabase.MEASUREMENTS_RecordAction(dataType, record, msop_WithOutMESREGUpdate, tecmd_update);
            // The sample follows the weakest value, not the condition just set. If one value
            // stands at 3 and another is raised to 4, the sample gets 3.
            SetSampleCondition(invid, record.MES_LowestValueCondition());
        });
    } catch (...) {
        record.AssignValues(static_cast<const TWClass_Record&>(*before));
        throw;
    }
    NoteWritten(invid);
    return true;
}

bool TMesEditRecordPoster::MarkSampleAnalysed(const TWClass_MeasurementDataType& dataType,
                                              const TWClass_Record& record)
{
    // Data types without laboratory conditions leave here, before a location object is loaded for
    // nothing.
    if (!dataType.Option_LabCondition())
        return false;
    return SetSampleCondition(record.GetValue(MesFld_INVID), 2);
}

bool TMesEditRecordPoster::SetSampleCondition(const QString& invid, int32_t condition)
{
    // The object can be null, for an empty INVID or one without an object number. The current
    // condition is compared only after the lookup has succeeded, since until then it is just the
    // initial 0.
    TWClass_BorlexObject* object = LocationObject(invid);
    TWClass_Record* sample = nullptr;
    int32_t conditionField = -1;
    int32_t current = 0;
    if (!object || !object->SAMPLES_GetSampleCondition(invid, sample, conditionField, current) ||
        current == condition)
        return false;
    // The sample record belongs to the kept location object, so the change is made in that object
    // first and then saved with it. This is why a failed save has to drop the object.
    sample->SetValueInt(conditionField, condition);
    sample->SetRecordState(trst_update);
    const TProgressSilenceScope silence;
    try {
        TObjectDatabaseAccess(FDatabase, FRegistered)
            .OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags | TPJO_SaveLOCOption::slo_History);
    } catch (...) {
        // What the database did not take is read again at the next use.
        ForgetLocationObject();
        throw;
    }
    return true;
}

// The returned pointer stays owned by the poster. It is valid until a call with an INVID of
// another object or until ForgetLocationObject, so callers should not store it.
TWClass_BorlexObject* TMesEditRecordPoster::LocationObject(const QString& invid)
{
    if (invid.isEmpty())
        return nullptr;
    // The first ten characters of an INVID decide which object it belongs to. Two INVIDs that
    // differ only after them share the kept object, and the second one costs no load.
    if (FBorlexObject && FBorlexObject->INVID_GetLocationINVID().left(10) == invid.left(10))
        return FBorlexObject.get();
    // The old object goes before the new one is looked for, so an INVID without an object number
    // or a failed load leaves nothing kept.
    FBorlexObject.reset();
    int32_t objectID = 0;
    if (!INVID_TryObjectID(invid, objectID))
        return nullptr;
    // Loaded through a local pointer and kept only once the load has finished. If loading throws,
    // FBorlexObject stays empty and the next call tries again.
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    const TProgressSilenceScope silence;
    TObjectDatabaseAccess(FDatabase, FRegistered)
        .OBJECT_LoadData(*object, INVID_ProjectID(invid), objectID, MakeTableTypeSet({1, 8, 9, 10}),
                         MakeTableTypeSet({11}));
    FBorlexObject = std::move(object);
    return FBorlexObject.get();
}

void TMesEditRecordPoster::ForgetLocationObject()
{
    FBorlexObject.reset();
}

void TMesEditRecordPoster::RunFormulaActions(const TWClass_MeasurementDataType& dataType,
                                             const TWClass_Record& record)
{
    // The list is copied and emptied before the first insert, so a failing insert cannot leave
    // actions behind to be run a second time.
    const QStringList actions = FData.FormulaActions;
    FData.FormulaActions.clear();
    const TWClass_MeasurementDescription* description = FDatabase.MEASUREMENTS_Description();
    for (const QString& action : actions) {
        // An entry such as "1|ABC" splits into the kind "1" and the data type "ABC". An entry with
        // another kind, or without a separator, is skipped without a message.
        const QStringList parts = action.split(u'|');
        if (parts.size() < 2 || parts[0].trimmed() != u"1"_s || !description)
            continue;
        const TWClass_MeasurementDataType* target =
            description->DATATYPE_COMPLEX_FindDataType(parts[1].trimmed());
        // An unknown data type is skipped, and so is the record's own, which would duplicate the
        // record within its table.
        if (!target || target == &dataType)
            continue;
        // The record is first put into a one-row table with the complete layout of its data type,
        // because the transfer to the target's layout works from table to table.
        auto source = TW_Borlex::CreateRoot<TWClass_Table>();
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*source->TableStructure()->FieldDefs(),
                                                        dtfltp_CompleteTable);
        source->AppendRecord()->AssignValues(record);
        auto copy = TW_Borlex::CreateRoot<TWClass_Table>();
        target->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*copy->TableStructure()->FieldDefs(),
                                                       dtfltp_CompleteTable);
        copy->AppendTableByStructure(source.get());
        // The copy must not carry the GUID of the record it came from; msop_NewSMPID below
        // likewise asks for a sample id of its own.
        for (qsizetype i = 0; i < copy->RecordCount(); ++i)
            copy->GetRecord(int32_t(i))->SetValue(MesFld_BORLEXGUID, QString());
        FDatabase.MEASUREMENTS_InsertTable(*target, *copy, msop_NewSMPID, 2393);
        NoteWritten(record.GetValue(MesFld_INVID));
    }
}

void TMesEditRecordPoster::ForgetFormulaActions()
{
    FData.FormulaActions.clear();
}

// Deletes only what is stored. The record object stays alive and is still read for its INVID, so a
// caller that wants it gone has to free it afterwards.
void TMesEditRecordPoster::DeleteRecord(const TWClass_MeasurementDataType& dataType, TWClass_Record& record)
{
    FDatabase.MEASUREMENTS_RecordAction(dataType, record, {}, tecmd_delete);
    NoteWritten(record.GetValue(MesFld_INVID));
}

// Deleted records are freed here, so their pointers in the selection must not be used after the
// call. Each deletion is a write of its own, with no transaction around the whole, which is why a
// cancel can keep what was done.
TMesEditDeletion TMesEditRecordPoster::DeleteSelectedRecords(const TWClass_MeasurementDataType& dataType,
                                                             const std::vector<TWClass_Record*>& selected)
{
    TMesEditDeletion result;
    if (selected.empty())
        return result;
    TComplexDataTypeRecordReferences details;
    FData.COMPLEX_CollectSubDataTypeRecords(dataType, selected, details);
    // Checked over all collected detail records before the first deletion, so a refusal leaves
    // everything in place.
    if (FData.DetailRecordHasReadOnlyCondition(FDatabase, details)) {
        result.Refused = true;
        result.Message = LocalizedString(2540);
        return result;
    }
    // One step per record, the detail records first; a cancel keeps what was deleted.
    int32_t total = int32_t(selected.size());
    // Two selected records with three detail records between them make five steps.
    for (qsizetype level = 0; level < details.Count(); ++level)
        if (const TComplexDataTypeRecords* group = details.At(level))
            total += int32_t(group->RecordReferences.Count());
    const TProgressActionScope progress(4748, total, true);
    int32_t done = 0;
    // Shows the step, counts it and then asks for a cancel. Once set, Cancelled stays set, so each
    // later call returns false as well.
    const auto nextStep = [&]() {
        if (ProgressAction_Shown())
            ProgressAction_SetActionTxtInc(LocalizedString(4748) + u"...\r\n"_s +
                                           LocalizedStringFmt(3293, {TWVariant(done + 1), TWVariant(total)}));
        ++done;
        if (UserAbortRequested())
            result.Cancelled = true;
        return !result.Cancelled;
    };
    // Runs from the deepest level upwards, so detail records go before the records they belong to.
    for (qsizetype level = details.Count() - 1; level >= 0; --level) {
        const TComplexDataTypeRecords* group = details.At(level);
        if (!group || !group->DataTypeReference)
            continue;
        // The pointers are copied first, so the loop does not walk the group's own list while its
        // records are being freed.
        const std::vector<TWClass_Record*> records(group->RecordReferences.begin(),
                                                   group->RecordReferences.end());
        for (TWClass_Record* record : records) {
            // This leaves only the inner loop. The next level stops at its own first step, because
            // Cancelled remains set.
            if (!nextStep())
                break;
            FDatabase.MEASUREMENTS_RecordAction(*group->DataTypeReference, *record, {}, tecmd_delete);
            record->FreeMySelf();
        }
    }
    for (TWClass_Record* record : selected) {
        if (result.Cancelled || !nextStep())
            break;
        if (FData.RecordHasReadOnlyCondition(FDatabase, &dataType, *record)) {
            ++result.Skipped;
            continue;
        }
        DeleteRecord(dataType, *record);
        // Comes after DeleteRecord, which still reads the INVID from the record.
        record->FreeMySelf();
        ++result.Deleted;
    }
    if (result.Skipped > 0)
        result.Message = LocalizedStringFmt(2549, {TWVariant(result.Skipped)});
    return result;
}

TMesEditCompaction TMesEditRecordPoster::CompactRecords(const TWClass_MeasurementDataType& dataType,
                                                        TWClass_Table& table, const QStringList& groups)
{
    TMesEditCompaction result;
    const int32_t total = int32_t(groups.size());
    {
        const TProgressActionScope progress(7404, total, true);
        for (const QString& group : groups) {
            if (ProgressAction_Shown())
                ProgressAction_SetActionTxtInc(LocalizedString(7404));
            if (UserAbortRequested()) {
                result.Cancelled = true;
                break;
            }
            std::vector<TWClass_Record*> records;
            table.GetMultipleMesRecords(group, records);
            // With fewer than two records found there is nothing to combine; the group is passed
            // over and not counted as a conflict.
            if (records.size() < 2)
                continue;
            // One protected record is enough to keep the whole group out, even if the others could
            // be combined.
            const bool readOnly = std::any_of(records.begin(), records.end(), [&](TWClass_Record* record) {
                return FData.RecordHasReadOnlyCondition(FDatabase, &dataType, *record);
            });
            if (readOnly) {
                result.Conflicts = true;
                continue;
            }
            // A failed write leaves the first record as the database holds it.
            TWClass_Record* first = records.front();
            const std::unique_ptr<TW_Borlex> before = first->CreateCopy();
            std::vector<TWClass_Record*> absorbed;
            for (size_t i = 1; i < records.size(); ++i) {
                // Each record is tested against the first one as it stands after the earlier
                // merges, so the order matters. If a field is empty in the first record, 5 in the
                // second and 7 in the third, the second is absorbed and the third then conflicts
                // with the 5.
                if (first->CanCombineRecord(*records[i], MesFld_FirstParameter)) {
                    first->CombineRecord(*records[i], MesFld_FirstParameter);
                    absorbed.push_back(records[i]);
                } else {
                    result.Conflicts = true;
                }
            }
            // Nothing was taken over, so the first record is unchanged and needs no write.
            if (absorbed.empty())
                continue;
            try {
                FDatabase.WDO_RunInTransaction([&] {
                    FDatabase.MEASUREMENTS_RecordAction(dataType, *first, {}, tecmd_update);
                    for (TWClass_Record* record : absorbed)
                        FDatabase.MEASUREMENTS_RecordAction(dataType, *record, {}, tecmd_delete);
                });
            } catch (...) {
                first->AssignValues(static_cast<const TWClass_Record&>(*before));
                throw;
            }
            NoteWritten(first->GetValue(MesFld_INVID));
            for (TWClass_Record* record : absorbed) {
                // The INVID has to be read before the next line frees the record. Freeing waits
                // until the transaction is through, because after a failure the absorbed records
                // are still stored.
                NoteWritten(record->GetValue(MesFld_INVID));
                record->FreeMySelf();
            }
            ++result.Groups;
            // The kept record is counted too. A group of three with one conflict absorbs one
            // record and adds 2, and a group that combines fully adds 3.
            result.Records += int32_t(absorbed.size()) + 1;
        }
    }
    if (result.Groups > 0)
        result.Message =
            LocalizedStringFmt(8820, {TWVariant(result.Records), TWVariant(result.Groups)}) + u"\r\n\r\n"_s;
    // Appended rather than assigned, so one message can report combined groups and conflicts
    // together. If no group was combined, it stands alone.
    if (result.Conflicts)
        result.Message += LocalizedString(8821);
    return result;
}

TMesEditLink TMesEditRecordPoster::LinkRecords(const TWClass_MeasurementDataType& dataType,
                                               const std::vector<TWClass_Record*>& selected,
                                               const QString& destinationINVID, bool copy)
{
    TMesEditLink result;
    const int32_t total = int32_t(selected.size());
    const uint16_t stepText = copy ? 8816 : 8814;
    const TProgressActionScope progress(8812, total + 1, true);
    for (TWClass_Record* record : selected) {
        if (ProgressAction_Shown())
            ProgressAction_SetActionTxtInc(
                LocalizedString(stepText) + u"...\r\n"_s +
                LocalizedStringFmt(3293, {TWVariant(result.Records + 1), TWVariant(total)}));
        if (UserAbortRequested()) {
            result.Cancelled = true;
            break;
        }
        // Collected and checked for one record at a time. A protected record therefore stops the
        // work at its turn, while those before it stay moved or copied.
        TComplexDataTypeRecordReferences details;
        FData.COMPLEX_CollectSubDataTypeRecords(dataType, *record, details);
        if (FData.RecordHasReadOnlyCondition(FDatabase, &dataType, *record) ||
            FData.DetailRecordHasReadOnlyCondition(FDatabase, details)) {
            result.Refused = true;
            break;
        }
        // Read before a move overwrites the field; it is needed both for putting the records back
        // and for noting the place they left.
        const QString source = record->GetValue(MesFld_INVID);
        if (copy && details.TotalRecordCount > 0) {
            FData.COMPLEX_InsertComplexDataTypeRecords(FDatabase, dataType, 0,
                                                       TMESInsertDetailRecordOption::midro_ClearGuid,
                                                       destinationINVID, details, *record);
        } else if (copy) {
            // The twin lives in a temporary table with the complete layout, so the record in the
            // grid keeps its INVID and GUID. The table owns the twin and frees it at the end of
            // this branch.
            auto holder = TW_Borlex::CreateRoot<TWClass_Table>();
            dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*holder->TableStructure()->FieldDefs(),
                                                            dtfltp_CompleteTable);
            TWClass_Record* twin = holder->AppendRecord();
            twin->AssignValues(*record);
            twin->SetValue(MesFld_INVID, destinationINVID);
            // Must follow the new INVID, from which the type is derived.
            twin->MES_SetINVTYPEFromID();
            twin->SetValue(MesFld_BORLEXGUID, QString());
            FDatabase.MEASUREMENTS_RecordAction(dataType, *twin, {}, tecmd_insert);
        } else {
            // Moved with its detail records at once; a failure leaves them where they were.
            std::vector<std::pair<const TWClass_MeasurementDataType*, TWClass_Record*>> moved;
            // Gathers the detail records from the deepest level up and puts the selected record
            // last, so one loop can write them all and another can put them all back.
            for (qsizetype level = details.Count() - 1; level >= 0; --level) {
                const TComplexDataTypeRecords* group = details.At(level);
                if (group && group->DataTypeReference)
                    for (TWClass_Record* detail : group->RecordReferences)
                        moved.emplace_back(group->DataTypeReference, detail);
            }
            moved.emplace_back(&dataType, record);
            try {
                FDatabase.WDO_RunInTransaction([&] {
                    for (const auto& [type, each] : moved) {
                        each->SetValue(MesFld_INVID, destinationINVID);
                        each->MES_SetINVTYPEFromID();
                        FDatabase.MEASUREMENTS_RecordAction(*type, *each, {}, tecmd_update);
                    }
                });
            } catch (...) {
                // Covers the whole list, including records the failed loop had not reached. They
                // all get the selected record's old INVID, and the type is derived again from it.
                for (const auto& [type, each] : moved) {
                    each->SetValue(MesFld_INVID, source);
                    each->MES_SetINVTYPEFromID();
                }
                throw;
            }
        }
        // Both places are noted, for a copy as well as for a move.
        NoteWritten(source);
        NoteWritten(destinationINVID);
        ++result.Records;
    }
    return result;
}

QString TMesEditRecordPoster::ObjectOwner() const
{
    const QString owner = FDatabase.WDO_GetObjOwner();
    return owner.isEmpty() ? GetWindowsUserName() : owner;
}

void TMesEditRecordPoster::NoteWritten(const QString& invid)
{
    if (invid.isEmpty())
        return;
    // Binary search keeps the list sorted and free of duplicates. With "A" and "C" stored, "B"
    // goes in between them, and a second "B" is found and left out.
    const auto at = std::lower_bound(FWrittenINVIDs.begin(), FWrittenINVIDs.end(), invid);
    if (at == FWrittenINVIDs.end() || *at != invid)
        FWrittenINVIDs.insert(at, invid);
}

bool TMesEditRecordPoster::DescriptionsInstalled() const
{
    const TWClass_ObjectTypeDefinitions* definitions = FDatabase.DatabaseOTD();
    return definitions && definitions->FindObjectType(u"W1BORLOG"_s);
}

int32_t TMesEditRecordPoster::DescriptionField(const TWClass_TableStructure& structure)
{
    // The object answers for any structure; a fresh one asks nothing of the database.
    const auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // The call also yields a name, which is not needed here; only the field number is returned.
    QString name;
    return object->TRANSLATE_GenerateDescriptionGetInfo(structure, name);
}

bool TMesEditRecordPoster::GenerateDescription(TWClass_Record& record, const TWClass_TableStructure& structure)
{
    const int32_t field = DescriptionField(structure);
    TWClass_ObjectTypeDefinitions* definitions = FDatabase.DatabaseOTD();
    // All preconditions are tested before an object is built, so a false result leaves the record
    // untouched.
    if (field < 0 || !definitions || !DescriptionsInstalled())
        return false;
    // A borehole log of its own, never saved: it only lends its description rules and code lists.
    const QString objectType = u"W1BORLOG"_s;
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->RUNTIME_Initialisation(u"030164"_s, 1, *definitions, objectType);
    // The dictionaries are loaded into the database's shared definitions, not into the temporary
    // object, so they remain there after it is gone.
    definitions->LoadObjectTypeDictionaries(FRegistered, objectType, {}, {},
                                            TWClass_ObjectTypeDefinitions::dilopt_CheckObjectTypeInstalled);
    object->TRANSLATE_GenerateDescription(record, structure, field, -1);
    return true;
}

QString TMesEditRecordPoster::PluginParameterText(const QString& dataType, const QString& sampleID,
                                                  const QString& fieldName, const QString& fieldContent)
{
    QString text = u"[PluginParams]\r\nDATATYPE="_s + dataType + u"\r\nSMPID="_s + sampleID + u"\r\n"_s;
    if (!fieldName.isEmpty()) {
        // The plug-in reads the text as INI lines: a memo's line breaks must not start a line of
        // their own, which could name another sample.
        QString oneLine = fieldContent;
        // The pair CR LF is replaced first, so it gives one space instead of two. Single CR or LF
        // characters follow: "a\r\nb\nc" becomes "a b c".
        oneLine.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
        text += u"FIELDNAME="_s + fieldName + u"\r\nFIELDCONTENT="_s + oneLine + u"\r\n"_s;
    }
    return text;
}
