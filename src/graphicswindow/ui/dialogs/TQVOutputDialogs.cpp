#include "graphicswindow/ui/dialogs/TQVOutputDialogs.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/dialogs/TDLG_Print_Excel.h"
#include "graphicswindow/ui/dialogs/TDLG_Print_Printer.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_PrintReport.h"
#include "gui/Ext_FileDialogs.h"

namespace TQVOutputDialogsDetail {

constexpr uint16_t TextOutputDirectory = 3515;

} // namespace TQVOutputDialogsDetail

TQVOutputDialogs::TQVOutputDialogs() = default;
TQVOutputDialogs::~TQVOutputDialogs() = default;

bool TQVOutputDialogs::PrinterOutput(int32_t objectCount, TQVPrinterOutputChoice& choice)
{
    if (!TDLG_Print_Printer::Execute(objectCount, choice))
        return false;
    StoredPrinterOutput = choice;
    return true;
}

bool TQVOutputDialogs::OutputFolder(const QString& registryKey, QString& folder)
{
    QString chosen = folder;
    if (!SelectFolderDialog(LocalizedStringColon(TQVOutputDialogsDetail::TextOutputDirectory), chosen,
                            registryKey, true) ||
        chosen.isEmpty())
        return false;
    folder = chosen;
    StoredOutputFolder = chosen;
    return true;
}

bool TQVOutputDialogs::ReportLayouts(const QStringList& names, std::vector<bool>& chosen)
{
    return TDlg_GRF_PrintReport::Execute(names, chosen);
}

bool TQVOutputDialogs::ExcelOutput(int32_t objectCount, TQVExcelChoice& choice)
{
    QString destination;
    const int32_t answer = TDLG_Print_Excel::Execute(objectCount, destination);
    if (answer == 0)
        return false;
    choice.Output = TQVExcelOutput(answer);
    choice.Target = destination;
    StoredExcel = choice;
    return true;
}
