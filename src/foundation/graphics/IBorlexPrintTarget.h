#pragma once

#include "foundation/graphics/TEPR_PrinterParams.h"

#include <QString>

#include <cstdint>

class QPainter;

// A print job that the graphic documents print into: a printer (the widget kit's TBorlexPrinter)
// or a PDF file (TBorlexPdfJob). It tells the geometry of its paper, gives the painter of the
// running job, starts pages, carries the page range and copies the user chose, and answers
// whether the job is to stop. Painter coordinates are device pixels of the job, the origin at the
// top-left corner of the printable area.
class IBorlexPrintTarget
{
public:
    virtual ~IBorlexPrintTarget() = default;

    // The paper of the job (tenths of a millimetre, printable size in device pixels).
    virtual const TEPR_PrinterParams& Params() const = 0;
    virtual void SetTitle(const QString& title) = 0;
    // Output file of the job; empty for a printer's normal output.
    virtual void SetFileName(const QString& fileName) = 0;
    // The paper of the next job; raises 2799 for a size the device cannot take.
    virtual void SetPageParams(int32_t paperSizeX, int32_t paperSizeY) = 0;

    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Ends the job without its output (a file made for it is removed).
    virtual void AbortDoc() = 0;
    virtual bool Printing() const = 0;
    // The painter of the running job; none outside a job.
    virtual QPainter* Canvas() const = 0;

    // The copies the device makes by itself (the driver's copy count); 1 when it makes none.
    virtual int SystemCopies() const = 0;
    // The user asked the job to stop (the progress window's cancel, or the device gave up).
    virtual bool CancelRequested() const = 0;

    // The page range (1-based, 0: not given) and the number of copies the user chose.
    int32_t DlgBegPage = 0;
    int32_t DlgEndPage = 0;
    int32_t DlgPageCopies = 0;
};
