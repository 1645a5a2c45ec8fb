#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QTemporaryDir;
class TBorlexPdfJob;

// One layout of a portal report: its paper (tenths of a millimetre) and how it prints its pages
// into the job from a page number on (it returns the number of the next page).
struct TPortalReportLayout
{
    int32_t PageSizeX = 0;
    int32_t PageSizeY = 0;
    std::function<int32_t(TBorlexPdfJob& job, int32_t pageNumber)> Print;
};

// The print job of one portal report: all layouts of the report go into one PDF file, a change
// of paper starting a page of the new size. The job works in a private temporary folder, which
// goes with the object unless the caller keeps the report file.
class TWClass_PortalReportPrinter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PortalReportPrinter)

    enum : uint8_t
    {
        PropActPrintPageNumber = 1,
        PropTotalPrintedLayouts = 2,
        PropActPageSizeX = 3,
        PropActPageSizeY = 4,
    };

    TWClass_PortalReportPrinter();
    ~TWClass_PortalReportPrinter() override;

    void InitProperties() override;

    int32_t ActPrintPageNumber() const { return GetPVInt32(PropActPrintPageNumber); }
    void SetActPrintPageNumber(int32_t value) { SetPVInt32(PropActPrintPageNumber, value); }
    int32_t TotalPrintedLayouts() const { return GetPVInt32(PropTotalPrintedLayouts); }
    int32_t ActPageSizeX() const { return GetPVInt32(PropActPageSizeX); }
    int32_t ActPageSizeY() const { return GetPVInt32(PropActPageSizeY); }

    // Makes the private folder and the report file name in it; raises 2800 when it cannot be
    // written.
    void CreateJobFile();
    // The paper of the job; during a job a new page of that size begins.
    void SetPagesSize(int32_t pageSizeX, int32_t pageSizeY);
    void IncrementTotalPrintedLayouts() { SetPVInt32(PropTotalPrintedLayouts, TotalPrintedLayouts() + 1); }
    void BeginDoc();
    void EndDoc();
    void NewPage();
    // Ends the job, removes its files and the private folder.
    void AbortDoc();
    // Deletes the job's files (all, or all but the last); errors are ignored, names stay listed.
    // Only files of the private folder are touched.
    void DeleteTempFiles(bool keepLast);
    QString LastTempFileName() const { return TempFileNames.isEmpty() ? QString() : TempFileNames.last(); }
    qsizetype TempFileCount() const { return TempFileNames.size(); }

    // Prints the layouts in order into one file (titled "Borlex-System"). With resultFileName the
    // file is kept and its name goes to fileName; otherwise its bytes go to bytes and every file
    // is removed. A failure aborts the job and passes on.
    void PrintReport(const std::vector<TPortalReportLayout>& layouts, bool resultFileName, QString& fileName,
                     QByteArray& bytes);

    std::unique_ptr<TBorlexPdfJob> BorlexPrinter;
    QStringList TempFileNames;
    // Pages begun after the first.
    int32_t NewPageCount = 0;

private:
    std::unique_ptr<QTemporaryDir> FTempDir;
};
