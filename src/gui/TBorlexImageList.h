#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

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
    // whiteTransparent, white becomes transparent. Returns how many were added. The list keeps the
    // strip and cuts an image from it when that image is first asked for: a view shows a few of a
    // strip's hundreds.
    int AddStrip(const QImage& strip, bool whiteTransparent);
    // The same for a strip of the given size that is read by load(name) only when one of its
    // images is first asked for. The strip last read is kept for the images asked next (one for
    // every list, strips of the same name being the same), so that a strip of hundreds of images
    // does not stay decoded for the few a view shows.
    using TStripLoader = QImage (*)(const QString& name);
    int AddStrip(const QString& name, QSize stripSize, TStripLoader load, bool whiteTransparent);
    // Lets go of the strip last read.
    static void ReleaseLoadedStrip();
    // Images drawn when first asked for: the source gives the picture of an index at the list's
    // size, or none, and then the image comes from the strips as before. Pictures of indexes the
    // strips do not hold are made room for with AddPictures (count more images).
    using TPictureSource = QPixmap (*)(int index, QSize size);
    void SetPictureSource(TPictureSource source) { FPictureSource = source; }
    void AddPictures(int count);
    // The pictures drawn by the source are drawn anew when next asked for (the icon theme may
    // have changed); the images of strips stay.
    void ForgetPictures();
    // Appends a copy of every image of the other list.
    void AddList(const TBorlexImageList& other);
    void Clear()
    {
        FImages.clear();
        FStrips.clear();
    }

    // The image with white made transparent.
    static QPixmap WhiteTransparent(const QImage& image);

private:
    // A strip whose images are FImages[First] onward, cut when first asked for. An opaque 32-bit
    // strip is kept in 24 bits, three quarters of its decoded size; its images are cut back into
    // the strip's own format.
    struct TStrip
    {
        QImage Image;
        QImage::Format Format = QImage::Format_Invalid;
        int First = 0;
        int Count = 0;
        int Cut = 0;
        bool WhiteTransparent = false;
        // For a strip read when needed: its name and how it is read (Image stays null).
        QString Name;
        TStripLoader Load = nullptr;
    };

    QSize FSize;
    // A null pixmap stands for an image of a strip not cut yet.
    mutable std::vector<QPixmap> FImages;
    mutable std::vector<TStrip> FStrips;
    TPictureSource FPictureSource = nullptr;
    // Which images the source drew.
    mutable std::vector<bool> FFromSource;
};
