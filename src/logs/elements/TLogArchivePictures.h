#pragma once

#include "logs/elements/TADCSortedPictureLog.h"
#include "logs/elements/TLogImagePage.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class QPainter;
class TWO_DeviceContext;
class TWO_System;
struct TWRect;
class TWClass_DocumentItem;
class TWClass_GraphicElementar;
class TWClass_LogBoreholeDocuments;
struct TADCGraphicADCs;

// One image placed in the layer column: the image, the part of it that is shown and the device
// rectangle it is stretched into.
struct TLogArchivePlacedImage
{
    QImage Image;
    QRect Source;
    QRect Target;

    bool IsEmpty() const { return Image.isNull() || Source.isEmpty() || Target.isEmpty(); }
};

// What one page of an image log shows: the page image, the header band above it (when drawn) and
// why nothing could be shown.
struct TLogArchivePage
{
    TLogArchivePlacedImage Picture;
    TLogArchivePlacedImage Header;
    bool HasHeader = false;
    // The largest useful left cut of the page image (its width less the visible width).
    int32_t MaxCutLeft = 0;
    QStringList Problems;

    bool HasPicture() const { return !Picture.IsEmpty(); }
};

// The archive log pictures of an image log: the picture documents of an object, each page of the
// log composed from the pictures overlapping its depth range (cut, scaled and pasted by the
// document settings), the header band taken once from the first picture, and the placement of both
// in the column rectangle (the whole image, or the visible part from the left cut, fitted by the
// alignment). Composed pages are kept by page and depth range until Clear. Every image is made
// through the allocator; one that cannot be made gives a problem text, never a crash.
class TLogArchivePictures
{
public:
    explicit TLogArchivePictures(TLogImagePage::TAllocator allocator = {});
    ~TLogArchivePictures();
    TLogArchivePictures(const TLogArchivePictures&) = delete;
    TLogArchivePictures& operator=(const TLogArchivePictures&) = delete;

    // The picture documents of the element's object that the document source names, from the
    // document archive (IBorlexLogDocuments), kept here; false with text 2956 and the source as the
    // problem when there are none.
    bool LoadDocuments(const TWClass_GraphicElementar& element, const QString& documentSource);
    // Documents the caller keeps (not owned); those without picture or picture-log information are
    // passed over.
    void SetDocuments(const std::vector<TWClass_DocumentItem*>& documents);
    // The usable picture documents, by bottom depth.
    const TADCSortedPictureLog& Pictures() const { return FPictures; }
    // The problem of the last LoadDocuments; empty when there are pictures.
    QString Problem() const { return FProblem; }

    // Page `page` (from 1) showing depths beg to end in the device rectangle target. MaxCutLeft of
    // the settings follows the page shown; the header's Pixel is set when the header is built.
    TLogArchivePage PlacePage(TWClass_LogBoreholeDocuments& settings, int32_t page, double beg, double end,
                              const QRect& target);
    // Draws the placed page image and header, without effects.
    static void Draw(QPainter& painter, const TLogArchivePage& page);
    // PlacePage for the frame of the column in world units, drawn on the device at once (nothing
    // is drawn on a device without painter); the placement tells what was shown and the problems.
    TLogArchivePage DrawPage(TWO_DeviceContext& dc, const TWO_System& world,
                             TWClass_LogBoreholeDocuments& settings, int32_t page, double beg, double end,
                             const TWRect& frame);

    // Forgets the composed pages and the header (the documents stay).
    void Clear();
    qsizetype ComposedPageCount() const { return static_cast<qsizetype>(FPages.size()); }

    // The device rectangle of an image part of width x height fitted into target by the alignment
    // (unfit places like left).
    static QRect FitTarget(const QRect& target, int32_t width, int32_t height, uint8_t align);

private:
    QImage ComposedPage(const TLogImagePageSettings& settings, int32_t page, double beg, double end,
                        QStringList& problems);
    void BuildHeader(TWClass_LogBoreholeDocuments& settings, const QImage& pageImage, double beg, double end,
                     QStringList& problems);

    TLogImagePage::TAllocator FAllocator;
    bool FAllocationFailed = false;
    std::unique_ptr<TADCGraphicADCs> FOwned;
    TADCSortedPictureLog FPictures;
    QString FProblem;
    std::map<std::tuple<int32_t, double, double>, QImage> FPages;
    QImage FHeader;
    bool FHeaderBuilt = false;
};
