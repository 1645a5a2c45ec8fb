#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexQVOutputDialogsDetail {

constinit TBorlexHook<IBorlexQVOutputDialogs> Hook(u"IBorlexQVOutputDialogs");
const TBorlexHookRegistration HookRegistered(Hook);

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
    return IBorlexQVOutputDialogsDetail::Hook.Current();
}

IBorlexQVOutputDialogs* IBorlexQVOutputDialogs::Install(IBorlexQVOutputDialogs* dialogs)
{
    return IBorlexQVOutputDialogsDetail::Hook.Install(dialogs);
}
