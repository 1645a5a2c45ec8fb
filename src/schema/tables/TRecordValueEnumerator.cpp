/*
 * Steps through a record by position, starting one before the first value, and builds each item
 * from the record's value view.
 */
#include "schema/tables/TRecordValueEnumerator.h"

#include "schema/tables/TW_Record.h"

bool TRecordValueEnumerator::MoveNext()
{
    // The position stops at ValueCount, so further calls keep answering false.
    if (FValueIndex < FRecord->ValueCount())
        ++FValueIndex;
    return FValueIndex < FRecord->ValueCount();
}

TRecordValueEnumItem TRecordValueEnumerator::Current() const
{
    TRecordValueEnumItem item;
    uint16_t field = 0;
    TRecordValueView value;
    if (FRecord->GetValueViewAt(FValueIndex, field, value)) {
        item.FieldIndex = field;
        item.Value = value.ToString();
        item.ValueExt = const_cast<TMEMClass_MesValueExtension*>(value.Extension);
    }
    return item;
}
