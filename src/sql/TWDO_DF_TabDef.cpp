/*
 * Fills the owning column list, by taking over an entry or copying another definition, and finds
 * columns by name in a linear scan.
 */
#include "sql/TWDO_DF_TabDef.h"

#include "foundation/text/Ext_Strings.h"

TWDO_DF_FldEntry* TWDO_DF_TabDef::Insert(std::unique_ptr<TWDO_DF_FldEntry> entry)
{
    TWDO_DF_FldEntry* placed = entry.release();
    Insert(placed);
    return placed;
}

void TWDO_DF_TabDef::Assign(const TWDO_DF_TabDef& source)
{
    // Assigning a definition to itself would otherwise free the entries before they are copied.
    if (&source == this)
        return;
    FreeAll();
    for (const TWDO_DF_FldEntry* entry : source)
        Insert(std::make_unique<TWDO_DF_FldEntry>(*entry));
}

TWDO_DF_FldEntry* TWDO_DF_TabDef::FindField(const QString& fldName) const
{
    for (TWDO_DF_FldEntry* entry : *this) {
        if (Ext_SameTextAZ(entry->FldName, fldName))
            return entry;
    }
    return nullptr;
}
