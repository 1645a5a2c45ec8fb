#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class IBorlexPrintTarget;
class TWClass_Graphic;

// Where the graphics of the archive go: one print job, or one DXF or EMF file each.
enum TADCPrintGraphicsDestination : uint8_t
{
    pgdest_printer,
    pgdest_dxf,
    pgdest_emf,
};

// One graphic of the list: its document's name and its graphic.
struct TPrintGraphicsEntry
{
    QString Name;
    TWClass_Graphic* Graphic = nullptr;
    bool Checked = true;
};

// The output of checked archive graphics in one run: to a print target as one job, each graphic
// on pages of its own size with the page numbers running on; or each graphic into a DXF or EMF
// file in a folder, named after its document.
class TPrintGraphicsRun
{
public:
    // The destination a stored choice selects: 1 DXF, 2 EMF, anything else the printer.
    static TADCPrintGraphicsDestination DestinationOf(int32_t stored);
    // The folder (with its trailing delimiter), the name made a valid file name, the extension.
    static QString OutputFileName(const QString& folder, const QString& documentName, const QString& extension);

    // The printer's job: changes the paper for the next page to the size (tenths of a millimetre)
    // within the running job.
    using TChangePaper = std::function<void(int32_t paperSizeX, int32_t paperSizeY)>;
    // Whether the user asked to stop; the walk stops before the next graphic.
    using TCancelled = std::function<bool()>;
    // Step text of each graphic.
    using TStep = std::function<void(const QString& name)>;

    // Prints the checked graphics into one job of the target: begun with the first graphic's
    // paper, ended, or aborted when cancelled. Answers the graphics printed.
    static int PrintToTarget(const std::vector<TPrintGraphicsEntry>& entries, IBorlexPrintTarget& printer,
                             const TChangePaper& changePaper, const TCancelled& cancelled, const TStep& step);
    // Writes the checked graphics into the folder; answers the files written.
    static QStringList WriteFiles(const std::vector<TPrintGraphicsEntry>& entries,
                                  TADCPrintGraphicsDestination destination, const QString& folder,
                                  const TCancelled& cancelled, const TStep& step);
};
