#pragma once

#include "foundation/graphics/IBorlexPrintTarget.h"

#include <QPicture>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

// A print target of the tests: a paper the test gives (or the paper of SetPageParams with a
// printable margin), one device pixel per tenth of a millimetre unless the test sets
// PixelsPerUnit, pages drawn into pictures. It notes every call of the job ("begin", "new page",
// "end", "abort") and can ask to stop once a number of sheets is started.
class TW_FakePrintTarget : public IBorlexPrintTarget
{
public:
    TW_FakePrintTarget();
    ~TW_FakePrintTarget() override;

    // The paper (tenths of a millimetre) with the printable area margin units inside each edge.
    void SetPaper(int32_t paperWidth, int32_t paperHeight, int32_t margin);

    const TEPR_PrinterParams& Params() const override { return FParams; }
    void SetTitle(const QString& title) override { Title = title; }
    void SetFileName(const QString& fileName) override { FileName = fileName; }
    // Raises 2799 for a paper without size, like the devices.
    void SetPageParams(int32_t paperSizeX, int32_t paperSizeY) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void AbortDoc() override;
    bool Printing() const override;
    QPainter* Canvas() const override;
    int SystemCopies() const override { return DriverCopies; }
    bool CancelRequested() const override { return CancelAfterSheets >= 0 && Sheets() > CancelAfterSheets; }

    // The sheets started so far (the first with BeginDoc).
    int Sheets() const { return FSheets; }

    QString Title;
    QString FileName;
    int32_t Margin = 50;
    double PixelsPerUnit = 1.0;
    int DriverCopies = 1;
    // -1: never; n: the job is to stop once more than n sheets are started.
    int CancelAfterSheets = -1;
    QStringList Calls;

private:
    TEPR_PrinterParams FParams;
    QPicture FPicture;
    std::unique_ptr<QPainter> FPainter;
    int FSheets = 0;
};
