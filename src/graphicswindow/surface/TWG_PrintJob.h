#pragma once

#include "foundation/graphics/TBorlexPdfJob.h"

#include <QString>

#include <cstdint>

class IBorlexPrintTarget;
class TWClass_Graphic;

// The job every print of the graphics window goes into (File > Print, Print report, the quick
// view's prints of a layout and of a report): the program's printer after its printer dialog, or
// a PDF file — the print file given (automation), the file the printer dialog's "print to file"
// asks for, or, on a machine without a printer, the file the user names in the save dialog
// (IBorlexPrintUI::PrintFileName). Nothing is begun before the choice is complete, and a job the
// holder has not finished is aborted when it goes, so that no painter stays half begun and no
// file half written.
class TWG_PrintJob
{
public:
    struct TRequest
    {
        bool ShowDialogs = true;
        // A configured device alias (2815 when the configuration does not know it); empty: the
        // default printer.
        QString Device;
        // The print file given; empty: the printer, or the file the user chooses.
        QString FileName;
        // The name the save dialog offers, without folder and extension.
        QString ProposedName;
        // The document whose paper the printer takes and whose pages the printer dialog offers
        // as its page range.
        const TWClass_Graphic* Graphic = nullptr;
        bool OfferPageRange = true;
        // The page is checked against the printer's paper: the printer takes the page's format,
        // or the tiling dialog asks for the overlap of a page larger than the paper.
        bool CheckPageFormat = false;

        // The print of the document: its print name offered, its paper and pages.
        static TRequest Of(const TWClass_Graphic& graphic, bool showDialogs, const QString& device,
                           const QString& fileName);
    };

    TWG_PrintJob() = default;
    ~TWG_PrintJob();
    TWG_PrintJob(const TWG_PrintJob&) = delete;
    TWG_PrintJob& operator=(const TWG_PrintJob&) = delete;

    // Chooses the job; false when the user cancelled a dialog (nothing is begun). Without dialogs,
    // printer or print file raises 10891 "No printer is available for the output.".
    bool Open(const TRequest& request);

    // The job chosen by Open: the printer or the PDF job, titled "Borlex-System".
    IBorlexPrintTarget& Target();
    // The PDF job when the print goes into a file; none on the printer.
    TBorlexPdfJob* Pdf() { return FToFile ? &FPdf : nullptr; }
    bool ToFile() const { return FToFile; }
    // The PDF file of the print (".pdf" added when the name has no extension); empty on the printer.
    const QString& FileName() const { return FFileName; }
    // The user's cancel or the device's.
    bool Cancelled() const;
    // A running job ended, or aborted (also when anything failed); nothing when none runs.
    void Finish(bool aborted);

private:
    bool PreparePrinter(const TRequest& request, bool& printToFile);

    IBorlexPrintTarget* FPrinter = nullptr;
    TBorlexPdfJob FPdf;
    bool FToFile = false;
    bool FOpened = false;
    QString FFileName;
};
