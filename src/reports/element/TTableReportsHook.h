#pragma once

#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"

// What the graphic document asks of the table reports: the report element placed into a frame,
// its rows and table, its AGS lines and its sheets.
class TTableReportsHook : public IBorlexTableReports
{
public:
    TWClass_GraphicElementar* AddReportElement(TWClass_GraphicGroup& frame, const QString& dataSourceDescriptor,
                                               const QStringList& columnMacros) const override;
    QList<QStringList> ReportRows(const TWClass_GraphicElementar& report) const override;
    void ReportTable(const TWClass_GraphicElementar& report, TWClass_Table& table) const override;
    void AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines, bool isAGS40,
                     int32_t& columnCounter) const override;
    int32_t WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                         int32_t startRow) const override;
    void ReportLines(const TWClass_GraphicElementar& report, QStringList& lines, QChar separator) const override;
    void ReportJSONLines(const TWClass_GraphicElementar& report, QStringList& lines) const override;

    // Makes the hooks current for the program's lifetime (the report kind among the element
    // kinds too); Remove restores what they replaced.
    static void Install();
    static void Remove();
};

// The report element's class for the mouse editing's report tool; every other kind is asked of
// the hook this one replaced.
class TReportElementKindsHook : public IBorlexElementKinds
{
public:
    const TW_MetaClass* ElementClass(uint16_t kind) const override;
};
