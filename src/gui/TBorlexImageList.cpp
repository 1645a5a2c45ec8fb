/*
 * Keeps pictures of one size and makes most of them late. Adding a strip only reserves null
 * entries in FImages and notes their range; Pixmap fills an entry when it is first asked for,
 * trying the picture source before the strips. Strips read by name pass through a single decoded
 * image that all lists share. ForgetPictures empties just the entries the source drew, so those
 * are made again on the next request.
 */
#include "gui/TBorlexImageList.h"

#include <QBitmap>
#include <QImage>

namespace TBorlexImageListDetail {

// The strip last read for a list, by name.
struct TLoadedStrip
{
    QString Name;
    QImage Image;
};

TLoadedStrip& LoadedStrip()
{
    static TLoadedStrip loaded;
    return loaded;
}

} // namespace TBorlexImageListDetail

TBorlexImageList::TBorlexImageList(int width, int height) : FSize(width, height) {}

QPixmap TBorlexImageList::Pixmap(int index) const
{
    if (index < 0 || index >= Count())
        return QPixmap();
    // A reference into the cache: what is assigned below is kept for the next call, even though
    // the method is const.
    QPixmap& image = FImages[static_cast<size_t>(index)];
    if (image.isNull() && FPictureSource) {
        image = FPictureSource(index, FSize);
        // A null picture is not flagged, and the index falls through to the strips.
        if (!image.isNull()) {
            FFromSource.resize(FImages.size());
            FFromSource[static_cast<size_t>(index)] = true;
        }
    }
    if (image.isNull()) {
        for (auto strip = FStrips.begin(); strip != FStrips.end(); ++strip) {
            if (index < strip->First || index >= strip->First + strip->Count)
                continue;
            QImage stripImage = strip->Image;
            if (strip->Load) {
                TBorlexImageListDetail::TLoadedStrip& loaded = TBorlexImageListDetail::LoadedStrip();
                // A strip that failed to load leaves a null image here, so the next request tries
                // to read it again.
                if (loaded.Image.isNull() || loaded.Name != strip->Name) {
                    // The one kept goes first: only one strip is decoded at a time.
                    loaded = {};
                    loaded = {strip->Name, strip->Load(strip->Name)};
                }
                stripImage = loaded.Image;
            }
            // With First 10 and images 16 wide, index 12 is cut from x = 32.
            QImage part =
                stripImage.copy((index - strip->First) * FSize.width(), 0, FSize.width(), FSize.height());
            // Undoes the 24-bit storage chosen in AddStrip; strips read by name have no format set
            // and stay as loaded.
            if (strip->Format != QImage::Format_Invalid && part.format() != strip->Format)
                part = part.convertToFormat(strip->Format);
            image = strip->WhiteTransparent ? WhiteTransparent(part) : QPixmap::fromImage(part);
            // A strip goes once every image is cut from it.
            if (++strip->Cut == strip->Count)
                FStrips.erase(strip);
            // The strip may just have been erased, which makes the iterator invalid, so the loop
            // must end here.
            break;
        }
    }
    return image;
}

QIcon TBorlexImageList::Icon(int index) const
{
    const QPixmap pixmap = Pixmap(index);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

int TBorlexImageList::Add(const QPixmap& picture)
{
    FImages.push_back(picture.size() == FSize
                          ? picture
                          : picture.scaled(FSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return Count() - 1;
}

QPixmap TBorlexImageList::WhiteTransparent(const QImage& image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    // Only exact white matches; a pixel of 254, 255, 255 stays opaque.
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
    return pixmap;
}

int TBorlexImageList::AddStrip(const QImage& strip, bool whiteTransparent)
{
    if (strip.isNull() || FSize.isEmpty() || strip.height() < FSize.height())
        return 0;
    // Columns left over are ignored: a strip 100 wide gives 6 images of 16.
    const int count = strip.width() / FSize.width();
    if (count > 0) {
        // Format_RGB32 has no alpha: every pixel is kept exactly in 24 bits.
        FStrips.push_back(
            {strip.format() == QImage::Format_RGB32 ? strip.convertToFormat(QImage::Format_RGB888) : strip,
             strip.format(), Count(), count, 0, whiteTransparent});
        // Must follow the push above, where Count() still is the index of the strip's first image.
        FImages.resize(FImages.size() + static_cast<size_t>(count));
    }
    return count;
}

int TBorlexImageList::AddStrip(const QString& name, QSize stripSize, TStripLoader load, bool whiteTransparent)
{
    // Nothing is read yet, so the size is the caller's word and has to match the image that load
    // returns.
    if (!load || FSize.isEmpty() || stripSize.height() < FSize.height())
        return 0;
    const int count = stripSize.width() / FSize.width();
    if (count > 0) {
        TStrip strip;
        strip.Name = name;
        strip.Load = load;
        strip.First = Count();
        strip.Count = count;
        strip.WhiteTransparent = whiteTransparent;
        FStrips.push_back(std::move(strip));
        FImages.resize(FImages.size() + static_cast<size_t>(count));
    }
    return count;
}

void TBorlexImageList::AddPictures(int count)
{
    if (count > 0)
        FImages.resize(FImages.size() + static_cast<size_t>(count));
}

void TBorlexImageList::ForgetPictures()
{
    // FFromSource grows only when the source draws a picture, so it can be shorter than FImages.
    for (size_t i = 0; i < FFromSource.size() && i < FImages.size(); ++i) {
        if (FFromSource[i])
            FImages[i] = QPixmap();
    }
    FFromSource.clear();
}

void TBorlexImageList::ReleaseLoadedStrip()
{
    TBorlexImageListDetail::LoadedStrip() = {};
}

void TBorlexImageList::AddList(const TBorlexImageList& other)
{
    // Pixmap makes each image now, so the copies no longer depend on the other list's strips or
    // source.
    for (int i = 0; i < other.Count(); ++i)
        Add(other.Pixmap(i));
}
