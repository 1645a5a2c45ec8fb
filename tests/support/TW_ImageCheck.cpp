#include "TW_ImageCheck.h"

#include "TBorlexWindowDriver.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace TWImageCheckDetail {

constexpr int ChannelTolerance = 24;
// At most this share of the pixels may differ (0.5 %).
constexpr double AllowedShare = 0.005;

int ChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace TWImageCheckDetail

QString ImageReferenceFolder()
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/graphics/reference");
}

qsizetype ImageDifferingPixels(const QImage& image, const QImage& reference, int tolerance, QImage* diff)
{
    const QImage a = image.convertToFormat(QImage::Format_ARGB32);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
        if (diff)
            *diff = QImage();
        return qsizetype(std::max(a.width() * a.height(), b.width() * b.height()));
    }
    if (diff) {
        *diff = QImage(b.size(), QImage::Format_ARGB32);
        diff->fill(Qt::white);
    }
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const bool differs = TWImageCheckDetail::ChannelDifference(rowA[x], rowB[x]) > tolerance;
            differing += differs ? 1 : 0;
            if (diff) {
                const int grey = 192 + qGray(rowB[x]) / 4;
                diff->setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(grey, grey, grey));
            }
        }
    }
    return differing;
}

::testing::AssertionResult ImageMatchesReference(const QImage& image, const QString& name)
{
    using namespace TWImageCheckDetail;
    const QString referenceFile = QDir(ImageReferenceFolder()).filePath(name + u".png"_s);
    if (!QFileInfo::exists(referenceFile)) {
        if (qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QDir().mkpath(ImageReferenceFolder());
            if (!image.save(referenceFile, "PNG"))
                return ::testing::AssertionFailure() << "cannot write " << referenceFile.toStdString();
            return ::testing::AssertionFailure()
                   << "reference candidate written to " << referenceFile.toStdString()
                   << ": look at it before committing it";
        }
        return ::testing::AssertionFailure() << "reference " << referenceFile.toStdString()
                                             << " is missing (BORLEX_WRITE_REFERENCES=1 writes a candidate)";
    }
    const QImage reference(referenceFile);
    if (reference.isNull())
        return ::testing::AssertionFailure()
               << "reference " << referenceFile.toStdString() << " does not read";
    QImage diff;
    const qsizetype differing = ImageDifferingPixels(image, reference, ChannelTolerance, &diff);
    const qsizetype pixels = qsizetype(reference.width()) * reference.height();
    if (image.size() == reference.size() && double(differing) <= AllowedShare * double(pixels))
        return ::testing::AssertionSuccess();
    const QDir artefacts(WindowTestArtefactFolder());
    const QString actualFile = artefacts.filePath(name + u"-actual.png"_s);
    const QString diffFile = artefacts.filePath(name + u"-diff.png"_s);
    image.save(actualFile, "PNG");
    if (!diff.isNull())
        diff.save(diffFile, "PNG");
    auto failure = ::testing::AssertionFailure();
    if (image.size() != reference.size())
        failure << "size " << image.width() << "x" << image.height() << " instead of " << reference.width()
                << "x" << reference.height() << "; ";
    else
        failure << differing << " of " << pixels << " pixels differ; diff " << diffFile.toStdString() << "; ";
    return failure << "drawing " << actualFile.toStdString() << ", reference " << referenceFile.toStdString();
}
