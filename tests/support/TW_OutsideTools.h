#pragma once

#include <QImage>
#include <QSize>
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
// pdftoppm -r 96 (or the resolution given): one page as a picture; a null picture when that
// fails (run tells why).
QImage PdfPageToImage(const QString& pdfFile, int page, TOutsideToolRun* run = nullptr, int dotsPerInch = 96);
// xmllint --noout: the file is well-formed XML.
TOutsideToolRun XmlLintCheck(const QString& xmlFile);
// rsvg-convert: an SVG file as a picture; a null picture when that fails.
QImage SvgToImage(const QString& svgFile, TOutsideToolRun* run = nullptr);
// The ezdxf audit of a DXF file: it reads and its audit finds no error.
TOutsideToolRun EzdxfAudit(const QString& dxfFile);
// ezdxf's reading of the texts of a DXF file: every TEXT and MTEXT entity (without its formatting
// codes) a line of Output, those of the model space first, then those of the blocks.
TOutsideToolRun DxfTexts(const QString& dxfFile);
// A Python script run with the arguments on the Python that has ezdxf (to write DXF fixtures the
// trade's way); fails when ezdxf is missing.
TOutsideToolRun RunEzdxfPython(const QString& scriptText, const QStringList& arguments);
// A Python script run with the arguments on the system's Python (/usr/bin/python3), which has the
// modules scripts/setup installs (python3-odf, python3-openpyxl ...); a python3 that comes first on
// a developer's PATH may lack them.
TOutsideToolRun RunSystemPython(const QString& scriptText, const QStringList& arguments, int timeoutMs = 60000);
// ogrinfo -al -so: the summary of every layer of a GIS file.
TOutsideToolRun OgrInfoSummary(const QString& file);

// file -b: what the file says it is ("Windows Enhanced Metafile (EMF) image data ...").
TOutsideToolRun FileType(const QString& file);
// An EMF file through emf2svg-conv, or a placeable WMF file through wmf2svg, into the SVG file,
// with four faults of the converters mended in the SVG, none of them in what is drawn where:
// - wmf2svg writes the 8-bit texts of the metafile as they are (code page 1252, as the metafile
//   has them): the SVG declares that encoding, so that XML readers read those characters;
// - wmf2svg leaves the fill of its polylines unset, which SVG fills black: they get none, as GDI
//   never fills a polyline;
// - emf2svg draws a cosmetic pen (GDI's thinnest line: one pixel of whatever device plays the
//   file) one unit of the EMF wide: with the size it is drawn at, such lines are one pixel wide
//   there, as a PDF viewer draws the thinnest lines of a PDF;
// - emf2svg keeps the spaces of a text ("0.30  Sand") by a style rsvg-convert ignores, which
//   then joins them: its text elements say so as XML does.
TOutsideToolRun MetafileToSvg(const QString& metafile, bool wmf, const QString& svgFile,
                              const QSize& drawnSize = QSize());
// rsvg-convert at the size in pixels; a null picture when that fails.
QImage SvgToImage(const QString& svgFile, const QSize& size, TOutsideToolRun* run = nullptr);
// The characters of the SVG's text elements in document order, each element's after the one
// before; empty when the file does not read as XML.
QString SvgTexts(const QString& svgFile);
// The metafile converted (MetafileToSvg, into a folder of its own) and drawn by rsvg-convert at
// the size; a null picture when either fails (run tells why). texts: the SvgTexts of the SVG.
QImage MetafileToImage(const QString& metafile, bool wmf, const QSize& size, TOutsideToolRun* run = nullptr,
                       QString* texts = nullptr);
