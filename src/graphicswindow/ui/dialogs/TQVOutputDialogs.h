#pragma once

#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"

// The quick view's output dialogs as the user sees them: the printer output, the Excel output, the
// report layout choice and the folder dialog of file exports.
class TQVOutputDialogs : public IBorlexQVOutputDialogs
{
public:
    TQVOutputDialogs();
    ~TQVOutputDialogs() override;

    bool PrinterOutput(int32_t objectCount, TQVPrinterOutputChoice& choice) override;
    bool OutputFolder(const QString& registryKey, QString& folder) override;
    bool ReportLayouts(const QStringList& names, std::vector<bool>& chosen) override;
    bool ExcelOutput(int32_t objectCount, TQVExcelChoice& choice) override;
};
