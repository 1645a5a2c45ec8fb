#include "TW_ImageCheck.h"

#include "TBorlexWindowDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// The rule itself: the drawing and the diff written to the artefact folder on failure.
::testing::AssertionResult Compare(const QImage& image, const QImage& expected, const QString& name,
                                   const QString& expectedName)
{
    QImage diff;
    const qsizetype differing = ImageDifferingPixels(image, expected, ChannelTolerance, &diff);
    const qsizetype pixels = qsizetype(expected.width()) * expected.height();
    if (image.size() == expected.size() && double(differing) <= AllowedShare * double(pixels))
        return ::testing::AssertionSuccess();
    const QDir artefacts(WindowTestArtefactFolder());
    const QString actualFile = artefacts.filePath(name + u"-actual.png"_s);
    const QString diffFile = artefacts.filePath(name + u"-diff.png"_s);
    image.save(actualFile, "PNG");
    if (!diff.isNull())
        diff.save(diffFile, "PNG");
    auto failure = ::testing::AssertionFailure();
    if (image.size() != expected.size())
        failure << "size " << image.width() << "x" << image.height() << " instead of " << expected.width()
                << "x" << expected.height() << "; ";
    else
        failure << differing << " of " << pixels << " pixels differ; diff " << diffFile.toStdString() << "; ";
    return failure << "drawing " << actualFile.toStdString() << ", " << expectedName.toStdString();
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
    return TWImageCheckDetail::Compare(image, reference, name, u"reference "_s + referenceFile);
}

::testing::AssertionResult ImagesMatch(const QImage& image, const QImage& expected, const QString& name)
{
    if (expected.isNull())
        return ::testing::AssertionFailure() << "no picture to compare " << name.toStdString() << " with";
    const ::testing::AssertionResult result = TWImageCheckDetail::Compare(
        image, expected, name,
        u"expected "_s + QDir(WindowTestArtefactFolder()).filePath(name + u"-expected.png"_s));
    if (!result)
        expected.save(QDir(WindowTestArtefactFolder()).filePath(name + u"-expected.png"_s), "PNG");
    return result;
}

QImage BoxAveraged(const QImage& image, int factor)
{
    factor = std::max(factor, 1);
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(std::max(pixels.width() / factor, 1), std::max(pixels.height() / factor, 1),
                  QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const int top = std::max(y * factor - factor / 2, 0);
        const int bottom = std::min(y * factor - factor / 2 + 2 * factor, pixels.height());
        for (int x = 0; x < result.width(); ++x) {
            const int left = std::max(x * factor - factor / 2, 0);
            const int right = std::min(x * factor - factor / 2 + 2 * factor, pixels.width());
            int sums[4] = {0, 0, 0, 0};
            for (int row = top; row < bottom; ++row) {
                const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
                for (int column = left; column < right; ++column) {
                    sums[0] += qRed(line[column]);
                    sums[1] += qGreen(line[column]);
                    sums[2] += qBlue(line[column]);
                    sums[3] += qAlpha(line[column]);
                }
            }
            const int count = std::max((bottom - top) * (right - left), 1);
            const auto mean = [count](int sum) { return (sum + count / 2) / count; };
            out[x] = qRgba(mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3]));
        }
    }
    return result;
}

QImage WithSvgColourNames(const QImage& image)
{
    // The named colours in the order of their list (alphabetical), "transparent" left out.
    std::vector<QRgb> named;
    for (const QString& name : QColor::colorNames())
        if (name != u"transparent"_s)
            named.push_back(QColor::fromString(name).rgb());
    QHash<QRgb, QRgb> nearest;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x] | 0xFF000000u;
            auto found = nearest.constFind(pixel);
            if (found == nearest.constEnd()) {
                QRgb best = named.front();
                int bestDistance = TWImageCheckDetail::ChannelDifference(pixel, best);
                for (QRgb candidate : named) {
                    const int distance = TWImageCheckDetail::ChannelDifference(pixel, candidate);
                    if (distance < bestDistance) {
                        best = candidate;
                        bestDistance = distance;
                    }
                    if (distance == 0)
                        break;
                }
                found = nearest.insert(pixel, best);
            }
            line[x] = (line[x] & 0xFF000000u) | (*found & 0x00FFFFFFu);
        }
    }
    return result;
}
