#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>

class TADCPicLogInfo;

// Placement settings of archive log pictures (the document settings of the log and their header).
struct TLogImagePageSettings
{
    // Horizontal placement of a picture narrower than the page image.
    enum TFit : uint8_t
    {
        LeftLower = 0,
        Center = 1,
        RightUpper = 2,
        UnFit = 3,
    };

    bool MaxWidthScale = false;
    bool DisplayStatic = false;
    int32_t PosLeft = 0;
    int32_t PosRight = 0;
    uint8_t Align = LeftLower;
    // Header band.
    bool UserSelection = false;
    int32_t PosTop = 0;
    int32_t PosBottom = 0;
};

// The visible part of a page image in the column.
struct TLogImageView
{
    int32_t DisplayWidth = 0;
    int32_t NewLeft = 0;
    int32_t MaxCutLeft = 0;
};

// The page image of an image log: archive pictures cut to their log columns and rows, scaled to the
// page's depth range and pasted into one image, and the header band above them. Degenerate pictures
// (no rows, no columns, no depth range) are skipped before any division; every image is allocated
// through Allocate, which answers a null image instead of failing.
class TLogImagePage
{
public:
    // A page image stays near this many pixels.
    static constexpr double MaxPixels = 150000000.0;

    // Makes an image; null when the size is not positive or the memory is not there.
    using TAllocator = std::function<QImage(const QSize& size, QImage::Format format)>;
    static QImage Allocate(const QSize& size, QImage::Format format, const TAllocator& allocator = {});

    // The log columns of a picture of the given width; PixRight 0 becomes the width (stored).
    static void GetLeftRight(TADCPicLogInfo& info, int32_t width, const TLogImagePageSettings& settings,
                             int32_t& left, int32_t& right);
    // The rows of the page image covered by the picture's overlap with the page.
    static void FitVertical(const TADCPicLogInfo& info, int32_t height, double beg, double end, int32_t& top,
                            int32_t& bottom);
    // The columns of the page image (width m) for a cut picture of width t and ratio r
    // (height / width) placed in rows top..bottom.
    static void FitHorizontal(const TLogImagePageSettings& settings, int32_t m, int32_t t, int32_t top,
                              int32_t bottom, double r, int32_t& left, int32_t& right);
    // The size of the page image from the widest picture (its log columns left..right); an empty
    // size when the picture has no depth range or rows.
    static QSize PageImageSize(const TADCPicLogInfo& widest, const QSize& picture, int32_t left,
                               int32_t right, double beg, double end);

    // Pastes the picture's overlap with the page (OverFrom..OverTo) into the page image; false when
    // nothing was pasted (degenerate, or the strip could not be allocated: allocationFailed).
    static bool FillImage(QImage& page, const QImage& picture, TADCPicLogInfo& info,
                          const TLogImagePageSettings& settings, double beg, double end,
                          bool* allocationFailed = nullptr, const TAllocator& allocator = {});
    // The header band of the first picture of a page scaled like the picture on the page; null when
    // the picture has no header rows (or the margins leave none). pixel: the band's rows before the
    // margins are cut.
    static QImage HeaderImage(const QImage& picture, TADCPicLogInfo& info,
                              const TLogImagePageSettings& settings, const QSize& pageImage, double beg,
                              double end, int32_t& pixel, const TAllocator& allocator = {});

    // The part of the page image shown in a column of the given size, from the user's left cut.
    static TLogImageView VisiblePart(const QSize& image, int32_t columnWidth, int32_t columnHeight,
                                     int32_t cutLeft);
};
