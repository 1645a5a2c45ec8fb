/*
 * Decides, apart from the grid, what a newly added record starts with and when cells and records
 * may be changed. The functions keep no state: what they need comes in as arguments, and results
 * go into the passed record, the refusal text or the returned flag. Filling follows a fixed order:
 * first the INVID, then the defaults around it, then date and time, and last the type, which must
 * see the final INVID.
 */
#include "editor/measurementeditor/TMesEditRecordRules.h"

#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"

void TMesEditRecordRules::FillNewRecord(const TWClass_MeasurementDataType& dataType,
                                        const TWClass_MesEdit_DatTypOptions* options, TWClass_Record& record,
                                        const TMesEditNewRecordContext& context)
{
    using O = TWClass_MesEdit_DatTypOptions;
    if (!record.GetValue(MesFld_INVID).isEmpty())
        record.SetValue(MesFld_BORLEXGUID, QString());
    else if (dataType.INFO_HasParentDataType())
        record.SetValue(MesFld_INVID, context.MasterINVID);
    else if (!context.INVIDColumnShown && !context.NodeINVID.isEmpty())
        record.SetValue(MesFld_INVID, context.NodeINVID);

    if (!context.Duplicated && options) {
        const int16_t kind = options->RecordDefault();
        const bool fromPrevious =
            kind == O::RecordDefaultPrevious || kind == O::RecordDefaultPreviousWithINVID;
        // Fast input needs the previous record for its time step even when the defaults are the
        // stored ones. Without a previous record source is null, and both the copy and the time
        // step drop out.
        const TWClass_Record* source = options->FastInput() || fromPrevious ? context.Previous : nullptr;
        if (kind != O::RecordDefaultNone) {
            const QString invid = record.GetValue(MesFld_INVID);
            const QString guid = record.GetValue(MesFld_BORLEXGUID);
            const QString masterSample = record.GetValue(MesFld_PARSMPID);
            if (kind == O::RecordDefaultStored) {
                record.AssignValues(options->DataDefaults());
            } else {
                if (source)
                    record.AssignValues(*source);
                dataType.EDIT_SetRecordDefaults(record);
            }
            // The defaults can bring the identity of another record, so the sample id is emptied
            // and the three values saved above are put back.
            record.SetValue(MesFld_SMPID, QString());
            record.SetValue(MesFld_INVID, invid);
            record.SetValue(MesFld_BORLEXGUID, guid);
            record.SetValue(MesFld_PARSMPID, masterSample);
            if (kind == O::RecordDefaultPreviousWithINVID && context.INVIDColumnShown && source)
                record.SetValue(MesFld_INVID, source->GetValue(MesFld_INVID));
        }
        if (options->FastInput() && source)
            dataType.EDIT_SetRecordTimeStamp(
                record, options->AddTimeSpan(source->GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME)));
        if (dataType.Option_WithoutDateTime())
            record.SetValueDate(MesFld_SMPDATE, context.Today);
    }
    record.MES_SetINVTYPEFromID();
}

bool TMesEditRecordRules::CanEditCell(bool convertedUnits, bool readOnlyCondition, bool laboratoryMode,
                                      int fieldIndex, bool hasValue, int32_t valueCondition, bool gridAllows)
{
    if (convertedUnits || readOnlyCondition)
        return false;
    // A filled field after MesFld_SMPID with value condition 2 goes on to the grid's own answer;
    // with condition 3 it is refused here.
    if (laboratoryMode && !(fieldIndex > MesFld_SMPID && hasValue && valueCondition < 3))
        return false;
    return gridAllows;
}

bool TMesEditRecordRules::CanInsertRecord(bool laboratoryMode, bool startTextMode, bool selectionNode,
                                          QString& refusalText)
{
    // Cleared first, so that false with an empty text means a refusal without a message.
    refusalText.clear();
    if (laboratoryMode || startTextMode)
        return false;
    if (selectionNode) {
        refusalText = LocalizedString(7316);
        return false;
    }
    return true;
}
