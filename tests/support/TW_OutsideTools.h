#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The tools of the trade that check what the program writes: qpdf and poppler for PDF, xmllint
// and rsvg for SVG, ezdxf for DXF, ogrinfo for GIS files. scripts/setup installs them; a tool
// that is missing fails the check (it never skips it).
struct TOutsideToolRun
{
    bool Started = false;
    int ExitCode = -1;
    QString Output;
    QString Errors;
    // The command line as run, for messages.
    QString Command;

    bool Succeeded() const { return Started && ExitCode == 0; }
};

// Runs the program with the argument list (never through a shell), at most timeoutMs.
TOutsideToolRun RunOutsideTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000);
// Success, or a failure naming the command, its exit code and what it wrote.
::testing::AssertionResult OutsideToolSucceeded(const TOutsideToolRun& run);

// qpdf --check: the file is a well-formed PDF.
TOutsideToolRun QpdfCheck(const QString& pdfFile);
// pdfinfo: the document information ("Pages:", "Page size:" ...).
TOutsideToolRun PdfInfo(const QString& pdfFile);
// pdftotext: the text of the document ("-" as output: the text is in Output).
TOutsideToolRun PdfToText(const QString& pdfFile);
// pdftoppm -r 96: one page as a picture; a null picture when that fails (run tells why).
QImage PdfPageToImage(const QString& pdfFile, int page, TOutsideToolRun* run = nullptr);
// xmllint --noout: the file is well-formed XML.
TOutsideToolRun XmlLintCheck(const QString& xmlFile);
// rsvg-convert: an SVG file as a picture; a null picture when that fails.
QImage SvgToImage(const QString& svgFile, TOutsideToolRun* run = nullptr);
// The ezdxf audit of a DXF file: it reads and its audit finds no error.
TOutsideToolRun EzdxfAudit(const QString& dxfFile);
// ezdxf's reading of the texts of a DXF file: every TEXT and MTEXT entity (without its formatting
// codes) a line of Output, those of the model space first, then those of the blocks.
TOutsideToolRun DxfTexts(const QString& dxfFile);
// ogrinfo -al -so: the summary of every layer of a GIS file.
TOutsideToolRun OgrInfoSummary(const QString& file);
