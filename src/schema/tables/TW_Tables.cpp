#include "schema/tables/TW_Tables.h"

#include "foundation/text/Ext_Strings.h"
#include "schema/tables/TW_Table.h"

BORLEX_CLASS_IMPL(TWClass_Tables, TW_Borlex)

void TWClass_Tables::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Table::StaticClass());
}

void TWClass_Tables::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_Table::StaticClass();
    options.OrderImportant = false;
}

void TWClass_Tables::TreeViewUI_CreateChildNodes()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Table* table = Table(i))
            TreeViewUI_AddChildClass(table);
    }
}

TWClass_Table* TWClass_Tables::Table(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_Table::StaticClass()) ? static_cast<TWClass_Table*>(item)
                                                                    : nullptr;
}

TWClass_Table* TWClass_Tables::FindTableByDescriptor(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Table* table = Table(i);
        if (table && Ext_SameTextAZ(table->Descriptor(), descriptor))
            return table;
    }
    return nullptr;
}

TWClass_Table* TWClass_Tables::FindTableByDisplayName(const QString& displayName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Table* table = Table(i);
        if (table && Ext_SameTextAZ(table->DisplayName(), displayName))
            return table;
    }
    return nullptr;
}

void TWClass_Tables::DeleteTableByDescriptor(const QString& descriptor)
{
    if (TWClass_Table* table = FindTableByDescriptor(descriptor))
        FreeI(table);
}
