#pragma once

#include "TW_FakePrintUI.h"

#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"

#include <QStringList>

// The quick view's output dialogs for the tests, installed for the lifetime of the object with
// the printer and print dialogs of PrintUI: each output dialog notes its call ("printer output 7",
// "folder ExportPDF", "report 2", "excel 3") and answers with the stored choices, or cancels when
// Cancel is set. The printer is the fake print target Target (of PrintUI).
class TW_FakeQVOutputDialogs : public IBorlexQVOutputDialogs
{
public:
    TW_FakeQVOutputDialogs();
    ~TW_FakeQVOutputDialogs() override;

    bool PrinterOutput(int32_t objectCount, TQVPrinterOutputChoice& choice) override;
    bool OutputFolder(const QString& registryKey, QString& folder) override;
    bool ReportLayouts(const QStringList& names, std::vector<bool>& chosen) override;
    bool ExcelOutput(int32_t objectCount, TQVExcelChoice& choice) override;

    TW_FakePrintUI PrintUI;
    TW_FakePrintTarget& Target = PrintUI.Target;
    // The report layouts to untick, by position.
    std::vector<size_t> Untick;
    bool Cancel = false;
    QStringList Calls;

private:
    IBorlexQVOutputDialogs* FPrevious;
    IBorlexPrintUI* FPreviousPrintUI;
};
