#include "schema/tables/TW_RecordValues.h"

#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TW_MesValueExtension.h"
#include "schema/tables/TW_RecordValue.h"

BORLEX_CLASS_IMPL(TWClass_RecordValues, TW_Borlex)

void TWClass_RecordValues::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_RecordValue::StaticClass());
}

void TWClass_RecordValues::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_RecordValue::StaticClass();
    options.OrderImportant = false;
}

TWClass_RecordValue* TWClass_RecordValues::AddRecordValue()
{
    return AddClassToCollection<TWClass_RecordValue>();
}

TWClass_RecordValue* TWClass_RecordValues::RecordValue(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_RecordValue::StaticClass())
               ? static_cast<TWClass_RecordValue*>(item)
               : nullptr;
}

void TWClass_RecordValues::AssignMEM2ClassItems(const TMEMClass_RecordValues& MEMItems)
{
    FreeAll();
    for (const TMEMClass_RecordValue* entry : MEMItems) {
        TWClass_RecordValue* item = AddRecordValue();
        item->SetFieldIndex(entry->FieldIndex);
        item->SetValue(entry->Value);
        if (const TMEMClass_MesValueExtension* extension = entry->MesValExt())
            item->MesValueExtensionNeed()->AssignMEM2ClassItems(*extension);
    }
}

void TWClass_RecordValues::AssignClass2MEMItems(TMEMClass_RecordValues& MEMItems) const
{
    MEMItems.FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_RecordValue* item = RecordValue(i);
        if (!item || item->Value().isEmpty() || MEMItems.GetRecordValue(item->FieldIndex()))
            continue;
        TMEMClass_RecordValue* entry = MEMItems.AppendRecordValue();
        entry->FieldIndex = item->FieldIndex();
        entry->Value = item->Value();
        if (const TWClass_MesValueExtension* extension = item->MesValExt())
            extension->AssignClass2MEMItems(*entry->MesValueExtensionNeed());
    }
}
