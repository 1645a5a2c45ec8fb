/*
 * Answers the print dialogs from preset fields and notes what they were asked.
 */
#include "TW_FakePrintUI.h"

void TW_FakePrintUI::SelectPrintDevice(IBorlexPrintTarget& /*printer*/, const QString& alias)
{
    SelectedAlias = alias;
}

bool TW_FakePrintUI::PrinterDialog(IBorlexPrintTarget& /*printer*/, int32_t lastPage, bool& printToFile)
{
    ++PrinterDialogs;
    DialogLastPage = lastPage;
    printToFile = ChooseFile;
    return ConfirmPrinter;
}

bool TW_FakePrintUI::TilingOverlap(int32_t& overlap)
{
    // The incoming overlap is kept before the answer replaces it; with TilingAnswer 0 the caller's
    // value stays.
    TilingShownWith = overlap;
    if (TilingAnswer > 0)
        overlap = TilingAnswer;
    return TilingAnswer > 0;
}

bool TW_FakePrintUI::PrintFileName(const QString& proposed, QString& fileName)
{
    ++PrintFileDialogs;
    ProposedFile = proposed;
    fileName = ChosenFile;
    return !ChosenFile.isEmpty();
}
