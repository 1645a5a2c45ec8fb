#include "schema/tables/TRecordValueEnumerator.h"

#include "measurements/TMEMClass_RecordValue.h"
#include "schema/tables/TW_Record.h"

bool TRecordValueEnumerator::MoveNext()
{
    if (FValueIndex < FRecord->ValueCount())
        ++FValueIndex;
    return FValueIndex < FRecord->ValueCount();
}

TRecordValueEnumItem TRecordValueEnumerator::Current() const
{
    TRecordValueEnumItem item;
    if (const TMEMClass_RecordValue* entry = FRecord->GetRecordValueAt(FValueIndex)) {
        item.FieldIndex = entry->FieldIndex;
        item.Value = entry->Value;
        item.ValueExt = entry->MesValExt();
    }
    return item;
}
