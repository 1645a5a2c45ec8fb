/*
 * Judges printed log pictures against stored PNG goldens and reads a PDF's font list from
 * pdffonts. Both checks hand their outcome back to the calling test: MatchesGolden as an assertion
 * result that names the files to look at, PdfFonts as a list plus the tool run.
 */
#include "BoreholeLogGolden.h"

#include "TBorlexWindowDriver.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace BoreholeLogGolden {

QString GoldenFolder()
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/logs/golden");
}

::testing::AssertionResult MatchesGolden(const QImage& image, const QString& name)
{
    const QString file = QDir(GoldenFolder()).filePath(name + u".png"_s);
    const QImage golden(file);
    // An image is null for an unreadable file as well as a missing one, so write mode replaces
    // either.
    if (golden.isNull()) {
        if (qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QDir().mkpath(GoldenFolder());
            image.save(file);
            return ::testing::AssertionFailure() << "golden written, look at it: " << file.toStdString();
        }
        return ::testing::AssertionFailure() << "no golden " << file.toStdString();
    }
    QImage diff;
    const qsizetype differing = ImageDifferingPixels(image, golden, 24, &diff);
    // Integer division rounds down: a 595 x 842 page has 500990 pixels, so 2504 may differ.
    const qsizetype allowed = qsizetype(golden.width()) * golden.height() / 200;
    if (differing <= allowed)
        return ::testing::AssertionSuccess();
    const QDir artefacts(WindowTestArtefactFolder());
    // QImage::save creates no folders.
    artefacts.mkpath(u"."_s);
    image.save(artefacts.filePath(name + u"-actual.png"_s));
    diff.save(artefacts.filePath(name + u"-diff.png"_s));
    return ::testing::AssertionFailure() << differing << " pixels differ from " << file.toStdString()
                                         << "; see " << artefacts.path().toStdString();
}

std::vector<std::pair<QString, bool>> PdfFonts(const QString& pdf, TOutsideToolRun& run)
{
    // A failed run can also give an empty list, so callers must check run too.
    run = RunOutsideTool(u"pdffonts"_s, {pdf});
    std::vector<std::pair<QString, bool>> fonts;
    const QStringList lines = run.Output.split(u'\n', Qt::SkipEmptyParts);
    // Two heading lines; then name, type (of one or two words), encoding, emb, sub, uni, object.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u' ', Qt::SkipEmptyParts);
        // Counted from the end, because the type's word count shifts the front; the object ID
        // fills two cells, which puts emb fifth from last.
        if (cells.size() >= 7)
            fonts.emplace_back(cells.first(), cells[cells.size() - 5] == u"yes"_s);
    }
    return fonts;
}

} // namespace BoreholeLogGolden
