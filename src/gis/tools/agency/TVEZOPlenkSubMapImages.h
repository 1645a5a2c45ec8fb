#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The choice of object-map images for the grid cells in view, without a viewer: which images the
// object-map window shows, which file each one is, and which layers a refresh removes and adds.
class TVEZOPlenkSubMapImages
{
public:
    // At most this many cells in view get their image.
    static constexpr int MaxImages = 10;

    struct TImage
    {
        QString Name; // the cell's value without ".jpg"; also the layer's name
        QString Path; // the file in the source folder
    };

    // The image name of a cell value: ".jpg" at its end removed ignoring case. A value that is no
    // plain file name (a "/", "\\", ".." or a drive) gives the empty name, since the value comes
    // from an attribute and must not reach outside the source folder.
    static QString ImageName(const QString& cellValue);
    // The file of an image in the folder, looked up ignoring case (the stored maps come from
    // Windows); a name without such file gives folder + "/" + name + ".jpg", a layer that cannot
    // be opened.
    static QString ImagePath(const QString& sourceFolder, const QString& name);

    // The images of the first MaxImages cells, in the grid's order; equal names once. A value that
    // is no plain file name is skipped with a protocol line.
    static std::vector<TImage> Select(const QStringList& cellValues, const QString& sourceFolder,
                                      QStringList& protocol);

    // The layers a refresh removes (shown, but no longer wanted) and the images it adds.
    static QStringList LayersToRemove(const QStringList& shownLayers,
                                      const std::vector<TImage>& wanted);
    static std::vector<TImage> ImagesToAdd(const QStringList& shownLayers,
                                           const std::vector<TImage>& wanted);
};
