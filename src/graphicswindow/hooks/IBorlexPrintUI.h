#pragma once

#include <QString>

#include <cstdint>

class IBorlexPrintTarget;

// The printer and the dialogs the drawing surface prints with: the program's printer, the
// selection of a configured device, the printer dialog, the tiling dialog of a page larger than
// the paper and the file choice of printing to a file. The graphics window installs its widgets;
// the quiet default has no printer and answers every dialog with Cancel, so that nothing is
// printed without a window unless a print file is given.
class IBorlexPrintUI
{
public:
    IBorlexPrintUI() = default;
    virtual ~IBorlexPrintUI() = default;
    IBorlexPrintUI(const IBorlexPrintUI&) = delete;
    IBorlexPrintUI& operator=(const IBorlexPrintUI&) = delete;

    // The program's printer (not owned); none when there is no printer.
    virtual IBorlexPrintTarget* Printer();
    // The printer takes the device that the configuration names for the alias (the alias is known
    // to the configuration when this is called).
    virtual void SelectPrintDevice(IBorlexPrintTarget& printer, const QString& alias);
    // The printer dialog: page range up to lastPage and copies go onto the printer; printToFile
    // tells whether the user chose printing into a file. False when cancelled.
    virtual bool PrinterDialog(IBorlexPrintTarget& printer, int32_t lastPage, bool& printToFile);
    // The tiling dialog with the overlap in tenths of a millimetre, changed on OK. False when
    // tiling is not wanted.
    virtual bool TilingOverlap(int32_t& overlap);
    // The file of a print to a file, proposed is the name offered; false when cancelled.
    virtual bool PrintFileName(const QString& proposed, QString& fileName);
    // Within a running job of the printer: the next page of another paper size, started on that
    // size; false when the printer cannot change it (the caller starts a plain new page).
    virtual bool NewPageOfSize(IBorlexPrintTarget& printer, int32_t& currentX, int32_t& currentY, int32_t sizeX,
                               int32_t sizeY);

    // The installed one; the quiet one when none is.
    static IBorlexPrintUI& Current();
    // Installs one (none: the quiet one again); returns the one installed before.
    static IBorlexPrintUI* Install(IBorlexPrintUI* ui);
};
