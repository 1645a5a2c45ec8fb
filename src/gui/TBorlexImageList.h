#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <vector>

class QImage;

// A list of equally sized pictures addressed by index, as the program's image lists keep them.
class TBorlexImageList
{
public:
    TBorlexImageList(int width, int height);

    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    int Count() const { return static_cast<int>(FImages.size()); }
    // None (a null pixmap) for an index outside the list.
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

    // Appends the picture, scaled to the list's size when it has another.
    int Add(const QPixmap& picture);
    // Appends every image of a horizontal strip of images of the list's size; with
    // whiteTransparent, white becomes transparent. Returns how many were added.
    int AddStrip(const QImage& strip, bool whiteTransparent);
    // Appends a copy of every image of the other list.
    void AddList(const TBorlexImageList& other);
    void Clear() { FImages.clear(); }

    // The image with white made transparent.
    static QPixmap WhiteTransparent(const QImage& image);

private:
    QSize FSize;
    std::vector<QPixmap> FImages;
};
