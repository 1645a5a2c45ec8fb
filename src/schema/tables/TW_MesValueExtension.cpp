/*
 * Converts a measured value's extension between its in-memory lines and its stored properties.
 * Each method walks the table MesValueExtensionTypes and picks the accessor by the entry's read
 * type, so the three switches must agree on the property type of each kind. The key number serves
 * both as the property ident and as the name of the in-memory line.
 */
#include "schema/tables/TW_MesValueExtension.h"

#include "foundation/model/TW_Property.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMesValueExtensionType.h"

BORLEX_CLASS_IMPL(TWClass_MesValueExtension, TW_Borlex)

void TWClass_MesValueExtension::InitProperties()
{
    TW_Borlex::InitProperties();
    for (const TMesValueExtensionType& entry : MesValueExtensionTypes) {
        const auto ident = static_cast<uint8_t>(entry.MVExt_Value);
        switch (entry.MVExt_Read) {
        case mvert_integer:
            InitProperty<TW_PropertyInt32>(ident);
            break;
        // Dates and date-times share one property type; the difference matters only in the two
        // Assign methods, which use separate accessors for them.
        case mvert_date:
        case mvert_datetime:
            InitProperty<TW_PropertyDateTime>(ident);
            break;
        // A float is kept as text, so no conversion to a number takes place here.
        case mvert_float:
        case mvert_string:
            InitProperty<TW_PropertyString>(ident);
            break;
        }
    }
}

void TWClass_MesValueExtension::AssignMEM2ClassItems(const TMEMClass_MesValueExtension& MEMItems)
{
    for (const TMesValueExtensionType& entry : MesValueExtensionTypes) {
        const auto ident = static_cast<uint8_t>(entry.MVExt_Value);
        switch (entry.MVExt_Read) {
        case mvert_integer:
            SetPVInt32(ident, MEMItems.GetExtensionValueInt(ident));
            break;
        case mvert_date:
            SetPVTDateTime(ident, MEMItems.GetExtensionValueDate(ident));
            break;
        case mvert_datetime:
            SetPVTDateTime(ident, MEMItems.GetExtensionValueDateTime(ident));
            break;
        case mvert_float:
        case mvert_string:
            SetPVString(ident, MEMItems.GetExtensionValue(ident));
            break;
        }
    }
}

// The target is not cleared first, so this method does not remove lines whose names are not keys
// of the table.
void TWClass_MesValueExtension::AssignClass2MEMItems(TMEMClass_MesValueExtension& MEMItems) const
{
    for (const TMesValueExtensionType& entry : MesValueExtensionTypes) {
        const auto ident = static_cast<uint8_t>(entry.MVExt_Value);
        bool empty = false;
        switch (entry.MVExt_Read) {
        case mvert_integer:
            MEMItems.SetExtensionValueInt(ident, GetPVInt32(ident));
            // Emptiness is judged by reading the target back and not by the property, because the
            // setter decides what is really written.
            empty = MEMItems.GetExtensionValueInt(ident) == 0;
            break;
        case mvert_date:
            MEMItems.SetExtensionValueDate(ident, GetPVTDateTime(ident));
            empty = MEMItems.GetExtensionValueDate(ident) == 0.0;
            break;
        case mvert_datetime:
            MEMItems.SetExtensionValueDateTime(ident, GetPVTDateTime(ident));
            empty = MEMItems.GetExtensionValueDateTime(ident) == 0.0;
            break;
        case mvert_float:
        case mvert_string:
            MEMItems.SetExtensionValue(ident, GetPVString(ident));
            empty = MEMItems.GetExtensionValue(ident).isEmpty();
            break;
        }
        // A value that reads as none leaves no line ("5=0", "7=", a date out of range).
        const int line = empty ? MEMItems.IndexOfName(QString::number(ident)) : -1;
        // The index is -1 both for a value worth keeping and for a key that has no line. For key 5
        // with the number 0, the value reads back as 0, the line named "5" is looked up and then
        // deleted.
        if (line >= 0)
            MEMItems.Delete(line);
    }
}
