#pragma once

#include "graphics/documents/hooks/IBorlexTableReports.h"

#include <QList>
#include <QString>
#include <QStringList>

// Table reports for tests: a plain element stands for the report, and its rows are the ones the
// test gives. The data source and columns it was asked for are kept.
class TW_FakeTableReports : public IBorlexTableReports
{
public:
    QList<QStringList> Rows;
    mutable QString DataSource;
    mutable QStringList Columns;

    TWClass_GraphicElementar* AddReportElement(TWClass_GraphicGroup& frame,
                                               const QString& dataSourceDescriptor,
                                               const QStringList& columnMacros) const override;
    QList<QStringList> ReportRows(const TWClass_GraphicElementar& report) const override;
};
