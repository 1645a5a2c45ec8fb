/*
 * Connects the graphic document to the report element through exchangeable hooks. Install puts the
 * table reports, the element kinds, the DIN 4022 printer and its preview drawer in place and
 * records what was there; Remove puts that back. The methods that read a report share one helper
 * that recognises a report element and calculates its content when needed, so an element of
 * another kind or without content adds nothing to the answer.
 */
#include "reports/element/TTableReportsHook.h"

#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "reports/definition/TDin4022Sheet.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TDrawReportExport.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"

#include <optional>

namespace TTableReportsHookDetail {

// What was current before the first Install. The pointers are not owned, so the objects behind
// them have to live until Remove.
struct TReplaced
{
    const IBorlexTableReports* Reports = nullptr;
    const IBorlexElementKinds* Kinds = nullptr;
    const IBorlexDIN4022Printer* Sheets = nullptr;
    TDin4022LayerDrawer SheetPreview;
};

// Empty as long as the hooks are not installed, and again after Remove.
std::optional<TReplaced>& Replaced()
{
    static std::optional<TReplaced> replaced;
    return replaced;
}

// The report element's content, calculated when it has none yet.
const TWClass_GraphicDrawReport* Content(const TWClass_GraphicElementar& element)
{
    // The hook interface passes the element as const, but calculating its missing content changes
    // it, hence the cast. Elements of other kinds fail the dynamic cast and give null.
    auto* report = const_cast<TWClass_DrawReport*>(dynamic_cast<const TWClass_DrawReport*>(&element));
    if (!report)
        return nullptr;
    // The calculation may end without content, for example when the report has no data; the result
    // is then null and the next request calculates again.
    if (!report->GraphicDrawReport)
        report->CreateElementPictures();
    return report->GraphicDrawReport.get();
}

} // namespace TTableReportsHookDetail

TWClass_GraphicElementar* TTableReportsHook::AddReportElement(TWClass_GraphicGroup& frame,
                                                              const QString& dataSourceDescriptor,
                                                              const QStringList& columnMacros) const
{
    auto* report = frame.Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
    if (!report)
        return nullptr;
    if (TWClass_Report* definition = report->Report())
        if (TWClass_ReportDataSource* source = definition->ReportDataSource())
            source->SetDataSource(dataSourceDescriptor);
    report->DATA_DefineCols(columnMacros);
    return report;
}

QList<QStringList> TTableReportsHook::ReportRows(const TWClass_GraphicElementar& report) const
{
    QList<QStringList> rows;
    const TWClass_GraphicDrawReport* content = TTableReportsHookDetail::Content(report);
    if (!content)
        return rows;
    for (qsizetype i = 0; i < content->LineCount(); ++i) {
        const TWClass_GReportLine* line = content->Line(i);
        // Lines that carry no data are skipped, so an index into the result is not a content line
        // number; GetCellText needs the latter and gets i.
        if (!line || !line->IsDataLine())
            continue;
        QStringList cells;
        const qsizetype count = line->Cells() ? line->Cells()->Count() : 0;
        for (qsizetype c = 0; c < count; ++c)
            cells.append(content->GetCellText(c, i));
        rows.append(cells);
    }
    return rows;
}

void TTableReportsHook::ReportTable(const TWClass_GraphicElementar& report, TWClass_Table& table) const
{
    if (const TWClass_GraphicDrawReport* content = TTableReportsHookDetail::Content(report))
        content->GetContentTable(table);
}

void TTableReportsHook::AddAGSLines(const TWClass_GraphicElementar& report, QStringList& lines, bool isAGS40,
                                    int32_t& columnCounter) const
{
    // The static cast holds because the helper answers content only for a TWClass_DrawReport.
    if (TTableReportsHookDetail::Content(report))
        static_cast<const TWClass_DrawReport&>(report).IntExportToAGS(lines, columnCounter, isAGS40);
}

int32_t TTableReportsHook::WriteToExcel(const TWClass_GraphicElementar& report, TExcelAdapter& adapter,
                                        int32_t startRow) const
{
    if (!TTableReportsHookDetail::Content(report))
        return startRow;
    return DrawReportExportToSheet(static_cast<const TWClass_DrawReport&>(report), adapter, adapter.ActiveSheet(),
                                   startRow);
}

void TTableReportsHook::ReportLines(const TWClass_GraphicElementar& report, QStringList& lines,
                                    QChar separator) const
{
    if (TTableReportsHookDetail::Content(report))
        DrawReportToLines(static_cast<const TWClass_DrawReport&>(report), lines, separator);
}

void TTableReportsHook::ReportJSONLines(const TWClass_GraphicElementar& report, QStringList& lines) const
{
    if (TTableReportsHookDetail::Content(report))
        DrawReportAsJSONLines(static_cast<const TWClass_DrawReport&>(report), lines);
}

const TW_MetaClass* TReportElementKindsHook::ElementClass(uint16_t kind) const
{
    if (kind == WLOT_DrawReport)
        return &TWClass_DrawReport::StaticClass();
    // Nothing to ask before the hooks are installed or when none was replaced; another kind then
    // has no class.
    const auto& replaced = TTableReportsHookDetail::Replaced();
    return replaced && replaced->Kinds ? replaced->Kinds->ElementClass(kind) : nullptr;
}

void TTableReportsHook::Install()
{
    // Function-local statics live until the program ends, as the hook slots are given bare
    // pointers to them.
    static const TTableReportsHook reports;
    static const TReportElementKindsHook kinds;
    static const TDin4022SheetPrinter sheets;
    auto& replaced = TTableReportsHookDetail::Replaced();
    const IBorlexTableReports* previousReports = IBorlexTableReports::Install(&reports);
    const IBorlexElementKinds* previousKinds = IBorlexElementKinds::Install(&kinds);
    const IBorlexDIN4022Printer* previousSheets = IBorlexDIN4022Printer::Install(&sheets);
    TDin4022LayerDrawer previousPreview = SetDin4022LayerDrawer(&DrawDin4022SheetPreviewLayer);
    // Recorded at the first call only. A second Install finds this class's own hooks as the
    // previous ones; storing them would make ElementClass ask itself without end and Remove
    // restore nothing.
    if (!replaced)
        replaced = TTableReportsHookDetail::TReplaced{previousReports, previousKinds, previousSheets,
                                                      std::move(previousPreview)};
}

void TTableReportsHook::Remove()
{
    auto& replaced = TTableReportsHookDetail::Replaced();
    if (!replaced)
        return;
    IBorlexTableReports::Install(replaced->Reports);
    IBorlexElementKinds::Install(replaced->Kinds);
    IBorlexDIN4022Printer::Install(replaced->Sheets);
    SetDin4022LayerDrawer(std::move(replaced->SheetPreview));
    // Emptied so that a second Remove does nothing and a later Install records afresh.
    replaced.reset();
}
