#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TExcelAdapter;
class TWClass_GraphicElementar;
class TWClass_GraphicGroup;
class TWClass_Table;

// What a graphic document asks of the table reports: a report element placed into a frame of its
// own and what it calculated, and the AGS text and sheets of the reports standing in its layouts.
// The table reports install theirs; until then the quiet default places none and knows no lines,
// so the document answers no report, no AGS text and no rows.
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
    // Appends the report's AGS lines (AGS 4.0 form when isAGS40, else AGS 3); columnCounter is
    // shared by the reports of one document.
    virtual void AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines, bool isAGS40,
                             int32_t& columnCounter) const;
    // Appends the report as separated text: the headings joined by the separator, then one line
    // per content line with its line breaks removed.
    virtual void ReportLines(const TWClass_GraphicElementar& /*report*/, QStringList& /*lines*/,
                             QChar /*separator*/) const
    {
    }
    // Appends the report as JSON lines (its value definitions and values).
    virtual void ReportJSONLines(const TWClass_GraphicElementar& /*report*/, QStringList& /*lines*/) const {}
    // Writes the report into the active sheet from startRow (its column header only when that is
    // 0) and answers the row after its last line.
    virtual int32_t WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                                 int32_t startRow) const;

    static const IBorlexTableReports& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexTableReports* Install(const IBorlexTableReports* hook);
};
