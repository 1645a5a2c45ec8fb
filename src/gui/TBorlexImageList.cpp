#include "gui/TBorlexImageList.h"

#include <QBitmap>
#include <QImage>

TBorlexImageList::TBorlexImageList(int width, int height) : FSize(width, height) {}

QPixmap TBorlexImageList::Pixmap(int index) const
{
    if (index < 0 || index >= Count())
        return QPixmap();
    return FImages[static_cast<size_t>(index)];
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
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
    return pixmap;
}

int TBorlexImageList::AddStrip(const QImage& strip, bool whiteTransparent)
{
    if (strip.isNull() || FSize.isEmpty() || strip.height() < FSize.height())
        return 0;
    const int count = strip.width() / FSize.width();
    for (int i = 0; i < count; ++i) {
        const QImage image = strip.copy(i * FSize.width(), 0, FSize.width(), FSize.height());
        FImages.push_back(whiteTransparent ? WhiteTransparent(image) : QPixmap::fromImage(image));
    }
    return count;
}

void TBorlexImageList::AddList(const TBorlexImageList& other)
{
    for (const QPixmap& pixmap : other.FImages)
        Add(pixmap);
}
