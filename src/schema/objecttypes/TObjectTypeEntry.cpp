/*
 * Creates the entries of an installation tree and finds them again by descriptor.
 */
#include "schema/objecttypes/TObjectTypeEntry.h"

#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TObjectTypeEntry, TW_Borlex)

TObjectTypeEntry* TObjectTypeEntries::AddEntry(const QString& sourceDir, const QString& descriptor,
                                               const QString& name, bool checked)
{
    std::unique_ptr<TObjectTypeEntry> entry = TW_Borlex::CreateRoot<TObjectTypeEntry>();
    entry->SourceDir = sourceDir;
    entry->LTPDesc = descriptor;
    entry->LTPName = name;
    entry->Checked = checked;
    // The collection owns its entries, so the local pointer is released only after Insert has
    // taken the object.
    Insert(entry.get());
    return entry.release();
}

TObjectTypeEntry* TObjectTypeEntries::FindEntry(const QString& descriptor) const
{
    for (TObjectTypeEntry* entry : *this) {
        // Empty slots are skipped, since reading the descriptor needs an entry.
        if (entry && Ext_SameTextAZ(entry->LTPDesc, descriptor))
            return entry;
    }
    return nullptr;
}
