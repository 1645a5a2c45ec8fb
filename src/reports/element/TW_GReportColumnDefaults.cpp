/*
 * Keeps the column defaults as a typed collection in which the index of an entry stands for its
 * report column. Entries have to be added in column order for that to hold. Reading by index
 * checks the class before the cast.
 */
#include "reports/element/TW_GReportColumnDefaults.h"

#include "reports/element/TW_GReportColumnDefault.h"

BORLEX_CLASS_IMPL(TWClass_GReportColumnDefaults, TW_Borlex)

void TWClass_GReportColumnDefaults::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GReportColumnDefault::StaticClass());
}

TWClass_GReportColumnDefault* TWClass_GReportColumnDefaults::ColumnDefault(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_GReportColumnDefault::StaticClass())
               ? static_cast<TWClass_GReportColumnDefault*>(item)
               : nullptr;
}

TWClass_GReportColumnDefault* TWClass_GReportColumnDefaults::AddColumnDefault()
{
    return AddClassToCollection<TWClass_GReportColumnDefault>();
}
