/*
 * Sends the checked graphics of an archive list either into one print job or into one DXF or EMF
 * file each. Both walks take the entries in list order, ask for cancellation before an entry, pass
 * over unchecked entries and those without a graphic, and report the name before the output
 * starts. A page counter begins at 1 and is handed from graphic to graphic.
 */
#include "archive/commands/TPrintGraphicsRun.h"
#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/documents/document/TW_Graphic.h"

using namespace Qt::StringLiterals;

TADCPrintGraphicsDestination TPrintGraphicsRun::DestinationOf(int32_t stored)
{
    return stored == 1 ? pgdest_dxf : stored == 2 ? pgdest_emf : pgdest_printer;
}

QString TPrintGraphicsRun::OutputFileName(const QString& folder, const QString& documentName,
                                          const QString& extension)
{
    return folder + MakeValidFileName(documentName) + extension;
}

int TPrintGraphicsRun::PrintToTarget(const std::vector<TPrintGraphicsEntry>& entries, IBorlexPrintTarget& printer,
                                     const TChangePaper& changePaper, const TCancelled& cancelled,
                                     const TStep& step)
{
    int printed = 0;
    int32_t page = 1;
    int32_t currentX = 0;
    int32_t currentY = 0;
    bool stopped = false;
    try {
        for (const TPrintGraphicsEntry& entry : entries) {
            if (cancelled && cancelled()) {
                stopped = true;
                break;
            }
            if (!entry.Checked || !entry.Graphic)
                continue;
            if (step)
                step(entry.Name);
            TWClass_Graphic& graphic = *entry.Graphic;
            const int32_t sizeX = graphic.GetPageSizeX();
            const int32_t sizeY = graphic.GetPageSizeY();
            // The job begins with the first graphic that really prints: with nothing to print,
            // BeginDoc is not reached and the answer is 0. The paper has to be set before it.
            if (printed == 0) {
                currentX = sizeX;
                currentY = sizeY;
                printer.SetPageParams(sizeX, sizeY);
                printer.BeginDoc();
            } else if (sizeX != currentX || sizeY != currentY) {
                currentX = sizeX;
                currentY = sizeY;
                // Takes the place of NewPage. Sizes 2100 x 2970, 2100 x 2970 and 4200 x 2970 give
                // BeginDoc, NewPage and then changePaper.
                changePaper(sizeX, sizeY);
            } else {
                printer.NewPage();
            }
            graphic.PrintGraphPrintPage(printer, page);
            ++printed;
        }
    } catch (...) {
        // A graphic that raises must not leave the job open, so it is dropped before the error
        // goes on.
        if (printer.Printing())
            printer.AbortDoc();
        throw;
    }
    if (printer.Printing()) {
        if (stopped)
            printer.AbortDoc();
        else
            printer.EndDoc();
    }
    return printed;
}

QStringList TPrintGraphicsRun::WriteFiles(const std::vector<TPrintGraphicsEntry>& entries,
                                          TADCPrintGraphicsDestination destination, const QString& folder,
                                          const TCancelled& cancelled, const TStep& step)
{
    QStringList written;
    int32_t page = 1;
    for (const TPrintGraphicsEntry& entry : entries) {
        if (cancelled && cancelled())
            break;
        if (!entry.Checked || !entry.Graphic)
            continue;
        if (step)
            step(entry.Name);
        TWClass_Graphic& graphic = *entry.Graphic;
        // The counter travels through the graphic itself and is read back after writing, so the
        // next one starts where this one left it.
        graphic.W4_ActPrnPage = page;
        if (destination == pgdest_dxf)
            written.append(graphic.WriteToDXF(OutputFileName(folder, entry.Name, u".DXF"_s)));
        else
            written.append(graphic.WriteToEMF_WMF(OutputFileName(folder, entry.Name, u".EMF"_s), false));
        page = graphic.W4_ActPrnPage;
    }
    return written;
}
