#pragma once

#include "TW_FakePrintTarget.h"

#include "graphicswindow/hooks/IBorlexPrintUI.h"

#include <QString>

// The printer and print dialogs of the tests: the fake print target (or no printer), the printer
// dialog confirmed (or a print into a file chosen), the tiling dialog and the print file's save
// dialog answered as the test says; each dialog notes how it was asked. Installed by the test
// (IBorlexPrintUI::Install) for as long as it needs it.
class TW_FakePrintUI : public IBorlexPrintUI
{
public:
    IBorlexPrintTarget* Printer() override { return HasPrinter ? &Target : nullptr; }
    void SelectPrintDevice(IBorlexPrintTarget& printer, const QString& alias) override;
    bool PrinterDialog(IBorlexPrintTarget& printer, int32_t lastPage, bool& printToFile) override;
    bool TilingOverlap(int32_t& overlap) override;
    bool PrintFileName(const QString& proposed, QString& fileName) override;

    TW_FakePrintTarget Target;
    bool HasPrinter = true;
    bool ConfirmPrinter = true;
    bool ChooseFile = false;
    // The answer of the print file's save dialog; empty: Cancel.
    QString ChosenFile;
    QString ProposedFile;
    QString SelectedAlias;
    int PrinterDialogs = 0;
    int PrintFileDialogs = 0;
    int32_t DialogLastPage = 0;
    // 0: Cancel; else OK with this overlap.
    int32_t TilingAnswer = 0;
    int32_t TilingShownWith = -1;
};
