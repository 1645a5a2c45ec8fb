#pragma once

#include "foundation/graphics/TEPR_PrinterParams.h"

#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

// A print job into a PDF file: the paper size may change from page to page.
class TBorlexPdfJob
{
public:
    TBorlexPdfJob();
    ~TBorlexPdfJob();
    TBorlexPdfJob(const TBorlexPdfJob&) = delete;
    TBorlexPdfJob& operator=(const TBorlexPdfJob&) = delete;

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    const TEPR_PrinterParams& Params() const { return FParams; }
    // Pixels per inch of the drawing.
    int Resolution() const { return FResolution; }

    // The paper of the next job, in tenths of a millimetre; raises 2799 for a size that cannot be
    // set.
    void SetPageParams(int32_t paperSizeX, int32_t paperSizeY);
    // Creates the file and starts the first page; raises 2800 when the file cannot be written.
    void BeginDoc();
    void NewPage();
    // During a job: starts a new page of the new size. Outside a job it sets the paper of the next.
    void TrySetNewPageParams(int32_t paperSizeX, int32_t paperSizeY);
    // Starts a new page of the new size when it differs from the current one; true then.
    bool CheckPageParamsChange(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY, int32_t newPaperSizeX,
                               int32_t newPaperSizeY);
    void EndDoc();
    // Ends the job and removes its file.
    void AbortDoc();

    bool Printing() const;
    // The painter of the running job; none outside a job.
    QPainter* Canvas() const;
    QPagedPaintDevice* Handle() const;

private:
    QPageLayout LayoutFor(int32_t paperSizeX, int32_t paperSizeY) const;

    QString FTitle;
    QString FFileName;
    QPageLayout FLayout;
    TEPR_PrinterParams FParams;
    int FResolution = 1200;
    std::unique_ptr<QPdfWriter> FWriter;
    std::unique_ptr<QPainter> FPainter;
};
