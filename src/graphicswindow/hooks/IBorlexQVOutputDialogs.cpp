#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"

namespace IBorlexQVOutputDialogsDetail {

IBorlexQVOutputDialogs*& Installed()
{
    static IBorlexQVOutputDialogs* installed = nullptr;
    return installed;
}

} // namespace IBorlexQVOutputDialogsDetail

bool IBorlexQVOutputDialogs::PrinterOutput(int32_t, TQVPrinterOutputChoice& choice)
{
    choice = StoredPrinterOutput;
    return true;
}

bool IBorlexQVOutputDialogs::OutputFolder(const QString&, QString& folder)
{
    folder = StoredOutputFolder;
    return !folder.isEmpty();
}

bool IBorlexQVOutputDialogs::ReportLayouts(const QStringList&, std::vector<bool>&)
{
    return true;
}

bool IBorlexQVOutputDialogs::ExcelOutput(int32_t, TQVExcelChoice& choice)
{
    choice = StoredExcel;
    return !choice.Target.isEmpty();
}

IBorlexQVOutputDialogs& IBorlexQVOutputDialogs::Current()
{
    static IBorlexQVOutputDialogs quiet;
    IBorlexQVOutputDialogs* installed = IBorlexQVOutputDialogsDetail::Installed();
    return installed ? *installed : quiet;
}

IBorlexQVOutputDialogs* IBorlexQVOutputDialogs::Install(IBorlexQVOutputDialogs* dialogs)
{
    IBorlexQVOutputDialogs* previous = IBorlexQVOutputDialogsDetail::Installed();
    IBorlexQVOutputDialogsDetail::Installed() = dialogs;
    return previous;
}
