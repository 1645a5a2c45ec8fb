#pragma once

#include <QStringList>

#include <cstdint>

class TExcelAdapter;
class TWClass_GraphicElementar;

// What the graphic document asks of the table reports that stand in its layouts: their AGS text
// and their sheets. The report subsystem installs the real one; until then the quiet default knows
// no lines: no AGS text and no rows.
class IBorlexReportTables
{
public:
    IBorlexReportTables() = default;
    virtual ~IBorlexReportTables() = default;
    IBorlexReportTables(const IBorlexReportTables&) = delete;
    IBorlexReportTables& operator=(const IBorlexReportTables&) = delete;

    // Appends the report's AGS lines (AGS 4.0 form when isAGS40, else AGS 3); columnCounter is
    // shared by the reports of one document.
    virtual void AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines, bool isAGS40,
                             int32_t& columnCounter) const;
    // Writes the report into the active sheet from startRow (its column header only when that is
    // 0) and answers the row after its last line.
    virtual int32_t WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                                 int32_t startRow) const;

    static const IBorlexReportTables& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexReportTables* Install(const IBorlexReportTables* hook);
};
