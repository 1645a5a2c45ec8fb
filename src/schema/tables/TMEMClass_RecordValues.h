#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "schema/tables/TMEMClass_RecordValue.h"

#include <cstdint>

// The stored values of a record in the order they were added, owned. Look-ups by field index
// scan from the front: records hold tens of values.
class TMEMClass_RecordValues : public TBorlexObjectCollection<TMEMClass_RecordValue>
{
public:
    TMEMClass_RecordValues() : TBorlexObjectCollection<TMEMClass_RecordValue>(true) {}

    // A new empty entry at the end.
    TMEMClass_RecordValue* AppendRecordValue();
    // The first entry of the field index; none when there is none.
    TMEMClass_RecordValue* GetRecordValue(int32_t aIndex) const;
    // The entry of the field index, appended when missing; an index outside 0..65535 raises the
    // list-index error.
    TMEMClass_RecordValue* RecordValueNeeded(int32_t aIndex);
    // Frees the first entry of the field index, when there is one.
    void RemoveRecordValue(int32_t aIndex);
    // Copies of the source's entries, in its order, replace these.
    void AssignClass(const TMEMClass_RecordValues& source);
};
