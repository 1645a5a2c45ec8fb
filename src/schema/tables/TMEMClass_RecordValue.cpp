/*
 * Keeps one field value and creates its extension only on demand, so an entry without one holds a
 * null pointer.
 */
#include "schema/tables/TMEMClass_RecordValue.h"

#include "schema/tables/TMEMClass_MesValueExtension.h"

TMEMClass_RecordValue::TMEMClass_RecordValue() = default;

TMEMClass_RecordValue::TMEMClass_RecordValue(uint16_t fieldIndex, const QString& value)
    : FieldIndex(fieldIndex), Value(value)
{
}

// Defaulted here rather than in the header, because unique_ptr needs the complete extension type
// to delete it.
TMEMClass_RecordValue::~TMEMClass_RecordValue() = default;

TMEMClass_MesValueExtension* TMEMClass_RecordValue::MesValueExtensionNeed()
{
    if (!FMesValExt)
        FMesValExt = std::make_unique<TMEMClass_MesValueExtension>();
    return FMesValExt.get();
}

void TMEMClass_RecordValue::MesValueExtensionClear()
{
    FMesValExt.reset();
}

void TMEMClass_RecordValue::AssignClass(const TMEMClass_RecordValue& source)
{
    if (&source == this)
        return;
    FieldIndex = source.FieldIndex;
    Value = source.Value;
    // Dropping the old extension first makes MesValueExtensionNeed start from a new one.
    FMesValExt.reset();
    if (source.FMesValExt)
        MesValueExtensionNeed()->Assign(*source.FMesValExt);
}
