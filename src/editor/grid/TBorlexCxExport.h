#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TBorlexCxTableView;

// The formats the grid writes.
enum TBorlexCxExportType : uint8_t
{
    gcxet_XLS = 1,
    gcxet_HTML = 2,
    gcxet_XML = 3,
    gcxet_Text = 4,
    gcxet_XLSX = 8,
};

// Writes what a table view shows into a file: its visible columns with their captions, its group
// rows and records (all of them, whatever is selected), and the footer when it is shown. The two
// Excel formats write typed cells (numbers, dates; a date before the zero date as text); XML, HTML
// and text write the cells as the grid shows them. Files are UTF-8.
class TBorlexCxExport
{
public:
    TBorlexCxExport(TBorlexCxTableView& view, TBorlexCxExportType type, bool expand);

    // Raises EBorlexError (1709 with the file name) when the file cannot be written.
    void Write(const QString& fileName);

    // The program converting workbooks into the XLS format ("soffice" on the PATH); empty when
    // there is none.
    static QString XlsConverterProgram();
    // How the XLS converter runs (program, arguments, time-out in ms; true on success). Tests may
    // replace it; none restores the default.
    using TProcessRunner = std::function<bool(const QString& program, const QStringList& arguments,
                                              int timeoutMs, QString& errorText)>;
    static TProcessRunner SetProcessRunner(TProcessRunner runner);
    // How an exported file is opened; tests may replace it.
    using TFileOpener = std::function<void(const QString& fileName)>;
    static TFileOpener SetFileOpener(TFileOpener opener);
    static void OpenFile(const QString& fileName);

private:
    void WriteXlsx(const QString& fileName);
    void WriteXls(const QString& fileName);
    void WriteXml(const QString& fileName);
    void WriteHtml(const QString& fileName);
    void WriteText(const QString& fileName);

    TBorlexCxTableView& FView;
    TBorlexCxExportType FType;
    bool FExpand;
};
