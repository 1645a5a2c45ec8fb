#pragma once

#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/graphics/TEPR_PrinterParams.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QPainter;
class QPrinter;

// Printing of the graphic documents and reports: chooses a printer by name or by a configured
// device alias, reads its page geometry, sets the paper of the job and may change it between
// pages, and runs the print dialog. Lengths are in tenths of a millimetre. The graphic documents
// print into it as their print target.
class TBorlexPrinter : public IBorlexPrintTarget
{
public:
    TBorlexPrinter();
    ~TBorlexPrinter() override;
    TBorlexPrinter(const TBorlexPrinter&) = delete;
    TBorlexPrinter& operator=(const TBorlexPrinter&) = delete;

    // The first printer whose name begins with the name (letter case aside) and ends there or
    // goes on with a blank; empty when none.
    static QString FindPrinterName(const QStringList& printers, const QString& name);

    QString DeviceName() const;
    // Makes that printer current with its driver's default settings; raises 2798 when no printer
    // matches.
    void SetDeviceName(const QString& name);
    // Selects the printer that the output-device alias names in the configuration. Raises 2815
    // when the alias is not configured (automation error code 9) and passes a failure to select the
    // printer on (code 10).
    QString CheckDeviceName(const QString& deviceAlias, int* automationErrorCode = nullptr);
    void GetExtentedPrnParams();
    const TEPR_PrinterParams& Params() const override { return FParams; }

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title) override;
    // Output file of the job; empty for normal printing.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) override { FFileName = fileName; }
    // The system gives no job numbers to this program: always 0.
    int JobID() const { return FJobID; }
    int Copies() const;
    void SetCopies(int copies);
    bool Aborted() const;
    // The driver's copy count.
    int SystemCopies() const override { return Copies(); }
    // The progress window's cancel, or the device gave the job up.
    bool CancelRequested() const override;

    // Sets the paper of the next job; a size without standard id is set as a custom size and must
    // fit the printer (2799).
    void SetPageParams(int32_t paperSizeX, int32_t paperSizeY) override;
    // Changes the paper for the next page: within a job of its own on the running job, otherwise
    // (or when that fails) by ending the job and beginning a new one.
    void TrySetNewPageParams(int32_t paperSizeX, int32_t paperSizeY);
    bool CheckPageParamsChange(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY, int32_t newPaperSizeX,
                               int32_t newPaperSizeY);
    // The print dialog; with initMaxPage -1 without page numbers. True when confirmed.
    bool GetPrinterDialogParams(int initToPage, int initMaxPage);

    void BeginDoc() override;
    void BeginDCDoc();
    void EndDoc() override;
    void AbortDoc() override;
    void NewPage() override;
    bool Printing() const override;
    // The painter of the running job; none outside a job.
    QPainter* Canvas() const override;
    QPrinter* Handle() const { return FPrinter.get(); }

    bool DlgPrintToFile = false;

private:
    void StartJob(bool ownContext);
    void ChangePageSizeInJob(int32_t paperSizeX, int32_t paperSizeY);

    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QPainter> FPainter;
    QString FTitle;
    QString FFileName;
    TEPR_PrinterParams FParams;
    int FJobID = 0;
    bool FOwnContext = false;
};
