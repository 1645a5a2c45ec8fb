/*
 * Places archive pictures of a depth range on a log page and paints them. LoadDocuments or
 * SetDocuments supplies the documents; PlacePage then composes the page image or takes it from the
 * cache, builds the header image and computes source and target rectangles, which Draw paints.
 * DrawPage does both for a device context. Page images and header stay until Clear, so a caller
 * that changes the page settings has to call Clear before they show. Problems are collected in the
 * returned page rather than thrown here.
 */
#include "logs/elements/TLogArchivePictures.h"

#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Geometry.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "logs/hooks/IBorlexLogDocuments.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBoreholeDocumentsHeader.h"

#include <QPainter>

#include <algorithm>

namespace TLogArchivePicturesDetail {

constexpr uint16_t TextNoArchivePicture = 2956;
constexpr uint16_t TextHeaderNotComposed = 10732;

QRect ArchiveRectOf(const TWRect& rect)
{
    // The right and bottom edges of a TWRect lie just outside it, while QRect takes its last point
    // as inside. Left 10 and Right 110 thus give a width of 100.
    return QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
}

} // namespace TLogArchivePicturesDetail

// The stored function captures this and writes FAllocationFailed through it, so it must not be
// used after this object has moved or gone.
TLogArchivePictures::TLogArchivePictures(TLogImagePage::TAllocator allocator)
{
    // Every image goes through here, so that a refused one is noticed whatever answers null.
    FAllocator = [this, outer = std::move(allocator)](const QSize& size, QImage::Format format) {
        QImage image = outer ? outer(size, format) : QImage(size, format);
        if (image.isNull())
            FAllocationFailed = true;
        return image;
    };
}

TLogArchivePictures::~TLogArchivePictures() = default;

bool TLogArchivePictures::LoadDocuments(const TWClass_GraphicElementar& element,
                                        const QString& documentSource)
{
    // The page cache and FPictures are emptied before FOwned is replaced, because they were filled
    // from the old list and FPictures holds plain pointers to its items.
    Clear();
    FPictures.DeleteAll();
    FOwned = std::make_unique<TADCGraphicADCs>();
    IBorlexLogDocuments::Current().PrepareImageLogDocuments(element, documentSource, *FOwned);
    if (const TWClass_DocumentItems* list = FOwned->ADCList.get()) {
        for (qsizetype i = 0; i < list->Count(); ++i)
            FPictures.Insert(list->Item(i));
    }
    FProblem.clear();
    // The message is kept, and PlacePage adds it to the problems of each page until documents are
    // loaded or set again.
    if (FPictures.Count() == 0)
        FProblem = LocalizedStringFmt(TLogArchivePicturesDetail::TextNoArchivePicture, {documentSource});
    return FPictures.Count() > 0;
}

void TLogArchivePictures::SetDocuments(const std::vector<TWClass_DocumentItem*>& documents)
{
    Clear();
    FPictures.DeleteAll();
    // The documents now come from the caller, who has to keep them alive while pages are placed.
    // An empty list sets no problem text, so its pages simply stay empty.
    FOwned.reset();
    FProblem.clear();
    for (TWClass_DocumentItem* document : documents)
        FPictures.Insert(document);
}

void TLogArchivePictures::Clear()
{
    // Drops what was composed but keeps the documents, so the next page is composed afresh from
    // them.
    FPages.clear();
    FHeader = QImage();
    FHeaderBuilt = false;
}

QRect TLogArchivePictures::FitTarget(const QRect& target, int32_t width, int32_t height, uint8_t align)
{
    // The empty rectangle returned here means that there is nothing to draw.
    if (target.isEmpty() || width <= 0 || height <= 0)
        return {};
    // Unfit would stretch; an archive picture keeps its aspect and sits left.
    const FitType fit = align == TLogImagePageSettings::Center       ? Center
                        : align == TLogImagePageSettings::RightUpper ? RightUpper
                                                                     : LeftLower;
    // The edges are built from left plus width because QRect::right() is one less than that.
    // ArchiveRectOf turns them back afterwards.
    TWRect rect{target.left(), target.top(), target.left() + target.width(), target.top() + target.height()};
    // The height goes in before the width.
    WorldFitRect(height, width, fit, rect);
    return TLogArchivePicturesDetail::ArchiveRectOf(rect);
}

QImage TLogArchivePictures::ComposedPage(const TLogImagePageSettings& settings, int32_t page, double beg,
                                         double end, QStringList& problems)
{
    // The key is the page and its exact depth range. The settings are not part of it, so an image
    // composed with earlier settings is found again until Clear is called.
    const auto key = std::make_tuple(page, beg, end);
    if (auto found = FPages.find(key); found != FPages.end())
        return found->second;
    QString problem;
    QImage image = FPictures.ComposePage(settings, beg, end, problem, FAllocator);
    if (!problem.isEmpty()) {
        problems.append(problem);
        // A page that failed is tried again at the next drawing.
        return {};
    }
    FPages.emplace(key, image);
    return image;
}

void TLogArchivePictures::BuildHeader(TWClass_LogBoreholeDocuments& settings, const QImage& pageImage,
                                      double beg, double end, QStringList& problems)
{
    TWClass_LogBoreholeDocumentsHeader* header = settings.LogBoreholeDocumentsHeader();
    // FHeaderBuilt stays false on these exits, so a later page can still build the header. Once
    // built, it serves the following pages too and keeps the size and depth range of the page it
    // was made for.
    if (FHeaderBuilt || !header || !header->DrawHeader() || pageImage.isNull())
        return;
    TWClass_DocumentItem* first = FPictures.GetFirstPicture(beg, end);
    if (!first)
        return;
    // Composing the page uses the same allocator and may have set the flag; it must speak for the
    // header alone.
    FAllocationFailed = false;
    int32_t pixel = 0;
    FHeader =
        TLogImagePage::HeaderImage(TADCSortedPictureLog::PictureOf(*first), *first->ADC_PicLogInfo,
                                   settings.PageSettings(), pageImage.size(), beg, end, pixel, FAllocator);
    header->Pixel = pixel;
    // A refused allocation is reported and tried again with the next page. A null header without
    // one counts as built and is not tried again.
    if (FHeader.isNull() && FAllocationFailed) {
        problems.append(LocalizedStringFmt(TLogArchivePicturesDetail::TextHeaderNotComposed,
                                           {QString::number(beg, 'f', 2), QString::number(end, 'f', 2)}));
        return;
    }
    FHeaderBuilt = true;
}

TLogArchivePage TLogArchivePictures::PlacePage(TWClass_LogBoreholeDocuments& settings, int32_t page,
                                               double beg, double end, const QRect& target)
{
    TLogArchivePage result;
    if (!FProblem.isEmpty())
        result.Problems.append(FProblem);
    // Written as a negation so that a depth that is not a number is refused as well.
    if (FPictures.Count() == 0 || !(beg < end) || target.isEmpty())
        return result;
    const TLogImagePageSettings pageSettings = settings.PageSettings();
    const QImage image = ComposedPage(pageSettings, page, beg, end, result.Problems);
    if (image.isNull())
        return result;
    BuildHeader(settings, image, beg, end, result.Problems);

    TLogArchivePlacedImage& picture = result.Picture;
    picture.Image = image;
    int32_t left = 0;
    int32_t shown = image.width();
    // With AlignFull the whole image is stretched over the target. Otherwise CutLeft picks the
    // visible columns, and the cut-out keeps its aspect when it is fitted.
    if (settings.AlignFull()) {
        picture.Source = image.rect();
        picture.Target = target;
    } else {
        const TLogImageView view =
            TLogImagePage::VisiblePart(image.size(), target.width(), target.height(), settings.CutLeft());
        left = view.NewLeft;
        shown = view.DisplayWidth;
        result.MaxCutLeft = view.MaxCutLeft;
        picture.Source = QRect(left, 0, shown, image.height());
        picture.Target = FitTarget(target, shown, image.height(), settings.Align());
    }
    // Written back into the caller's settings, so placing a page changes them even if nothing is
    // painted.
    settings.MaxCutLeft = result.MaxCutLeft;

    const TWClass_LogBoreholeDocumentsHeader* header = settings.LogBoreholeDocumentsHeader();
    if (header && header->DrawHeader() && !FHeader.isNull() && (header->RepeatHeader() || page == 1) &&
        !picture.Target.isEmpty()) {
        // The band keeps the page image's vertical scale and sits directly above it.
        const int32_t height =
            Ext_RoundEven32(static_cast<double>(picture.Target.height()) / image.height() * FHeader.height());
        if (height > 0) {
            const QRect band(picture.Target.left(), picture.Target.top() - height, picture.Target.width(),
                             height);
            result.Header.Image = FHeader;
            if (settings.AlignFull()) {
                result.Header.Source = FHeader.rect();
                result.Header.Target = band;
            } else {
                // The header is cut at the same left column as the picture, so that its columns
                // stay above theirs. A header 800 wide with left 300 and shown 600 gives 500
                // columns; with left 900 it gives 0 and an empty target.
                const int32_t width = std::min(shown, std::max(0, FHeader.width() - left));
                result.Header.Source = QRect(left, 0, width, FHeader.height());
                result.Header.Target = FitTarget(band, width, FHeader.height(), settings.Align());
            }
            result.HasHeader = !result.Header.IsEmpty();
        }
    }
    return result;
}

void TLogArchivePictures::Draw(QPainter& painter, const TLogArchivePage& page)
{
    // Save and restore keep the smoothing hint from reaching whatever is painted next.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (page.HasPicture())
        painter.drawImage(page.Picture.Target, page.Picture.Image, page.Picture.Source);
    if (page.HasHeader)
        painter.drawImage(page.Header.Target, page.Header.Image, page.Header.Source);
    painter.restore();
}

TLogArchivePage TLogArchivePictures::DrawPage(TWO_DeviceContext& dc, const TWO_System& world,
                                              TWClass_LogBoreholeDocuments& settings, int32_t page,
                                              double beg, double end, const TWRect& frame)
{
    const TWRect device = world.ConWRect(frame);
    // A world whose y grows upward turns the edges round.
    const QRect target =
        QRect(QPoint(std::min(device.Left, device.Right), std::min(device.Top, device.Bottom)),
              QPoint(std::max(device.Left, device.Right), std::max(device.Top, device.Bottom)))
            .adjusted(0, 0, -1, -1);
    TLogArchivePage placed = PlacePage(settings, page, beg, end, target);
    // Without a painter the page is still placed and returned, so the caller gets its problems and
    // rectangles.
    if (QPainter* painter = dc.Painter())
        Draw(*painter, placed);
    return placed;
}
