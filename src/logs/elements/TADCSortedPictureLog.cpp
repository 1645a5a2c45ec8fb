/*
 * Keeps picture documents ordered by the bottom of their depth range and composes the image of one
 * page from them. The widest picture decides the size and pixel format of a white page; a search
 * then walks down the page and each picture it finds is pasted in. The searches are const but
 * write OverFrom and OverTo into the found document's own information, so a later search for
 * another page replaces what an earlier one left there. Depths are compared with a small tolerance
 * when overlaps are tested, but exactly when the list is sorted.
 */
#include "logs/elements/TADCSortedPictureLog.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/resources/LocalizedString.h"

#include <algorithm>
#include <cmath>

namespace TADCSortedPictureLogDetail {

constexpr uint16_t TextPageNotComposed = 10710;

// Equal within the larger of 1e-12 and 1e-12 times the smaller magnitude.
bool SameDepth(double a, double b)
{
    // The fixed floor serves depths near zero, where a relative tolerance vanishes: 0 and 5e-13
    // are the same depth. At 1000 the tolerance is 1e-9.
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= tolerance;
}

bool LessOrSame(double a, double b)
{
    return a < b || SameDepth(a, b);
}

bool Less(double a, double b)
{
    return a < b && !SameDepth(a, b);
}

// The picture's range [top, bottom] overlaps the page [beg, end].
// InsertAll takes items without Insert's check: such items are passed over.
bool Usable(const TWClass_DocumentItem* item)
{
    return item && item->ADC_PicLogInfo && item->PreparedPicture();
}

// A usable picture with a depth range and log rows: only such a picture can be pasted into a page,
// and only such a picture may set the size of the page image.
bool ShowsDepths(const TWClass_DocumentItem* item)
{
    if (!Usable(item))
        return false;
    const TADCPicLogInfo& info = *item->ADC_PicLogInfo;
    const TSJPGImage& picture = *item->PreparedPicture();
    // A PixBottom of 0 is accepted without comparing it to PixTop; another value must lie below
    // PixTop in the image.
    return info.DepthBottom > info.DepthTop && picture.Width() > 0 && picture.Height() > info.PixTop &&
           (info.PixBottom == 0 || info.PixBottom > info.PixTop);
}

bool Overlaps(double top, double bottom, double beg, double end)
{
    if (!Less(top, bottom))
        return false;
    // The picture covers the page's top, covers its end, or lies within it. Touching is no
    // overlap: a picture from 10 to 20 fails all three tests for a page from 20 to 30, which lets
    // the walk in ComposePage leave a picture behind.
    return (LessOrSame(top, beg) && Less(beg, bottom)) || (Less(top, end) && LessOrSame(end, bottom)) ||
           (LessOrSame(beg, top) && LessOrSame(bottom, end));
}

} // namespace TADCSortedPictureLogDetail

using namespace TADCSortedPictureLogDetail;

TWVariant TADCSortedPictureLog::KeyOf(const TWClass_DocumentItem* item) const
{
    return TWVariant(item && item->ADC_PicLogInfo ? item->ADC_PicLogInfo->DepthBottom : 0.0);
}

int TADCSortedPictureLog::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    // Compared exactly, without the tolerance of SameDepth: tolerant equality is not transitive
    // and could not order a list.
    const double a = key1.ToDouble();
    const double b = key2.ToDouble();
    // NaN depths never reach the list (Insert refuses them), so this is a strict weak order.
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool TADCSortedPictureLog::Insert(TWClass_DocumentItem* item)
{
    if (!Usable(item))
        return false;
    const TADCPicLogInfo& info = *item->ADC_PicLogInfo;
    // ShowsDepths alone would let an infinite bottom pass, since it is greater than a finite top.
    if (!std::isfinite(info.DepthTop) || !std::isfinite(info.DepthBottom) || !ShowsDepths(item))
        return false;
    return TBorlexSortedObjectCollection<TWClass_DocumentItem>::Insert(item);
}

TWClass_DocumentItem* TADCSortedPictureLog::FindPicture(double& beg, double end) const
{
    TWClass_DocumentItem* found = GetFirstPicture(beg, end);
    // For a page from 10 to 30 and a picture from 5 to 20, beg becomes 20 and the next call
    // searches 20 to 30.
    if (found)
        beg = found->ADC_PicLogInfo->OverTo;
    return found;
}

TWClass_DocumentItem* TADCSortedPictureLog::GetFirstPicture(double beg, double end) const
{
    // Written as a negation so that a NaN limit also ends the search.
    if (!(beg < end))
        return nullptr;
    for (TWClass_DocumentItem* item : *this) {
        if (!Usable(item))
            continue;
        TADCPicLogInfo& info = *item->ADC_PicLogInfo;
        if (Overlaps(info.DepthTop, info.DepthBottom, beg, end)) {
            // The picture's range cut to the searched one: 5 to 20 searched from 10 to 30 gives 10
            // to 20.
            info.OverFrom = std::max(beg, info.DepthTop);
            info.OverTo = std::min(end, info.DepthBottom);
            return item;
        }
    }
    return nullptr;
}

TWClass_DocumentItem* TADCSortedPictureLog::GetMaxWidthImage(const TLogImagePageSettings& settings) const
{
    TWClass_DocumentItem* widest = nullptr;
    int32_t widestColumns = 0;
    for (TWClass_DocumentItem* item : *this) {
        // A picture without depth range gives no page size: chosen as the widest it would leave the
        // page without an image.
        if (!ShowsDepths(item))
            continue;
        int32_t left = 0;
        int32_t right = 0;
        TLogImagePage::GetLeftRight(*item->ADC_PicLogInfo, item->PreparedPicture()->Width(), settings, left,
                                    right);
        if (!widest || right - left > widestColumns) {
            widest = item;
            widestColumns = right - left;
        }
    }
    return widest;
}

QImage TADCSortedPictureLog::PictureOf(const TWClass_DocumentItem& item)
{
    const TSJPGImage* picture = item.PreparedPicture();
    return picture ? picture->IntImage() : QImage();
}

QImage TADCSortedPictureLog::PreparePageImage(const TLogImagePageSettings& settings, double beg, double end,
                                              bool* allocationFailed,
                                              const TLogImagePage::TAllocator& allocator) const
{
    // Reset before the early returns, so a null image with the flag still false means there was
    // nothing to show.
    if (allocationFailed)
        *allocationFailed = false;
    TWClass_DocumentItem* widest = GetMaxWidthImage(settings);
    if (!widest)
        return {};
    const QImage picture = PictureOf(*widest);
    int32_t left = 0;
    int32_t right = 0;
    TLogImagePage::GetLeftRight(*widest->ADC_PicLogInfo, picture.width(), settings, left, right);
    const QSize size =
        TLogImagePage::PageImageSize(*widest->ADC_PicLogInfo, picture.size(), left, right, beg, end);
    if (size.isEmpty())
        return {};
    QImage::Format format = picture.format();
    // Indexed and one-bit images take their pixels from a colour table, which a newly allocated
    // page does not share with the pictures; ARGB32 holds their colours directly.
    if (format == QImage::Format_Invalid || format == QImage::Format_Indexed8 ||
        format == QImage::Format_Mono || format == QImage::Format_MonoLSB)
        format = QImage::Format_ARGB32;
    QImage page = TLogImagePage::Allocate(size, format, allocator);
    if (page.isNull()) {
        if (allocationFailed)
            *allocationFailed = true;
        return {};
    }
    page.fill(Qt::white);
    return page;
}

QImage TADCSortedPictureLog::ComposePage(const TLogImagePageSettings& settings, double beg, double end,
                                         QString& problem, const TLogImagePage::TAllocator& allocator) const
{
    problem.clear();
    bool failed = false;
    QImage page = PreparePageImage(settings, beg, end, &failed, allocator);
    // Only a failed allocation sets the problem text; an empty page below returns a null image
    // with the text cleared.
    if (failed) {
        problem = LocalizedStringFmt(TextPageNotComposed,
                                     {QString::number(beg, 'f', 2), QString::number(end, 'f', 2)});
        return {};
    }
    if (page.isNull())
        return {};
    double from = beg;
    // Every found picture moves from past its bottom, so this ends after one pass over the list.
    while (TWClass_DocumentItem* item = FindPicture(from, end)) {
        bool stripFailed = false;
        // The page's full range is passed, not the moving start, because the image spans beg to
        // end. Where pictures overlap, the one with the higher bottom comes first: with 0 to 40
        // and 30 to 70 on a page from 0 to 100, the second is found from 40 on and its overlap is
        // recorded as 40 to 70.
        TLogImagePage::FillImage(page, PictureOf(*item), *item->ADC_PicLogInfo, settings, beg, end,
                                 &stripFailed, allocator);
        if (stripFailed) {
            // One failed strip discards the whole page, including pictures already pasted.
            problem = LocalizedStringFmt(TextPageNotComposed,
                                         {QString::number(beg, 'f', 2), QString::number(end, 'f', 2)});
            return {};
        }
    }
    return page;
}
