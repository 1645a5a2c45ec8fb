/*
 * Keeps owned entries in a list that is searched from the front by field index. RecordValueNeeded
 * builds on GetRecordValue and AppendRecordValue. Appending does not check for duplicates, so
 * after a removal a second entry of the same index becomes the one found.
 */
#include "schema/tables/TMEMClass_RecordValues.h"

#include <limits>
#include <memory>

TMEMClass_RecordValue* TMEMClass_RecordValues::AppendRecordValue()
{
    auto entry = std::make_unique<TMEMClass_RecordValue>();
    // The unique_ptr lets go of the entry only after Insert has returned, so an exception there
    // still frees it.
    Insert(entry.get());
    return entry.release();
}

TMEMClass_RecordValue* TMEMClass_RecordValues::GetRecordValue(int32_t aIndex) const
{
    // Field indexes are 16 bits wide; a wider index must not find a truncated one.
    if (aIndex < 0 || aIndex > std::numeric_limits<uint16_t>::max())
        return nullptr;
    for (TMEMClass_RecordValue* entry : *this) {
        if (entry->FieldIndex == aIndex)
            return entry;
    }
    return nullptr;
}

TMEMClass_RecordValue* TMEMClass_RecordValues::RecordValueNeeded(int32_t aIndex)
{
    if (TMEMClass_RecordValue* entry = GetRecordValue(aIndex))
        return entry;
    // Tested before appending, so a bad index leaves no entry behind; the cast below would turn
    // 65536 into 0.
    if (aIndex < 0 || aIndex > std::numeric_limits<uint16_t>::max())
        BorlexCollections::RaiseListIndexError(aIndex);
    TMEMClass_RecordValue* entry = AppendRecordValue();
    entry->FieldIndex = static_cast<uint16_t>(aIndex);
    return entry;
}

void TMEMClass_RecordValues::RemoveRecordValue(int32_t aIndex)
{
    if (TMEMClass_RecordValue* entry = GetRecordValue(aIndex))
        FreeItem(entry);
}

void TMEMClass_RecordValues::AssignClass(const TMEMClass_RecordValues& source)
{
    if (&source == this)
        return;
    FreeAll();
    for (const TMEMClass_RecordValue* entry : source)
        AppendRecordValue()->AssignClass(*entry);
}
