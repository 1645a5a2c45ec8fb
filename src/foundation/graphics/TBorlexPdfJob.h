#pragma once

#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/graphics/TEPR_PrinterParams.h"

#include <QPageLayout>
#include <QString>

#include <cstdint>
#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

// A print job into a PDF file (or into a stream the caller owns): the paper size may change from
// page to page. The graphic documents print into it as their print target.
class TBorlexPdfJob : public IBorlexPrintTarget
{
public:
    TBorlexPdfJob();
    ~TBorlexPdfJob() override;
    TBorlexPdfJob(const TBorlexPdfJob&) = delete;
    TBorlexPdfJob& operator=(const TBorlexPdfJob&) = delete;

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) override { FTitle = title; }
    // The creator entry of the document information.
    const QString& Creator() const { return FCreator; }
    void SetCreator(const QString& creator) { FCreator = creator; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) override { FFileName = fileName; }
    // The job writes into the device instead of the file (not owned; open for writing). None: the
    // file again.
    void SetOutputDevice(QIODevice* device) { FDevice = device; }
    const TEPR_PrinterParams& Params() const override { return FParams; }
    // Pixels per inch of the drawing.
    int Resolution() const { return FResolution; }

    // The paper of the next job, in tenths of a millimetre; raises 2799 for a size that cannot be
    // set.
    void SetPageParams(int32_t paperSizeX, int32_t paperSizeY) override;
    // Creates the file and starts the first page; raises 2800 when the file cannot be written.
    void BeginDoc() override;
    void NewPage() override;
    // During a job: starts a new page of the new size. Outside a job it sets the paper of the next.
    void TrySetNewPageParams(int32_t paperSizeX, int32_t paperSizeY);
    // Starts a new page of the new size when it differs from the current one; true then.
    bool CheckPageParamsChange(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY, int32_t newPaperSizeX,
                               int32_t newPaperSizeY);
    void EndDoc() override;
    // Ends the job and removes its file (a stream keeps what was written; its owner drops it).
    void AbortDoc() override;

    bool Printing() const override;
    // The painter of the running job; none outside a job.
    QPainter* Canvas() const override;
    QPagedPaintDevice* Handle() const;
    // A file makes no copies by itself.
    int SystemCopies() const override { return 1; }
    // The progress window's cancel.
    bool CancelRequested() const override;

private:
    QPageLayout LayoutFor(int32_t paperSizeX, int32_t paperSizeY) const;

    QString FTitle;
    QString FFileName;
    QString FCreator = QStringLiteral("Borlex");
    QIODevice* FDevice = nullptr;
    QPageLayout FLayout;
    TEPR_PrinterParams FParams;
    int FResolution = 1200;
    std::unique_ptr<QPdfWriter> FWriter;
    std::unique_ptr<QPainter> FPainter;
};
