/*
 * Lets the measurement data compute one report column into the cell list held here. The report
 * column is bound to that list while the calculation runs and is released by the destructor of a
 * local guard.
 */
#include "reports/element/TW_GReportColumn.h"

#include "measurementdata/TW_MesdataInvidList.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/element/TW_GReportCells.h"

BORLEX_CLASS_IMPL(TWClass_GReportColumn, TW_Borlex)

void TWClass_GReportColumn::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GReportCells>(PropCells);
}

TWClass_GReportCells* TWClass_GReportColumn::Cells() const
{
    return ChildAs<TWClass_GReportCells>(PropCells);
}

void TWClass_GReportColumn::CalcFromTable(TWClass_MesdataInvidList& mesdata, TWClass_BorlexObject* object,
                                          const TWClass_Table& table, const QStringList* invidList,
                                          TWClass_ReportCol& reportCol, int32_t defaultTrc, double angleFactor,
                                          bool keepNumericNull)
{
    TWClass_GReportCells* cells = Cells();
    if (!cells)
        return;
    // The column decides the designs of the cells as they are made; unbound on every path.
    struct TBinding
    {
        TWClass_ReportCol& Column;
        ~TBinding() { Column.BindResultCells(nullptr); }
    } binding{reportCol};
    // The guard already exists here, so the report column is unbound even when the binding or the
    // calculation throws; without a cell list neither is reached.
    reportCol.BindResultCells(cells, keepNumericNull);
    mesdata.CalcGReportColumn(object, table, invidList, reportCol, defaultTrc, angleFactor, *cells);
}
