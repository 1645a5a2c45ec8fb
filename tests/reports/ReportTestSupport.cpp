#include "ReportTestSupport.h"

#include "TW_FakeViewHandlers.h"

#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportParams.h"
#include "reports/element/TW_GReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportColumn.h"
#include "reports/element/TW_GReportColumns.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"

namespace ReportTestSupport {

std::unique_ptr<TWClass_ReportParams> NewReport()
{
    return TW_Borlex::CreateRoot<TWClass_ReportParams>();
}

void SetColumns(TWClass_ReportCols& columns, const QList<uint16_t>& widths)
{
    columns.FreeAll();
    for (const uint16_t width : widths) {
        TWClass_ReportCol* column = columns.AddColumn();
        column->ColParams()->SetColWide(width);
        column->ColParams()->ColWideDynamic = width;
    }
}

std::unique_ptr<TWClass_GReport> GReportOf(const QList<QStringList>& lines)
{
    auto report = TW_Borlex::CreateRoot<TWClass_GReport>();
    const qsizetype columns = lines.isEmpty() ? 0 : lines.first().size();
    for (qsizetype c = 0; c < columns; ++c) {
        TWClass_GReportCells* cells = report->Columns()->AddColumn()->Cells();
        for (const QStringList& line : lines)
            cells->AddCell(line.value(c));
    }
    return report;
}

std::unique_ptr<TWClass_GraphicDrawReport> DrawReportOf(const QList<QStringList>& lines, TWClass_ReportCols& columns)
{
    auto content = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
    content->GenerateFromGReport(*GReportOf(lines), columns, *TW_Borlex::CreateRoot<TWClass_Report>()->ReportHeader());
    return content;
}

QStringList LineTexts(const TWClass_GraphicDrawReport& report)
{
    QStringList texts;
    for (qsizetype row = 0; row < report.LineCount(); ++row) {
        QStringList cells;
        const TWClass_GReportCells* line = report.Line(row)->Cells();
        for (qsizetype c = 0; c < line->Count(); ++c)
            cells.append(line->Cell(c)->CellText());
        texts.append(cells.join(u'|'));
    }
    return texts;
}

QStringList TreeChildClasses(TW_Borlex& object)
{
    TW_FakeTreeViewHandler handler;
    object.TreeViewUI_AddRootClassTree(&handler);
    QStringList classes;
    if (const TW_FakeTreeNode* node = handler.Node(object.TreeViewUI_TreeNode())) {
        for (const auto& child : node->Children)
            classes.append(child->Data ? child->Data->ClassType().Name() : QStringLiteral("?"));
    }
    object.TreeViewUI_ClearConnection();
    return classes;
}

QByteArray RecordOf(const TW_Borlex& object, uint8_t ident)
{
    std::unique_ptr<TW_Borlex> copy = object.CreateCopy();
    copy->SetIdent(ident);
    return copy->SaveToBytes();
}

} // namespace ReportTestSupport
