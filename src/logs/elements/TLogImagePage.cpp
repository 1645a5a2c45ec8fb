#include "logs/elements/TLogImagePage.h"

#include "documents/TADCInfoRecords.h"
#include "foundation/util/TW_Math.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace TLogImagePageDetail {

// Rows per depth unit of a picture's log range; 0 when it has none.
double PixelsPerDepth(const TADCPicLogInfo& info, int32_t pictureHeight)
{
    const double rows =
        static_cast<double>(info.PixBottom != 0 ? info.PixBottom : pictureHeight) - info.PixTop;
    const double depth = info.DepthBottom - info.DepthTop;
    if (!(depth > 0.0) || !(rows > 0.0) || !std::isfinite(depth))
        return 0.0;
    return rows / depth;
}

} // namespace TLogImagePageDetail

using namespace TLogImagePageDetail;

QImage TLogImagePage::Allocate(const QSize& size, QImage::Format format, const TAllocator& allocator)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    // Bounded by the page rule; a request far above it is a fault of the caller, not a large page.
    if (static_cast<double>(size.width()) * size.height() > 2.0 * MaxPixels)
        return {};
    if (allocator)
        return allocator(size, format);
    // QImage answers a null image when the memory is not there.
    return QImage(size, format);
}

void TLogImagePage::GetLeftRight(TADCPicLogInfo& info, int32_t width, const TLogImagePageSettings& settings,
                                 int32_t& left, int32_t& right)
{
    if (info.PixRight == 0)
        info.PixRight = width;
    if (info.PixLeft < width && info.PixRight - info.PixLeft > 0) {
        left = info.PixLeft;
        right = info.PixRight;
    } else {
        left = 0;
        right = width;
    }
    // Margins that would leave nothing are ignored.
    if (settings.DisplayStatic && left + settings.PosLeft < right - settings.PosRight) {
        left += settings.PosLeft;
        right -= settings.PosRight;
    }
}

void TLogImagePage::FitVertical(const TADCPicLogInfo& info, int32_t height, double beg, double end,
                                int32_t& top, int32_t& bottom)
{
    if (!(end - beg != 0.0)) {
        top = bottom = 0;
        return;
    }
    const double a = height / (end - beg);
    top = Ext_RoundEven32((info.OverFrom - beg) * a);
    bottom = Ext_RoundEven32((info.OverTo - beg) * a);
}

void TLogImagePage::FitHorizontal(const TLogImagePageSettings& settings, int32_t m, int32_t t, int32_t top,
                                  int32_t bottom, double r, int32_t& left, int32_t& right)
{
    if (settings.MaxWidthScale || m < t || !(r > 0.0)) {
        left = 0;
        right = m;
        return;
    }
    const double width = (bottom - top) / r;
    switch (settings.Align) {
    case TLogImagePageSettings::Center: {
        const int32_t half = Ext_RoundEven32(m / 2.0);
        const int32_t w = std::min(Ext_RoundEven32(width / 2.0), half);
        left = half - w;
        right = half + w;
        break;
    }
    case TLogImagePageSettings::RightUpper:
        right = m;
        left = std::max(0, m - Ext_RoundEven32(width));
        break;
    default:
        left = 0;
        right = std::min(m, Ext_RoundEven32(width));
        break;
    }
}

QSize TLogImagePage::PageImageSize(const TADCPicLogInfo& widest, const QSize& picture, int32_t left,
                                   int32_t right, double beg, double end)
{
    const double depth = widest.DepthBottom - widest.DepthTop;
    const double rows = static_cast<double>(picture.height()) - widest.PixTop;
    if (!(depth > 0.0) || !(rows > 0.0) || right - left <= 0 || picture.width() <= 0 || !(end > beg))
        return {};
    const double d = rows / depth;
    const double f = std::nearbyint((end - beg) * d);
    if (!(f >= 1.0) || !std::isfinite(f))
        return {};
    if (std::nearbyint((end - beg) * d * (right - left)) <= MaxPixels)
        return {right - left, Ext_RoundEven32(f)};
    // Scaled down to about MaxPixels, keeping the ratio of the page's rows to the picture's width.
    const double g = f / picture.width();
    const int32_t height = Ext_RoundEven32(std::sqrt(g * MaxPixels));
    const int32_t width = Ext_RoundEven32(height / g);
    if (height <= 0 || width <= 0)
        return {};
    return {width, height};
}

bool TLogImagePage::FillImage(QImage& page, const QImage& picture, TADCPicLogInfo& info,
                              const TLogImagePageSettings& settings, double beg, double end,
                              bool* allocationFailed, const TAllocator& allocator)
{
    if (allocationFailed)
        *allocationFailed = false;
    if (end == beg || page.isNull() || picture.isNull())
        return false;
    const double b = PixelsPerDepth(info, picture.height());
    if (!(b > 0.0))
        return false;
    const int32_t y1 = Ext_RoundEven32(info.PixTop + (info.OverFrom - info.DepthTop) * b);
    const int32_t y2 = Ext_RoundEven32(y1 + (info.OverTo - info.OverFrom) * b);
    int32_t left = 0;
    int32_t right = 0;
    GetLeftRight(info, picture.width(), settings, left, right);
    if (right - left < 1 || y2 - y1 < 1)
        return false;
    // The cut strip in the page image's pixel format, keeping the picture's transparency.
    QImage strip = Allocate(QSize(right - left, y2 - y1), page.format(), allocator);
    if (strip.isNull()) {
        if (allocationFailed)
            *allocationFailed = true;
        return false;
    }
    strip.fill(Qt::transparent);
    {
        QPainter painter(&strip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), picture, QRect(left, y1, right - left, y2 - y1));
    }
    int32_t top = 0;
    int32_t bottom = 0;
    FitVertical(info, page.height(), beg, end, top, bottom);
    int32_t destLeft = 0;
    int32_t destRight = 0;
    FitHorizontal(settings, page.width(), right - left, top, bottom,
                  static_cast<double>(y2 - y1) / (right - left), destLeft, destRight);
    if (bottom - top < 1 || destRight - destLeft < 1)
        return false;
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(destLeft, top, destRight - destLeft, bottom - top), strip);
    return true;
}

QImage TLogImagePage::HeaderImage(const QImage& picture, TADCPicLogInfo& info,
                                  const TLogImagePageSettings& settings, const QSize& pageImage, double beg,
                                  double end, int32_t& pixel, const TAllocator& allocator)
{
    if (picture.isNull() || picture.width() <= 0 || pageImage.width() <= 0 ||
        info.PixHeaderBottom - info.PixHeaderTop <= 0)
        return {};
    int32_t top = info.PixHeaderTop;
    int32_t bottom = info.PixHeaderBottom;
    pixel = bottom - top;
    if (settings.UserSelection) {
        if (bottom - settings.PosBottom - settings.PosTop - top < 1)
            return {};
        top += settings.PosTop;
        bottom -= settings.PosBottom;
    }
    int32_t left = 0;
    int32_t right = 0;
    GetLeftRight(info, picture.width(), settings, left, right);
    const double p = PixelsPerDepth(info, picture.height());
    const double overRows = (info.OverTo - info.OverFrom) * p;
    if (right - left < 1 || !(overRows > 0.0))
        return {};
    int32_t pageTop = 0;
    int32_t pageBottom = 0;
    FitVertical(info, pageImage.height(), beg, end, pageTop, pageBottom);
    const int32_t height = Ext_RoundEven32((bottom - top) / overRows * (pageBottom - pageTop));
    QImage strip = Allocate(QSize(right - left, bottom - top), picture.format(), allocator);
    QImage header = Allocate(QSize(pageImage.width(), height), QImage::Format_ARGB32, allocator);
    if (strip.isNull() || header.isNull())
        return {};
    {
        QPainter painter(&strip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), picture, QRect(left, top, right - left, bottom - top));
    }
    int32_t destLeft = 0;
    int32_t destRight = 0;
    FitHorizontal(settings, pageImage.width(), picture.width(), 0, height,
                  static_cast<double>(bottom - top) / (right - left), destLeft, destRight);
    header.fill(Qt::transparent);
    if (destRight - destLeft >= 1) {
        QPainter painter(&header);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(destLeft, 0, destRight - destLeft, height), strip);
    }
    return header;
}

TLogImageView TLogImagePage::VisiblePart(const QSize& image, int32_t columnWidth, int32_t columnHeight,
                                         int32_t cutLeft)
{
    TLogImageView view;
    if (image.width() <= 0 || image.height() <= 0 || columnHeight <= 0) {
        view.DisplayWidth = std::max(0, image.width());
        return view;
    }
    view.DisplayWidth = std::min(
        image.width(), Ext_RoundEven32(static_cast<double>(image.height()) * columnWidth / columnHeight));
    view.DisplayWidth = std::max(0, view.DisplayWidth);
    view.MaxCutLeft = std::max(0, image.width() - view.DisplayWidth);
    view.NewLeft = std::clamp(cutLeft, 0, view.MaxCutLeft);
    return view;
}
