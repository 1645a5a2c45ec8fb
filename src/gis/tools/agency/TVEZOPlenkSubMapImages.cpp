/*
 * Turns the values of grid cells into image names and file paths, then compares them with the
 * layers already shown to find what to remove and what to add. Select does the first part through
 * ImageName and ImagePath; LayersToRemove and ImagesToAdd work on its result. Names are matched
 * ignoring case throughout, and no state is kept between calls.
 */
#include "gis/tools/agency/TVEZOPlenkSubMapImages.h"

#include "foundation/resources/LocalizedString.h"

#include <QDir>

namespace {

constexpr uint16_t TextNoPlainName = 12310; // "Die Objektkarte '%s' ist kein einfacher Dateiname ..."

const QString JpgSuffix = QStringLiteral(".jpg");

bool IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u"..") ||
        name.contains(u':'))
        return false;
    return true;
}

bool Contains(const std::vector<TVEZOPlenkSubMapImages::TImage>& images, const QString& name)
{
    for (const auto& image : images)
        if (image.Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString TVEZOPlenkSubMapImages::ImageName(const QString& cellValue)
{
    // Only one suffix is removed: " Karte1.JPG " gives Karte1, while a.jpg.jpg gives a.jpg. A cell
    // holding just .jpg ends up empty and is refused.
    QString name = cellValue.trimmed();
    if (name.endsWith(JpgSuffix, Qt::CaseInsensitive))
        name.chop(JpgSuffix.size());
    return IsPlainFileName(name) ? name : QString();
}

QString TVEZOPlenkSubMapImages::ImagePath(const QString& sourceFolder, const QString& name)
{
    const QString wanted = name + JpgSuffix;
    const QDir folder(sourceFolder);
    const QStringList files = folder.entryList(QDir::Files | QDir::Readable | QDir::Hidden);
    // The exact spelling is tried first, because a case-sensitive file system can hold both a.jpg
    // and A.jpg.
    for (const QString& file : files)
        if (file == wanted)
            return folder.filePath(file);
    for (const QString& file : files)
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    return folder.filePath(wanted);
}

std::vector<TVEZOPlenkSubMapImages::TImage>
TVEZOPlenkSubMapImages::Select(const QStringList& cellValues, const QString& sourceFolder,
                               QStringList& protocol)
{
    std::vector<TImage> images;
    // The limit counts cells, not images: blank, refused and repeated cells among the first ten
    // use up a place, and later cells do not fill it.
    const qsizetype count = std::min<qsizetype>(cellValues.size(), MaxImages);
    for (qsizetype i = 0; i < count; ++i) {
        const QString name = ImageName(cellValues.at(i));
        if (name.isEmpty()) {
            // A blank cell is skipped silently; only a value with text in it is reported.
            if (!cellValues.at(i).trimmed().isEmpty())
                protocol.append(LocalizedStringFmt(TextNoPlainName, {cellValues.at(i)}));
            continue;
        }
        if (!Contains(images, name))
            images.push_back({name, ImagePath(sourceFolder, name)});
    }
    return images;
}

QStringList TVEZOPlenkSubMapImages::LayersToRemove(const QStringList& shownLayers,
                                                   const std::vector<TImage>& wanted)
{
    // With A and B shown and b and C wanted, A is removed and C added, while B stays loaded.
    QStringList remove;
    for (const QString& layer : shownLayers)
        if (!Contains(wanted, layer))
            remove.append(layer);
    return remove;
}

std::vector<TVEZOPlenkSubMapImages::TImage>
TVEZOPlenkSubMapImages::ImagesToAdd(const QStringList& shownLayers,
                                    const std::vector<TImage>& wanted)
{
    std::vector<TImage> add;
    for (const auto& image : wanted)
        if (!shownLayers.contains(image.Name, Qt::CaseInsensitive))
            add.push_back(image);
    return add;
}
