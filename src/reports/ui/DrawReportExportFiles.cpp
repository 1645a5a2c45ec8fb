/*
 * Exports a report element to a workbook or a CSV file chosen in a save dialog. Both exports first
 * make sure the element has content, then ask for the name, then write. They return false when
 * either of the first two steps yields nothing.
 */
#include "reports/ui/DrawReportExportFiles.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "gui/TEIO_SaveName.h"
#include "reports/element/TDrawReportExport.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GraphicDrawReport.h"

using namespace Qt::StringLiterals;

namespace DrawReportExportFilesDetail {

constexpr uint16_t TextExcelFilter = 8844;
constexpr uint16_t TextCSVFilter = 4690;

// The element's content, calculated when it has none yet.
bool HasContent(TWClass_DrawReport& report)
{
    // Existing content is exported as it stands; it is not calculated again here.
    if (!report.GraphicDrawReport)
        report.CreateElementPictures();
    return report.GraphicDrawReport != nullptr;
}

bool AskFileName(uint16_t filter, const QString& folderKey, QString& fileName)
{
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{LocalizedString(filter)};
    dialog.BorlexRegKey = folderKey;
    // On cancel fileName keeps its value, and the caller stops on the false result.
    if (!dialog.Execute())
        return false;
    fileName = dialog.FileName;
    return true;
}

} // namespace DrawReportExportFilesDetail

bool DrawReportExportExcel(TWClass_DrawReport& report)
{
    using namespace DrawReportExportFilesDetail;
    QString fileName;
    // Content is tested first, so an element without any never brings up the dialog.
    if (!HasContent(report) || !AskFileName(TextExcelFilter, u"ExportExcelReports"_s, fileName))
        return false;
    TExcelAdapter adapter;
    DrawReportExportToSheet(report, adapter, 0, 0);
    adapter.SaveToFile(fileName);
    // Must follow the save, because the workbook is opened by its file name.
    TExcelAdapter::OpenFile(fileName);
    return true;
}

bool DrawReportExportCSV(TWClass_DrawReport& report)
{
    using namespace DrawReportExportFilesDetail;
    QString fileName;
    if (!HasContent(report) || !AskFileName(TextCSVFilter, u"ExportCSVReports"_s, fileName))
        return false;
    DrawReportWriteCSV(report, fileName, Ext_ListSeparator());
    return true;
}
