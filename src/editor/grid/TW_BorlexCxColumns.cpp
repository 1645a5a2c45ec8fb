#include "editor/grid/TW_BorlexCxColumns.h"

#include "editor/grid/TW_BorlexCxColumn.h"

BORLEX_CLASS_IMPL(TWClass_BorlexCxColumns, TW_Borlex)

void TWClass_BorlexCxColumns::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexCxColumn::StaticClass());
}

void TWClass_BorlexCxColumns::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BorlexCxColumn::StaticClass();
}

void TWClass_BorlexCxColumns::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    SortUp(false);
}

TWClass_BorlexCxColumn* TWClass_BorlexCxColumns::Column(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_BorlexCxColumn::StaticClass())
               ? static_cast<TWClass_BorlexCxColumn*>(item)
               : nullptr;
}

TWClass_BorlexCxColumn* TWClass_BorlexCxColumns::FindColumn(const QString& fieldName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_BorlexCxColumn* column = Column(i);
        if (column && column->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return column;
    }
    return nullptr;
}
