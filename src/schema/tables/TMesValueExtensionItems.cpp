/*
 * Maps the columns of a table to value-extension keys by looking up each field name in the key
 * table. Every match becomes an owned item; other fields are passed over.
 */
#include "schema/tables/TMesValueExtensionItems.h"

#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"

#include <memory>

void TMesValueExtensionItems::PrepareExtensionItems(const TWClass_TableStructure* tableStructure)
{
    FreeAll();
    const TWClass_FieldDefs* fieldDefs = tableStructure ? tableStructure->FieldDefs() : nullptr;
    if (!fieldDefs)
        return;
    for (qsizetype i = 0; i < fieldDefs->Count(); ++i) {
        const TWClass_FieldDef* fieldDef = fieldDefs->FieldDef(i);
        if (!fieldDef)
            continue;
        const TMesValueExtensionType* type = MesValueExtensionTypeByName(fieldDef->Field_Name());
        if (!type)
            continue;
        auto item = std::make_unique<TMesValueExtensionItem>();
        item->MVExt_Value = type->MVExt_Value;
        item->MVExt_Read = type->MVExt_Read;
        // The position counts all fields, not just the matches: a MESSENSIB column at position 3
        // gives key number 4, read as float, with index 3.
        item->MVExt_Index = static_cast<int32_t>(i);
        Insert(item.get());
        item.release();
    }
}
