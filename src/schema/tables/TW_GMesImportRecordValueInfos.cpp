/*
 * Keeps the import states of one record's fields as entries that are found by a linear search on
 * the field position. Both Add methods go through ValueInfoNeeded, which reuses an existing entry,
 * so the validity and the update state of a field end up in the same place. GetFieldStates also
 * answers for fields without an entry, from KeepFieldsFrom and the caller's linked flag.
 */
#include "schema/tables/TW_GMesImportRecordValueInfos.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportRecordValueInfos, TW_Borlex)

void TWClass_GMesImportRecordValueInfos::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GMesImportRecordValueInfo::StaticClass());
}

void TWClass_GMesImportRecordValueInfos::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // KeepFieldsFrom is a plain member and not a property set up in InitProperties, so it is
    // carried over here. A source of another class leaves it unchanged.
    if (const auto* infos = dynamic_cast<const TWClass_GMesImportRecordValueInfos*>(source))
        KeepFieldsFrom = infos->KeepFieldsFrom;
}

void TWClass_GMesImportRecordValueInfos::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_GMesImportRecordValueInfo::StaticClass();
}

TWClass_GMesImportRecordValueInfo* TWClass_GMesImportRecordValueInfos::ValueInfo(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_GMesImportRecordValueInfo::StaticClass())
               ? static_cast<TWClass_GMesImportRecordValueInfo*>(item)
               : nullptr;
}

TWClass_GMesImportRecordValueInfo* TWClass_GMesImportRecordValueInfos::FindValueInfo(int32_t fieldIndex) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GMesImportRecordValueInfo* info = ValueInfo(i);
        if (info && info->FieldIndex() == fieldIndex)
            return info;
    }
    return nullptr;
}

TWClass_GMesImportRecordValueInfo* TWClass_GMesImportRecordValueInfos::ValueInfoNeeded(int32_t fieldIndex)
{
    TWClass_GMesImportRecordValueInfo* info = FindValueInfo(fieldIndex);
    if (!info)
        info = AddClassToCollection<TWClass_GMesImportRecordValueInfo>();
    // Positions must fit into int16_t (at most 32767), because FindValueInfo compares the stored
    // 16-bit number with the full argument.
    info->SetFieldIndex(static_cast<int16_t>(fieldIndex));
    return info;
}

TWClass_GMesImportRecordValueInfo*
TWClass_GMesImportRecordValueInfos::AddValidInfo(int32_t fieldIndex, TGMesImportValueValidState state,
                                                 const QString& message)
{
    TWClass_GMesImportRecordValueInfo* info = ValueInfoNeeded(fieldIndex);
    // A second call for the same field replaces the earlier verdict and message, while an update
    // state set through AddUpdateInfo stays.
    info->SetValidState(state);
    info->SetValidMessage(message);
    return info;
}

TWClass_GMesImportRecordValueInfo*
TWClass_GMesImportRecordValueInfos::AddUpdateInfo(int32_t fieldIndex, TGMesImportValueUpdateState state)
{
    TWClass_GMesImportRecordValueInfo* info = ValueInfoNeeded(fieldIndex);
    info->SetUpdateState(state);
    return info;
}

// Looks at entries only. On an empty collection even gmivs_IsValid gives false, although
// GetFieldStates reports a field without an entry as valid.
bool TWClass_GMesImportRecordValueInfos::HasValidState(TGMesImportValueValidState state) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_GMesImportRecordValueInfo* info = ValueInfo(i);
        if (info && info->ValidState() == state)
            return true;
    }
    return false;
}

bool TWClass_GMesImportRecordValueInfos::HasUpdateState(TGMesImportValueUpdateState state) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_GMesImportRecordValueInfo* info = ValueInfo(i);
        if (info && info->UpdateState() == state)
            return true;
    }
    return false;
}

void TWClass_GMesImportRecordValueInfos::GetFieldStates(int32_t fieldIndex, bool linked,
                                                        TGMesImportValueUpdateState& updateState,
                                                        TGMesImportValueValidState& validState) const
{
    if (const TWClass_GMesImportRecordValueInfo* info = FindValueInfo(fieldIndex)) {
        updateState = info->UpdateState();
        validState = info->ValidState();
        return;
    }
    validState = gmivs_IsValid;
    // With KeepFieldsFrom at 8, field 9 without an entry is kept even when linked, while a linked
    // field 3 is gmius_New. The test for >= 0 keeps the -1 default from matching every position.
    if (KeepFieldsFrom >= 0 && fieldIndex >= KeepFieldsFrom)
        updateState = gmius_Keep;
    else
        updateState = linked ? gmius_New : gmius_WithoutParameter;
}
