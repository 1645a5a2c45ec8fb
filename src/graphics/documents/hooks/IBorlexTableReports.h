#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TWClass_GraphicElementar;
class TWClass_GraphicGroup;
class TWClass_Table;

// How a graphic document computes a table report for another subsystem: it places a report
// element into a frame of its own and reads what the report calculated. The table reports install
// theirs; until then the quiet default places none, so the document answers no report.
class IBorlexTableReports
{
public:
    IBorlexTableReports() = default;
    virtual ~IBorlexTableReports() = default;
    IBorlexTableReports(const IBorlexTableReports&) = delete;
    IBorlexTableReports& operator=(const IBorlexTableReports&) = delete;

    // A new report element in the frame that reads the data source (a table descriptor) with one
    // column per macro; none when reports cannot be made.
    virtual TWClass_GraphicElementar* AddReportElement(TWClass_GraphicGroup& /*frame*/,
                                                       const QString& /*dataSourceDescriptor*/,
                                                       const QStringList& /*columnMacros*/) const
    {
        return nullptr;
    }
    // The calculated report: one list of cell texts per row, as the report shows them.
    virtual QList<QStringList> ReportRows(const TWClass_GraphicElementar& /*report*/) const { return {}; }
    // The calculated report into the table.
    virtual void ReportTable(const TWClass_GraphicElementar& /*report*/, TWClass_Table& /*table*/) const {}

    static const IBorlexTableReports& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexTableReports* Install(const IBorlexTableReports* hook);
};
