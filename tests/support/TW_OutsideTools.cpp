#include "TW_OutsideTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace TWOutsideToolsDetail {

// Reads the file strictly and audits it; errors are printed and make the exit code 1.
constexpr char16_t EzdxfAuditScript[] = u"import sys\n"
                                        u"import ezdxf\n"
                                        u"doc = ezdxf.readfile(sys.argv[1])\n"
                                        u"auditor = doc.audit()\n"
                                        u"for error in auditor.errors:\n"
                                        u"    print(error.message)\n"
                                        u"sys.exit(1 if auditor.has_errors else 0)\n";

// The text of every TEXT and MTEXT entity (without its formatting codes), one a line, those of the
// model space first, then those of every block.
constexpr char16_t DxfTextsScript[] = u"import sys\n"
                                      u"import ezdxf\n"
                                      u"doc = ezdxf.readfile(sys.argv[1])\n"
                                      u"for layout in [doc.modelspace()] + list(doc.blocks):\n"
                                      u"    for e in layout:\n"
                                      u"        if e.dxftype() == 'MTEXT':\n"
                                      u"            print(e.plain_text())\n"
                                      u"        elif e.dxftype() == 'TEXT':\n"
                                      u"            print(e.dxf.text)\n";

// The Python that has the module: the one the ezdxf command runs on; empty when it is missing.
QString EzdxfPython()
{
    const QString command = QStandardPaths::findExecutable(u"ezdxf"_s);
    QFile script(command);
    if (!command.isEmpty() && script.open(QIODevice::ReadOnly)) {
        const QString firstLine = QString::fromUtf8(script.readLine()).trimmed();
        if (firstLine.startsWith(u"#!"_s))
            return firstLine.mid(2).trimmed().section(u' ', 0, 0);
    }
    return QString();
}

TOutsideToolRun RunEzdxfScript(const char16_t* scriptText, const QString& what, const QString& dxfFile)
{
    const QString python = EzdxfPython();
    if (python.isEmpty()) {
        TOutsideToolRun run;
        run.Command = u"ezdxf "_s + what + u' ' + dxfFile;
        run.Errors = u"ezdxf is not installed (scripts/setup installs it)"_s;
        return run;
    }
    return RunOutsideTool(python, {u"-c"_s, QString::fromUtf16(scriptText), dxfFile});
}

} // namespace TWOutsideToolsDetail

TOutsideToolRun RunEzdxfPython(const QString& scriptText, const QStringList& arguments)
{
    const QString python = TWOutsideToolsDetail::EzdxfPython();
    if (python.isEmpty()) {
        TOutsideToolRun run;
        run.Command = u"python3 -c ... "_s + arguments.join(u' ');
        run.Errors = u"ezdxf is not installed (scripts/setup installs it)"_s;
        return run;
    }
    return RunOutsideTool(python, QStringList{u"-c"_s, scriptText} + arguments);
}

TOutsideToolRun RunSystemPython(const QString& scriptText, const QStringList& arguments, int timeoutMs)
{
    const QString system = u"/usr/bin/python3"_s;
    const QString python = QFileInfo(system).isExecutable() ? system : u"python3"_s;
    return RunOutsideTool(python, QStringList{u"-c"_s, scriptText} + arguments, timeoutMs);
}

TOutsideToolRun RunOutsideTool(const QString& program, const QStringList& arguments, int timeoutMs)
{
    TOutsideToolRun run;
    run.Command = program + u' ' + arguments.join(u' ');
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        run.Errors = program + u" is not installed (scripts/setup installs it)"_s;
        return run;
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        run.Errors = process.errorString();
        return run;
    }
    run.Started = true;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Errors = u"did not finish within "_s + QString::number(timeoutMs) + u" ms"_s;
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = QString::fromUtf8(process.readAllStandardOutput());
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

::testing::AssertionResult OutsideToolSucceeded(const TOutsideToolRun& run)
{
    if (run.Succeeded())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << run.Command.toStdString() << ": exit code " << run.ExitCode << "\n"
           << run.Output.toStdString() << run.Errors.toStdString();
}

TOutsideToolRun QpdfCheck(const QString& pdfFile)
{
    return RunOutsideTool(u"qpdf"_s, {u"--check"_s, pdfFile});
}

TOutsideToolRun PdfInfo(const QString& pdfFile)
{
    return RunOutsideTool(u"pdfinfo"_s, {pdfFile});
}

TOutsideToolRun PdfToText(const QString& pdfFile)
{
    return RunOutsideTool(u"pdftotext"_s, {u"-layout"_s, pdfFile, u"-"_s});
}

QImage PdfPageToImage(const QString& pdfFile, int page, TOutsideToolRun* run, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(u"page"_s);
    const QString number = QString::number(page);
    TOutsideToolRun result =
        RunOutsideTool(u"pdftoppm"_s, {u"-r"_s, QString::number(dotsPerInch), u"-png"_s, u"-f"_s, number,
                                       u"-l"_s, number, u"-singlefile"_s, pdfFile, prefix});
    QImage image;
    if (result.Succeeded())
        image = QImage(prefix + u".png"_s);
    if (run)
        *run = result;
    return image;
}

TOutsideToolRun XmlLintCheck(const QString& xmlFile)
{
    return RunOutsideTool(u"xmllint"_s, {u"--noout"_s, xmlFile});
}

QImage SvgToImage(const QString& svgFile, TOutsideToolRun* run)
{
    QTemporaryDir folder;
    const QString output = folder.filePath(u"drawing.png"_s);
    TOutsideToolRun result =
        RunOutsideTool(u"rsvg-convert"_s, {u"--format"_s, u"png"_s, u"--output"_s, output, svgFile});
    QImage image;
    if (result.Succeeded())
        image = QImage(output);
    if (run)
        *run = result;
    return image;
}

TOutsideToolRun EzdxfAudit(const QString& dxfFile)
{
    return TWOutsideToolsDetail::RunEzdxfScript(TWOutsideToolsDetail::EzdxfAuditScript, u"audit"_s, dxfFile);
}

TOutsideToolRun DxfTexts(const QString& dxfFile)
{
    return TWOutsideToolsDetail::RunEzdxfScript(TWOutsideToolsDetail::DxfTextsScript, u"texts"_s, dxfFile);
}

TOutsideToolRun OgrInfoSummary(const QString& file)
{
    return RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-so"_s, file});
}

TOutsideToolRun FileType(const QString& file)
{
    return RunOutsideTool(u"file"_s, {u"-b"_s, file});
}

TOutsideToolRun MetafileToSvg(const QString& metafile, bool wmf, const QString& svgFile,
                              const QSize& drawnSize)
{
    TOutsideToolRun run = wmf ? RunOutsideTool(u"wmf2svg"_s, {u"-o"_s, svgFile, metafile})
                              : RunOutsideTool(u"emf2svg-conv"_s, {u"-i"_s, metafile, u"-o"_s, svgFile});
    QFile svg(svgFile);
    if (!run.Succeeded() || !svg.open(QIODevice::ReadOnly))
        return run;
    QByteArray bytes = svg.readAll();
    svg.close();
    if (wmf) {
        const QByteArray declaration = "<?xml version=\"1.0\" standalone=\"no\"?>";
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString decoded = utf8(bytes);
        if (bytes.startsWith(declaration) && utf8.hasError())
            bytes.replace(0, declaration.size(),
                          "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"no\"?>");
        // Each polyline's style starts with no fill.
        QByteArray mended;
        qsizetype at = 0;
        while (true) {
            const qsizetype line = bytes.indexOf("<polyline ", at);
            if (line < 0)
                break;
            const qsizetype style = bytes.indexOf("style=\"", line);
            if (style < 0)
                break;
            mended.append(bytes.mid(at, style + 7 - at));
            mended.append("fill:none; ");
            at = style + 7;
        }
        mended.append(bytes.mid(at));
        bytes = mended;
    } else {
        // emf2svg keeps a text's spaces by a style that rsvg-convert does not read.
        bytes.replace("<text ", "<text xml:space=\"preserve\" ");
        // Its cosmetic pens one pixel of the size drawn at.
        const QRegularExpressionMatch width =
            QRegularExpression(u"<svg [^>]*width=\"([0-9.]+)\""_s).match(QString::fromUtf8(bytes.left(2000)));
        if (width.hasMatch() && drawnSize.width() > 0) {
            const double pixel = width.captured(1).toDouble() / drawnSize.width();
            const QByteArray hairline =
                QByteArray("stroke-width=\"") + QByteArray::number(pixel, 'f', 4) + '"';
            bytes.replace(QByteArray("stroke-width=\"1.0000\""), hairline);
        }
    }
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
        svg.write(bytes);
    return run;
}

QImage SvgToImage(const QString& svgFile, const QSize& size, TOutsideToolRun* run)
{
    QTemporaryDir folder;
    const QString output = folder.filePath(u"drawing.png"_s);
    TOutsideToolRun result =
        RunOutsideTool(u"rsvg-convert"_s, {u"--width"_s, QString::number(size.width()), u"--height"_s,
                                           QString::number(size.height()), u"--format"_s, u"png"_s,
                                           u"--output"_s, output, svgFile});
    QImage image;
    if (result.Succeeded())
        image = QImage(output);
    if (run)
        *run = result;
    return image;
}

QString SvgTexts(const QString& svgFile)
{
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader reader(&file);
    QString texts;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"text"_s)
            ++depth;
        else if (reader.isEndElement() && reader.name() == u"text"_s)
            --depth;
        else if (depth > 0 && (reader.isCharacters() || reader.isCDATA()))
            texts += reader.text();
    }
    return reader.hasError() ? QString() : texts;
}

QImage MetafileToImage(const QString& metafile, bool wmf, const QSize& size, TOutsideToolRun* run,
                       QString* texts)
{
    QTemporaryDir folder;
    const QString svg = folder.filePath(u"metafile.svg"_s);
    TOutsideToolRun converted = MetafileToSvg(metafile, wmf, svg, size);
    QImage image;
    if (converted.Succeeded())
        image = SvgToImage(svg, size, &converted);
    if (texts)
        *texts = SvgTexts(svg);
    if (run)
        *run = converted;
    return image;
}
