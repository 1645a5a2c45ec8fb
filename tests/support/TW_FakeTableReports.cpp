#include "TW_FakeTableReports.h"

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"

TWClass_GraphicElementar* TW_FakeTableReports::AddReportElement(TWClass_GraphicGroup& frame,
                                                                const QString& dataSourceDescriptor,
                                                                const QStringList& columnMacros) const
{
    DataSource = dataSourceDescriptor;
    Columns = columnMacros;
    return frame.Add(TW_Borlex::CreateRoot<TWClass_GraphicElementar>());
}

QList<QStringList> TW_FakeTableReports::ReportRows(const TWClass_GraphicElementar& /*report*/) const
{
    return Rows;
}
