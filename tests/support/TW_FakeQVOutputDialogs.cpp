#include "TW_FakeQVOutputDialogs.h"

using namespace Qt::StringLiterals;

TW_FakeQVOutputDialogs::TW_FakeQVOutputDialogs() : FPrevious(Install(this)) {}

TW_FakeQVOutputDialogs::~TW_FakeQVOutputDialogs()
{
    Install(FPrevious);
}

bool TW_FakeQVOutputDialogs::PrinterOutput(int32_t objectCount, TQVPrinterOutputChoice& choice)
{
    Calls.append(u"printer output %1"_s.arg(objectCount));
    choice = StoredPrinterOutput;
    return !Cancel;
}

IBorlexPrintTarget* TW_FakeQVOutputDialogs::Printer(const QString& device)
{
    Calls.append(QString(u"printer "_s + device).trimmed());
    return &Target;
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
