#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// What the printer output dialog of the quick view chooses: an output folder (empty for the
// printer's normal output, one document of all pages) and whether the file names are built from
// the object ids (project id "_" location id) instead of the object names.
struct TQVPrinterOutputChoice
{
    QString OutputFolder;
    bool NamesFromIds = false;
};

// The Excel export of the quick view: all objects into one workbook file, or one workbook per
// object into a folder.
enum class TQVExcelOutput : uint8_t
{
    OneWorkbook = 2,
    WorkbookPerObject = 3,
};

struct TQVExcelChoice
{
    TQVExcelOutput Output = TQVExcelOutput::WorkbookPerObject;
    // The workbook file (OneWorkbook) or the folder (WorkbookPerObject).
    QString Target;
};

// The dialogs of the quick view's output: the printer output, the output folder of file exports,
// the layouts of a report and the Excel target. The printer and its dialogs are those of every
// print of the graphics window (IBorlexPrintUI). The graphics window installs its dialogs;
// the quiet default shows none and answers with the stored choices below (the window keeps them
// as the user last chose them). A choice that is empty where a folder or file is needed counts as
// cancelled.
class IBorlexQVOutputDialogs
{
public:
    IBorlexQVOutputDialogs() = default;
    virtual ~IBorlexQVOutputDialogs() = default;
    IBorlexQVOutputDialogs(const IBorlexQVOutputDialogs&) = delete;
    IBorlexQVOutputDialogs& operator=(const IBorlexQVOutputDialogs&) = delete;

    // The printer output for objectCount objects; false when cancelled.
    virtual bool PrinterOutput(int32_t objectCount, TQVPrinterOutputChoice& choice);
    // The folder of a file export; registryKey names the remembered folder ("ExportDXF",
    // "ExportWMF", "ExportPNG", "PDF"). False when cancelled.
    virtual bool OutputFolder(const QString& registryKey, QString& folder);
    // The layouts of a report to output: chosen holds one flag per name, all set on entry.
    // False when cancelled.
    virtual bool ReportLayouts(const QStringList& names, std::vector<bool>& chosen);
    // The Excel target for objectCount objects; false when cancelled.
    virtual bool ExcelOutput(int32_t objectCount, TQVExcelChoice& choice);

    // The stored choices the quiet dialogs answer with.
    TQVPrinterOutputChoice StoredPrinterOutput;
    QString StoredOutputFolder;
    TQVExcelChoice StoredExcel;

    // The installed dialogs; the quiet ones when none are.
    static IBorlexQVOutputDialogs& Current();
    // Installs dialogs (none: the quiet ones again); returns the ones installed before.
    static IBorlexQVOutputDialogs* Install(IBorlexQVOutputDialogs* dialogs);
};
