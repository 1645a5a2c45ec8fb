/*
 * Holds the columns of column-major content and removes a line across them. As a line is spread
 * over the columns, one cell at the same index in each, deleting it means visiting every column.
 */
#include "reports/element/TW_GReportColumns.h"

#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumn.h"

BORLEX_CLASS_IMPL(TWClass_GReportColumns, TW_Borlex)

void TWClass_GReportColumns::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GReportColumn::StaticClass());
}

TWClass_GReportColumn* TWClass_GReportColumns::Column(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_GReportColumn::StaticClass())
               ? static_cast<TWClass_GReportColumn*>(item)
               : nullptr;
}

TWClass_GReportColumn* TWClass_GReportColumns::AddColumn()
{
    return AddClassToCollection<TWClass_GReportColumn>();
}

void TWClass_GReportColumns::DeleteLine(qsizetype line)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_GReportColumn* column = Column(i);
        TWClass_GReportCells* cells = column ? column->Cells() : nullptr;
        if (cells && line >= 0 && line < cells->Count())
            cells->AtFree(line);
    }
}
