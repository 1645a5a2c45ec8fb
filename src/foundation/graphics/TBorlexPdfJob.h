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
class TSafeFileWriter;

// A print job into a PDF file (or into a stream the caller owns): the paper size may change from
// page to page. The graphic documents print into it as their print target. A file is written
// beside its place and replaces an existing one only when EndDoc finds it complete; an aborted or
// failed job leaves the old file as it was.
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
    // Starts the document and its first page; raises 2800 when the file cannot be made.
    void BeginDoc() override;
    void NewPage() override;
    // During a job: starts a new page of the new size. Outside a job it sets the paper of the next.
    void TrySetNewPageParams(int32_t paperSizeX, int32_t paperSizeY);
    // Starts a new page of the new size when it differs from the current one; true then.
    bool CheckPageParamsChange(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY, int32_t newPaperSizeX,
                               int32_t newPaperSizeY);
    // Ends the document and puts the file in place; raises 1709 (with the system's reason) when it
    // could not be written whole (a full disk), the old file then kept.
    void EndDoc() override;
    // Ends the job without its file: an old file keeps its bytes (a stream keeps what was written;
    // its owner drops it).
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
    void CloseDocument();

    QString FTitle;
    QString FFileName;
    QString FCreator = QStringLiteral("Borlex");
    QIODevice* FDevice = nullptr;
    QPageLayout FLayout;
    TEPR_PrinterParams FParams;
    int FResolution = 1200;
    std::unique_ptr<QPdfWriter> FWriter;
    std::unique_ptr<QPainter> FPainter;
    std::unique_ptr<TSafeFileWriter> FFile;
};
