/*
 * Notes each output dialog's call and answers from the preset choices and the Cancel switch;
 * construction puts this object and its PrintUI in place, destruction restores what was there.
 */
#include "TW_FakeQVOutputDialogs.h"

using namespace Qt::StringLiterals;

TW_FakeQVOutputDialogs::TW_FakeQVOutputDialogs()
    : FPrevious(Install(this)), FPreviousPrintUI(IBorlexPrintUI::Install(&PrintUI))
{
}

TW_FakeQVOutputDialogs::~TW_FakeQVOutputDialogs()
{
    IBorlexPrintUI::Install(FPreviousPrintUI);
    Install(FPrevious);
}

bool TW_FakeQVOutputDialogs::PrinterOutput(int32_t objectCount, TQVPrinterOutputChoice& choice)
{
    Calls.append(u"printer output %1"_s.arg(objectCount));
    // The choice is filled in on Cancel too, so the return value alone tells the two cases apart.
    choice = StoredPrinterOutput;
    return !Cancel;
}

bool TW_FakeQVOutputDialogs::OutputFolder(const QString& registryKey, QString& folder)
{
    Calls.append(u"folder "_s + registryKey);
    folder = StoredOutputFolder;
    return !Cancel;
}

bool TW_FakeQVOutputDialogs::ReportLayouts(const QStringList& names, std::vector<bool>& chosen)
{
    Calls.append(u"report %1"_s.arg(names.size()));
    // Positions past the end are skipped: with three layouts and Untick {1, 5}, just the second is
    // cleared.
    for (size_t position : Untick)
        if (position < chosen.size())
            chosen[position] = false;
    return !Cancel;
}

bool TW_FakeQVOutputDialogs::ExcelOutput(int32_t objectCount, TQVExcelChoice& choice)
{
    Calls.append(u"excel %1"_s.arg(objectCount));
    choice = StoredExcel;
    return !Cancel;
}
