#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/tables/TW_GMesImportRecordValueInfo.h"

#include <QString>

#include <cstdint>

// The field states of one imported record, at most one per field position.
class TWClass_GMesImportRecordValueInfos : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportRecordValueInfos)

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;

    // The fields from this position on that have no entry keep their value (an existing record
    // that is updated); -1: none.
    int32_t KeepFieldsFrom = -1;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the items.
    TWClass_GMesImportRecordValueInfo* ValueInfo(qsizetype index) const;
    // The entry of the field position; none when there is none.
    TWClass_GMesImportRecordValueInfo* FindValueInfo(int32_t fieldIndex) const;
    // Finds or appends the entry of the field position and sets its validity and message; a new
    // entry keeps the update state gmius_New.
    TWClass_GMesImportRecordValueInfo* AddValidInfo(int32_t fieldIndex, TGMesImportValueValidState state,
                                                    const QString& message);
    // Finds or appends the entry of the field position and sets its update state.
    TWClass_GMesImportRecordValueInfo* AddUpdateInfo(int32_t fieldIndex, TGMesImportValueUpdateState state);
    bool HasValidState(TGMesImportValueValidState state) const;
    bool HasUpdateState(TGMesImportValueUpdateState state) const;
    // The states of the field: those of its entry, else valid and gmius_Keep for a field of a kept
    // record, gmius_New for a field the import feeds (linked), gmius_WithoutParameter for one it
    // does not.
    void GetFieldStates(int32_t fieldIndex, bool linked, TGMesImportValueUpdateState& updateState,
                        TGMesImportValueValidState& validState) const;

private:
    TWClass_GMesImportRecordValueInfo* ValueInfoNeeded(int32_t fieldIndex);
};
