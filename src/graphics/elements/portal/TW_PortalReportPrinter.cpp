/*
 * Prints a list of report layouts into one PDF file and hands back either its name or its bytes.
 * PrintReport sets the order: CreateJobFile, paper size, BeginDoc, the layouts' Print callbacks,
 * EndDoc, then clean-up through DeleteTempFiles or, on failure, AbortDoc. Page number, layout
 * count and current paper are kept in properties that steer the next layout.
 */
#include "graphics/elements/portal/TW_PortalReportPrinter.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/TW_Variant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_PortalReportPrinter, TW_Borlex)

TWClass_PortalReportPrinter::TWClass_PortalReportPrinter() : BorlexPrinter(std::make_unique<TBorlexPdfJob>())
{
}

TWClass_PortalReportPrinter::~TWClass_PortalReportPrinter()
{
    // A job still printing is aborted first; the folder goes afterwards, when FTempDir is
    // destroyed, unless its auto-remove was switched off.
    if (BorlexPrinter && BorlexPrinter->Printing())
        BorlexPrinter->AbortDoc();
}

void TWClass_PortalReportPrinter::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropActPrintPageNumber);
    InitProperty<TW_PropertyInt32>(PropTotalPrintedLayouts);
    InitProperty<TW_PropertyInt32>(PropActPageSizeX);
    InitProperty<TW_PropertyInt32>(PropActPageSizeY);
}

void TWClass_PortalReportPrinter::CreateJobFile()
{
    FTempDir = std::make_unique<QTemporaryDir>();
    const QString fileName = FTempDir->isValid() ? FTempDir->filePath(u"report.pdf"_s) : QString();
    // Opening the probe creates the file, so a folder that cannot be written is reported before
    // printing starts.
    QFile probe(fileName);
    if (fileName.isEmpty() || !probe.open(QIODevice::WriteOnly)) {
        FTempDir.reset();
        throw EBorlexError::CreateResFmt(2800, {TWVariant(fileName.isEmpty() ? QDir::tempPath() : fileName)});
    }
    probe.close();
    TempFileNames = {fileName};
    BorlexPrinter->SetFileName(fileName);
}

void TWClass_PortalReportPrinter::SetPagesSize(int32_t pageSizeX, int32_t pageSizeY)
{
    // The paper is remembered so that PrintReport can compare the next layout with it.
    SetPVInt32(PropActPageSizeX, pageSizeX);
    SetPVInt32(PropActPageSizeY, pageSizeY);
    BorlexPrinter->TrySetNewPageParams(pageSizeX, pageSizeY);
}

void TWClass_PortalReportPrinter::BeginDoc()
{
    BorlexPrinter->BeginDoc();
}

void TWClass_PortalReportPrinter::EndDoc()
{
    BorlexPrinter->EndDoc();
}

void TWClass_PortalReportPrinter::NewPage()
{
    BorlexPrinter->NewPage();
    ++NewPageCount;
}

void TWClass_PortalReportPrinter::AbortDoc()
{
    // PrintReport also calls this after EndDoc, when the file cannot be read back, hence the test.
    if (BorlexPrinter->Printing())
        BorlexPrinter->AbortDoc();
    DeleteTempFiles(false);
    if (FTempDir)
        FTempDir->remove();
    FTempDir.reset();
}

void TWClass_PortalReportPrinter::DeleteTempFiles(bool keepLast)
{
    if (!FTempDir)
        return;
    const QString folder = QDir(FTempDir->path()).absolutePath();
    // With keepLast and one file the count is 0; with an empty list it is -1, and the loop does
    // not run.
    const qsizetype count = keepLast ? TempFileNames.size() - 1 : TempFileNames.size();
    for (qsizetype i = 0; i < count; ++i) {
        const QFileInfo info(TempFileNames[i]);
        if (info.absolutePath() == folder)
            QFile::remove(info.absoluteFilePath());
    }
    // A kept report file outlives the job; the folder then stays with that file alone.
    FTempDir->setAutoRemove(!keepLast || TempFileNames.isEmpty());
}

void TWClass_PortalReportPrinter::PrintReport(const std::vector<TPortalReportLayout>& layouts,
                                              bool resultFileName, QString& fileName, QByteArray& bytes)
{
    fileName.clear();
    bytes.clear();
    if (layouts.empty())
        return;
    CreateJobFile();
    try {
        BorlexPrinter->SetTitle(u"Borlex-System"_s);
        SetPagesSize(layouts.front().PageSizeX, layouts.front().PageSizeY);
        BeginDoc();
        for (const TPortalReportLayout& layout : layouts) {
            // The first layout uses the page opened by BeginDoc. If 2100 x 2970 is followed by
            // 2970 x 2100, SetPagesSize itself begins the new page; calling NewPage as well would
            // add a blank one, so the counter is raised by hand.
            if (TotalPrintedLayouts() > 0) {
                if (layout.PageSizeX == ActPageSizeX() && layout.PageSizeY == ActPageSizeY())
                    NewPage();
                else {
                    SetPagesSize(layout.PageSizeX, layout.PageSizeY);
                    ++NewPageCount;
                }
            }
            // The returned number feeds the next layout: one that starts at page 4 and prints two
            // pages returns 6.
            if (layout.Print)
                SetActPrintPageNumber(layout.Print(*BorlexPrinter, ActPrintPageNumber()));
            IncrementTotalPrintedLayouts();
        }
        EndDoc();
    } catch (...) {
        AbortDoc();
        throw;
    }
    if (resultFileName) {
        fileName = LastTempFileName();
        DeleteTempFiles(true);
        return;
    }
    QFile file(LastTempFileName());
    if (!file.open(QIODevice::ReadOnly)) {
        AbortDoc();
        throw EBorlexError::CreateResFmt(1686, {TWVariant(file.fileName())});
    }
    bytes = file.readAll();
    file.close();
    DeleteTempFiles(false);
}
