#pragma once

#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"

#include <memory>

class TBorlexPrinter;

// The quick view's output dialogs as the user sees them: the printer output, the Excel output and
// the report layout choice, the folder dialog of file exports, and the printer of the device.
class TQVOutputDialogs : public IBorlexQVOutputDialogs
{
public:
    TQVOutputDialogs();
    ~TQVOutputDialogs() override;

    bool PrinterOutput(int32_t objectCount, TQVPrinterOutputChoice& choice) override;
    IBorlexPrintTarget* Printer(const QString& device) override;
    bool OutputFolder(const QString& registryKey, QString& folder) override;
    bool ReportLayouts(const QStringList& names, std::vector<bool>& chosen) override;
    bool ExcelOutput(int32_t objectCount, TQVExcelChoice& choice) override;

private:
    std::unique_ptr<TBorlexPrinter> FPrinter;
};
