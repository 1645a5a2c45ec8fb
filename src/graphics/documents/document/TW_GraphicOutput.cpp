#include "graphics/documents/document/TW_Graphic.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/graphics/TBorlexMetafileDevice.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/IBorlexClipboard.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_BorlexClipboard.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_Math.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TGraphicActivePageKeeper.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/hooks/IBorlexDIN4022Printer.h"
#include "graphics/documents/output/TGraphicOutputFiles.h"
#include "graphics/documents/output/TGraphicPrintTiles.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWGraphicOutputDetail {

// Texts of this file.
constexpr uint16_t TextPrinting = 1682;
constexpr uint16_t TextPrintStep = 1683;
constexpr uint16_t TextFileNotCreated = 1709;
constexpr uint16_t TextImageFailed = 4201;

// The resolution (pixels per inch) of metafiles made for an output device: a hundred pixels a
// millimetre, so that every page coordinate (tenths of a millimetre) is a whole pixel.
constexpr int MetafileDeviceDpi = 2540;

const QString FramePrintName = u"system print frame"_s;
const QString FramePrintTop = u"system print frame Top"_s;
const QString FramePrintBottom = u"system print frame Bottom"_s;
const QString FramePrintGroup = u"system print frame group"_s;

int32_t PageWidth(const TWClass_Graphic& graphic)
{
    const TWClass_GraphicPage* page = graphic.Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    return params ? params->PageSizeX() : 0;
}

int32_t PageHeight(const TWClass_Graphic& graphic)
{
    const TWClass_GraphicPage* page = graphic.Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    return params ? params->PageSizeY() : 0;
}

int32_t PageCount(const TWClass_Graphic& graphic)
{
    const TWClass_GraphicPage* page = graphic.Page();
    return page ? std::max(page->PageInformation.PageCount, 1) : 1;
}

// While a writer of several pages runs, its pages are drawn as calculated at its start.
int CalculatedScopeDepth = 0;

// The one calculation before the pages are drawn: every element on the metrics device, failures
// into the document's error list, then the page count.
void CalculateAll(TWClass_Graphic& graphic)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects || CalculatedScopeDepth > 0)
        return;
    TWO_DeviceContext information(nullptr);
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        try {
            element->CalcDraw(information);
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorMessages(e, lines);
            graphic.ExceptionStack.append(lines);
        }
    }
    graphic.SetGRLPagesC();
}

TWL_DrawOptions OutputOptions(const TWClass_Graphic& graphic, TWL_DestType destination, bool drawNoData,
                              const TWRect& clip)
{
    TWL_DrawOptions options;
    InitDrawOptions(graphic.ActLayer(), options);
    options.OutDest = destination;
    options.DrawGroup = false;
    if (destination == WLDT_Screen)
        options.NoDataScreen = drawNoData;
    else
        options.NoDataOther = drawNoData;
    options.ClipRect = clip;
    return options;
}

// Smoothed: a page image is drawn as the viewers of its PDF and SVG forms draw those, not with the
// pixel-exact edges of the screen.
void DrawElements(TWClass_Graphic& graphic, QPainter* painter, const TWO_System& world,
                  const TWL_DrawOptions& options, bool smoothed = false)
{
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    if (!objects)
        return;
    TWO_DeviceContext dc(painter);
    if (smoothed && painter)
        painter->setRenderHint(QPainter::Antialiasing, true);
    objects->DrawAll(&dc, nullptr, options, world);
}

// The line-width factor of printing while it lives, 1 afterwards.
class TLinePrintFactorScope
{
public:
    TLinePrintFactorScope()
    {
        GraphicEditorOptions().ActiveLinePrintFaktor =
            std::clamp(GraphicEditorOptions().LinePrintFaktor, 1, 50);
    }
    ~TLinePrintFactorScope() { GraphicEditorOptions().ActiveLinePrintFaktor = 1; }
    TLinePrintFactorScope(const TLinePrintFactorScope&) = delete;
    TLinePrintFactorScope& operator=(const TLinePrintFactorScope&) = delete;
};

// One calculation for all the pages drawn while it lives.
class TCalculatedScope
{
public:
    explicit TCalculatedScope(TWClass_Graphic& graphic)
    {
        CalculateAll(graphic);
        ++CalculatedScopeDepth;
    }
    ~TCalculatedScope() { --CalculatedScopeDepth; }
    TCalculatedScope(const TCalculatedScope&) = delete;
    TCalculatedScope& operator=(const TCalculatedScope&) = delete;
};

// Puts the print-page counter back to 1 when the print of a series ends, however it ends.
class TPrintPageReset
{
public:
    explicit TPrintPageReset(TWClass_Graphic& graphic) : FGraphic(graphic) {}
    ~TPrintPageReset() { FGraphic.W4_ActPrnPage = 1; }
    TPrintPageReset(const TPrintPageReset&) = delete;
    TPrintPageReset& operator=(const TPrintPageReset&) = delete;

private:
    TWClass_Graphic& FGraphic;
};

// The tiles of the active page, each started on a new sheet except after the last tile of the
// whole job.
void PrintPageTiles(TWClass_Graphic& graphic, IBorlexPrintTarget& printer, const TWL_DrawOptions& options,
                    bool lastSheet)
{
    const std::vector<TGraphicPrintTile> tiles =
        TGraphicPrintTiles::Compute(printer.Params(), PageWidth(graphic), PageHeight(graphic),
                                    GraphicEditorOptions().PrintTileOverlap, QString());
    QPainter* painter = printer.Canvas();
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (printer.CancelRequested())
            return;
        const TGraphicPrintTile& tile = tiles[i];
        const QRect& device = tile.Device;
        const TWO_System world(tile.WorldLeft, tile.WorldBottom, tile.WorldRight, tile.WorldTop,
                               device.left(), device.bottom() + 1, device.right() + 1, device.top(), false,
                               UnFit);
        {
            TWO_DeviceContext dc(painter);
            if (tile.Clipped)
                dc.SetClipRegion(QRegion(device));
            const TLinePrintFactorScope factor;
            if (TWClass_GraphicObjects* objects = graphic.GraphicObjects())
                objects->DrawAll(&dc, nullptr, options, world);
        }
        if (!(lastSheet && i + 1 == tiles.size()))
            printer.NewPage();
    }
}

// An image of the size, or 4201.
QImage NewImage(int32_t w, int32_t h)
{
    if (w < 1 || h < 1 || w > TWClass_Graphic::MaxImageSide || h > TWClass_Graphic::MaxImageSide)
        throw EBorlexError::CreateRes(TextImageFailed);
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        throw EBorlexError::CreateRes(TextImageFailed);
    image.fill(Qt::white);
    return image;
}

void ConvertToPixelCode(QImage& image, int32_t pixFormat)
{
    switch (pixFormat) {
    case 0:
        image = image.convertToFormat(QImage::Format_Mono);
        break;
    case 1:
        ConvertBitmapPixelFormat(image, TBorlexPixelFormat::pf4bit);
        break;
    case 2:
        image = image.convertToFormat(QImage::Format_Indexed8);
        break;
    case 3:
        image = image.convertToFormat(QImage::Format_RGB16);
        break;
    case 5:
        break;
    default:
        image = image.convertToFormat(QImage::Format_RGB888);
        break;
    }
    if (image.isNull())
        throw EBorlexError::CreateRes(TextImageFailed);
}

// The page's image size for the larger side, or 4201 when that gives no image or too large a one.
void ImageSize(const TWClass_Graphic& graphic, int32_t maxResolution, int32_t& w, int32_t& h, int32_t& ppm)
{
    if (maxResolution < 1 || maxResolution > TWClass_Graphic::MaxImageSide)
        throw EBorlexError::CreateRes(TextImageFailed);
    graphic.GetMaxExtendSize(maxResolution, w, h, ppm);
    if (w < 1 || h < 1)
        throw EBorlexError::CreateRes(TextImageFailed);
}

void WriteImage(const QImage& image, const char* format, int quality, QIODevice& stream)
{
    QImageWriter writer(&stream, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw EBorlexError::CreateStr(writer.errorString());
}

// The active page in the units of a metafile of the size: one scale on both axes.
void DrawMetafilePage(TWClass_Graphic& graphic, QPainter& painter, const QSize& size, uint8_t options)
{
    const int32_t wp = PageWidth(graphic);
    const int32_t hp = PageHeight(graphic);
    const double scale = double(size.width()) / wp;
    painter.scale(scale, scale);
    TWL_DrawOptions drawOptions = OutputOptions(graphic, WLDT_Printer, false, graphic.GetFullPageRect());
    drawOptions.DrawOnlySelected = !(options & TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_DrawAll));
    DrawElements(graphic, &painter, TWO_System::CreatePage(wp, hp), drawOptions);
}

// The active page as the SVG form of its metafile, its page as large as the document's page.
void WriteSvgPage(TWClass_Graphic& graphic, uint8_t options, int32_t xResolution, QIODevice& stream)
{
    const QSize size = graphic.GetMetaFileSize(options, xResolution);
    if (size.width() < 1 || size.height() < 1 || PageWidth(graphic) <= 0 || PageHeight(graphic) <= 0)
        throw EBorlexError::CreateRes(TextImageFailed);
    QSvgGenerator generator;
    generator.setOutputDevice(&stream);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Page units are tenths of a millimetre: 254 make an inch.
    generator.setResolution(std::max(1, Ext_RoundEven32(size.width() * 254.0 / PageWidth(graphic))));
    QPainter painter;
    if (!painter.begin(&generator))
        throw EBorlexError::CreateStr(stream.errorString());
    DrawMetafilePage(graphic, painter, size, options);
    painter.end();
}

// The active page as an enhanced metafile, or with CrMO_CreateWMF as a placeable Windows metafile,
// as large as the page scaled by the metafile scale.
QByteArray MetafilePage(TWClass_Graphic& graphic, uint8_t options, int32_t xResolution)
{
    const QSize size = graphic.GetMetaFileSize(options, xResolution);
    const bool wmf = options & TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_CreateWMF);
    if (size.width() < 1 || size.height() < 1 || PageWidth(graphic) <= 0 || PageHeight(graphic) <= 0 ||
        (wmf && (size.width() > 32767 || size.height() > 32767)))
        throw EBorlexError::CreateRes(TextImageFailed);
    // The device's inch holds 254 of the page units it was drawn in (WMF: 254 exactly).
    const int32_t pageUnits =
        graphic
            .GetMetaFileSize(uint8_t(options | TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_CreateWMF)), 0)
            .width();
    const int dpi = std::max(1, Ext_RoundEven32(size.width() * 254.0 / std::max(pageUnits, 1)));
    TBorlexMetafileDevice device(wmf ? TBorlexMetafileDevice::Wmf : TBorlexMetafileDevice::Emf, size, dpi);
    QPainter painter;
    if (!painter.begin(&device))
        throw EBorlexError::CreateRes(TextImageFailed);
    DrawMetafilePage(graphic, painter, size, options);
    painter.end();
    return device.Finish();
}

// Each page through the writer into its own file ("name (n).ext" from page 2), the active page
// and the print-page counter restored; the files written.
template <class Write>
QStringList WritePageFiles(TWClass_Graphic& graphic, const QString& fileName, Write write)
{
    const TGraphicActivePageKeeper keeper(graphic);
    const TCalculatedScope calculated(graphic);
    const int32_t pages = PageCount(graphic);
    QStringList written;
    for (int32_t page = 1; page <= pages; ++page) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        write(page, buffer);
        const QString pageFile = TGraphicOutputFiles::PageFileName(fileName, page);
        TSafeFileWriter::WriteFile(pageFile, buffer.data());
        written.append(pageFile);
    }
    return written;
}

} // namespace TWGraphicOutputDetail

using namespace TWGraphicOutputDetail;

// --- Printing ------------------------------------------------------------------------------------

void TWClass_Graphic::PrintGraph(IBorlexPrintTarget& printer)
{
    const TWL_DrawOptions baseOptions = [this] {
        TWL_DrawOptions options = OutputOptions(*this, WLDT_Printer, false, GetFullPageRect());
        options.DrawEmptyFrames = !IsQuickLayout();
        return options;
    }();
    if (printer.SystemCopies() == printer.DlgPageCopies)
        printer.DlgPageCopies = 1;
    const int32_t copies = std::max(printer.DlgPageCopies, 1);
    const int32_t pages = PageCount(*this);
    QString tableDescription;
    const bool din4022 = INFO_IsDIN4022PlaceHolder(tableDescription);
    for (int32_t copy = 1; copy <= copies; ++copy) {
        if (printer.CancelRequested())
            break;
        int32_t first = printer.DlgBegPage;
        if (first <= 0)
            first = 1;
        if (first > pages)
            first = pages;
        int32_t last = printer.DlgEndPage;
        if (last == 0)
            last = pages;
        if (last < first)
            last = first;
        if (last > pages)
            last = pages;
        const TProgressActionScope progress(TextPrinting, last - first + 1, true);
        // The placeholder prints the sheet of its single-object frame's object instead of itself.
        if (din4022) {
            IBorlexDIN4022Printer::Current().PrintSheet(*this, GetFirstLoadedObject(), tableDescription,
                                                        printer);
            continue;
        }
        for (int32_t page = first; page <= last; ++page) {
            if (printer.CancelRequested())
                break;
            ProgressAction_SetActionTxtInc(LocalizedStringFmt(TextPrintStep, {copy, copies, page, last}));
            SetActiveGraphPage(page);
            PrintPageTiles(*this, printer, baseOptions, copy == copies && page == last);
            if (copy == 1)
                ++W4_ActPrnPage;
        }
    }
}

void TWClass_Graphic::PrintGraphFile(IBorlexPrintTarget& printer, const QString& fileName, int32_t firstPage,
                                     int32_t lastPage, int32_t copies)
{
    printer.SetTitle(u"Borlex-System"_s);
    if (!fileName.isEmpty())
        printer.SetFileName(fileName);
    printer.DlgBegPage = firstPage;
    printer.DlgEndPage = lastPage;
    printer.DlgPageCopies = copies;
    printer.SetPageParams(PageWidth(*this), PageHeight(*this));
    printer.BeginDoc();
    try {
        W4_ActPrnPage = 1;
        PrintGraph(printer);
    } catch (...) {
        printer.AbortDoc();
        throw;
    }
    if (printer.CancelRequested())
        printer.AbortDoc();
    else
        printer.EndDoc();
}

void TWClass_Graphic::PrintGraphPrintPage(IBorlexPrintTarget& printer, int32_t& printPage)
{
    const TPrintPageReset reset(*this);
    W4_ActPrnPage = printPage;
    PrintGraph(printer);
    printPage = W4_ActPrnPage;
}

int32_t TWClass_Graphic::PrintLayoutPrintPageNumber(IBorlexPrintTarget& printer, int32_t startNumber)
{
    int32_t number = startNumber;
    PrintGraphPrintPage(printer, number);
    return number;
}

void TWClass_Graphic::PrintSystemFrame(TWClass_GraphicElementar* selectedRectangle)
{
    if (!selectedRectangle || !selectedRectangle->InheritsFrom(TWClass_DrawRectangle::StaticClass()))
        return;
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    const TWRect frame = selectedRectangle->ExtR;
    TWClass_GraphicElementar* group = objects->FindByName(WLOT_GraphicGroup, FramePrintGroup);
    TWClass_Layer* groupLayer = nullptr;
    int32_t moveX = 0, moveY = 0;
    if (group) {
        int32_t number = LAYER_NumberByName(FramePrintGroup);
        if (number < 1)
            number = LAYER_SetOrAdd(0, FramePrintGroup, -1);
        groupLayer = number > 0 ? Layers()->ByNumber(uint8_t(number)) : nullptr;
        if (groupLayer) {
            groupLayer->SetVisible(true);
            Layers()->CreateVisTab();
        }
        moveX = frame.Left - group->ExtR.Left;
        moveY = frame.Bottom - group->ExtR.Bottom;
        group->MoveBy(moveX, moveY);
    }
    // The group goes back, its layer hidden, also when the picture fails.
    struct TGroupBack
    {
        TWClass_Graphic& Graphic;
        TWClass_GraphicElementar* Group;
        TWClass_Layer* Layer;
        int32_t X;
        int32_t Y;
        ~TGroupBack()
        {
            if (Group)
                Group->MoveBy(-X, -Y);
            if (Layer) {
                Layer->SetVisible(false);
                Graphic.Layers()->CreateVisTab();
            }
        }
    } back{*this, group, groupLayer, moveX, moveY};
    const QImage bitmap = CreateSystemPrintFrameBitmap(frame);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    WriteImage(bitmap, "png", -1, png);
    IBorlexClipboard::Current().SetData(u"image/png"_s, png.data());
}

QImage TWClass_Graphic::CreateSystemPrintFrameBitmap(const TWRect& visRect)
{
    const int32_t frameLayer = LAYER_NumberByName(FramePrintName);
    std::vector<std::pair<TWClass_GraphicElementar*, uint8_t>> moved;
    if (TWClass_GraphicObjects* objects = GraphicObjects()) {
        const std::pair<TWL_OType, QString> frames[] = {{WLOT_DrawLine, FramePrintTop},
                                                        {WLOT_DrawLine, FramePrintBottom},
                                                        {WLOT_DrawRectangle, FramePrintName}};
        for (const auto& [type, name] : frames) {
            if (TWClass_GraphicElementar* element = objects->FindByName(type, name))
                moved.emplace_back(element, element->Basic()->Layer());
        }
    }
    for (const auto& [element, layer] : moved)
        element->Basic()->SetLayer(0);
    // The frame elements go back to their layer also when drawing fails.
    struct TLayersBack
    {
        std::vector<std::pair<TWClass_GraphicElementar*, uint8_t>>& Moved;
        bool Restore;
        ~TLayersBack()
        {
            if (!Restore)
                return;
            for (const auto& [element, layer] : Moved)
                element->Basic()->SetLayer(layer);
        }
    } back{moved, frameLayer != -1};
    const int32_t resolution = std::max(PrintFrameResolution, 1);
    const int32_t width = visRect.Right - visRect.Left;
    const int32_t height = visRect.Bottom - visRect.Top;
    const double factor = double(std::max(width, height)) / resolution;
    if (factor <= 0)
        throw EBorlexError::CreateRes(TextImageFailed);
    const int32_t w = std::min(resolution, Ext_RoundEven32(width / factor));
    const int32_t h = std::min(resolution, Ext_RoundEven32(height / factor));
    return CreateBitmap(visRect, w, WLDT_Printer, false, GetActiveGraphPage(), 4, h);
}

// --- Metafiles, PDF and raster output -----------------------------------------------------------

QSize TWClass_Graphic::GetMetaFileSize(uint8_t options, int32_t xResolution) const
{
    const int32_t wp = PageWidth(*this);
    const int32_t hp = PageHeight(*this);
    double scale = 1.0;
    if (!(options & CrMOBit(CrMO_UsePageExtend)) && GraphicEditorOptions().UseScale)
        scale = GraphicEditorOptions().Scale;
    const int32_t divisor = int32_t(std::max(std::abs(wp), std::abs(hp)) / 32000) + 1;
    const int32_t sx = Ext_RoundEven32((wp / divisor) * scale);
    const int32_t sy = Ext_RoundEven32((hp / divisor) * scale);
    if (options & CrMOBit(CrMO_CreateWMF))
        return QSize(sx, sy);
    // Device pixels of an output device: page units are tenths of a millimetre.
    double px = sx * MetafileDeviceDpi / 254.0;
    double py = sy * MetafileDeviceDpi / 254.0;
    if (xResolution != 0 && px > 0) {
        const double f = xResolution / px;
        px *= f;
        py *= f;
    }
    return QSize(Ext_RoundEven32(px), Ext_RoundEven32(py));
}

std::unique_ptr<QPicture> TWClass_Graphic::GetMetaFile(uint8_t options, int32_t xResolution)
{
    const QSize size = GetMetaFileSize(options, xResolution);
    if (size.width() < 1 || size.height() < 1 || PageWidth(*this) <= 0 || PageHeight(*this) <= 0)
        throw EBorlexError::CreateRes(TextImageFailed);
    if (!(options & CrMOBit(CrMo_WithOutNewCalsDraw)))
        CalculateAll(*this);
    auto picture = std::make_unique<QPicture>();
    {
        QPainter painter(picture.get());
        DrawMetafilePage(*this, painter, size, options);
    }
    picture->setBoundingRect(QRect(0, 0, size.width(), size.height()));
    return picture;
}

QStringList TWClass_Graphic::WriteToEMF_WMF(const QString& fileName, bool asWMF)
{
    const uint8_t options =
        asWMF ? uint8_t(CrMOBit(CrMO_DrawAll) | CrMOBit(CrMO_CreateWMF)) : uint8_t(CrMOBit(CrMO_DrawAll));
    return WritePageFiles(*this, fileName, [&](int32_t page, QIODevice& stream) {
        SetActiveGraphPage(page);
        stream.write(MetafilePage(*this, options, 0));
        ++W4_ActPrnPage;
    });
}

void TWClass_Graphic::WriteToPDFStream(QIODevice& stream)
{
    const TGraphicActivePageKeeper keeper(*this);
    CalculateAll(*this);
    const int32_t wp = PageWidth(*this);
    const int32_t hp = PageHeight(*this);
    TBorlexPdfJob job;
    job.SetTitle(Description());
    job.SetCreator(u"Borlex-System"_s);
    job.SetOutputDevice(&stream);
    // Whole millimetres, as the page is placed.
    const int32_t paperX = (wp / 10) * 10;
    const int32_t paperY = (hp / 10) * 10;
    job.SetPageParams(paperX, paperY);
    job.BeginDoc();
    try {
        const TWL_DrawOptions options = OutputOptions(*this, WLDT_Printer, false, GetFullPageRect());
        const int32_t pages = PageCount(*this);
        for (int32_t page = 1; page <= pages; ++page) {
            if (UserAbortRequested())
                RaiseUserCancelled();
            SetActiveGraphPage(page);
            if (page > 1)
                job.NewPage();
            QPainter* painter = job.Canvas();
            painter->save();
            const double scale = job.Resolution() / 254.0;
            painter->scale(scale, scale);
            DrawElements(*this, painter, TWO_System::CreatePage(wp, hp), options);
            painter->restore();
            ++W4_ActPrnPage;
        }
    } catch (...) {
        job.AbortDoc();
        throw;
    }
    job.EndDoc();
}

QStringList TWClass_Graphic::WriteToPDF(const QString& fileName)
{
    if (!TGraphicOutputFiles::ConfirmOverwrite(fileName))
        return {};
    // A failure or a cancel on the way drops the new file; the old one keeps its bytes.
    TSafeFileWriter file(fileName);
    WriteToPDFStream(file.Device());
    file.Commit();
    return {fileName};
}

QImage TWClass_Graphic::CreateBitmap(const TWRect& visRect, int32_t w, TWL_DestType destination,
                                     bool drawNoData, int32_t pageNumber, int32_t pixFormat, int32_t h)
{
    QImage image = NewImage(w, h);
    CalculateAll(*this);
    SetActiveGraphPage(pageNumber);
    {
        // As on the devices of a resolution of their own, the page is drawn in page units under a
        // painter scale: the area fitted with equal scales and centred, texts measured alike.
        QPainter painter(&image);
        const double areaW = std::max(visRect.Right - visRect.Left, 1);
        const double areaH = std::max(visRect.Bottom - visRect.Top, 1);
        const double scale = std::min(w / areaW, h / areaH);
        painter.translate((w - areaW * scale) / 2, (h - areaH * scale) / 2);
        painter.scale(scale, scale);
        painter.translate(-visRect.Left, -visRect.Top);
        DrawElements(*this, &painter, TWO_System::CreatePage(PageWidth(*this), PageHeight(*this)),
                     OutputOptions(*this, destination, drawNoData, visRect));
    }
    ConvertToPixelCode(image, pixFormat);
    return image;
}

QImage TWClass_Graphic::CreateBitmap(int32_t maxResolution)
{
    int32_t w = 0, h = 0, ppm = 0;
    ImageSize(*this, maxResolution, w, h, ppm);
    return CreateBitmap(GetFullPageRect(), w, WLDT_Printer, false, 1, 4, h);
}

QStringList TWClass_Graphic::WriteToBMP(const QString& fileName)
{
    const TGraphicEditorOptions& settings = GraphicEditorOptions();
    return WritePageFiles(*this, fileName, [&](int32_t page, QIODevice& stream) {
        int32_t w = 0, h = 0, ppm = 0;
        ImageSize(*this, settings.ImageLargestSide, w, h, ppm);
        const QImage image =
            CreateBitmap(GetFullPageRect(), w, WLDT_Printer, false, page, settings.ImagePixelFormat, h);
        WriteImage(image, "bmp", -1, stream);
    });
}

void TWClass_Graphic::GetJPGStream(int32_t pageNumber, int32_t maxResolution, int32_t& h, int32_t& w,
                                   TWL_DestType destination, QIODevice& stream)
{
    int32_t ppm = 0;
    ImageSize(*this, maxResolution, w, h, ppm);
    const TGraphicEditorOptions& settings = GraphicEditorOptions();
    const QImage image =
        CreateBitmap(GetFullPageRect(), w, destination, false, pageNumber, settings.ImagePixelFormat, h);
    WriteImage(image, "jpeg", std::clamp(settings.ImageJpegQuality, 0, 100), stream);
}

QStringList TWClass_Graphic::WriteToJPG(const QString& fileName)
{
    return WritePageFiles(*this, fileName, [&](int32_t page, QIODevice& stream) {
        int32_t w = 0, h = 0;
        GetJPGStream(page, GraphicEditorOptions().ImageLargestSide, h, w, WLDT_Printer, stream);
    });
}

void TWClass_Graphic::GetPNGStream(int32_t pageNumber, int32_t maxResolution, int32_t& h, int32_t& w,
                                   TWL_DestType destination, QIODevice& stream)
{
    try {
        int32_t ppm = 0;
        ImageSize(*this, maxResolution, w, h, ppm);
        const QImage image = CreateBitmap(GetFullPageRect(), w, destination, false, pageNumber, 4, h);
        SaveBitmapAsPNG(image, ppm, stream, GraphicEditorOptions().PngTransparentBackground);
    } catch (const EBorlexError& e) {
        if (e.WDError() == TextImageFailed)
            throw;
        RaiseChainedErrorRes(e, 1, TextImageFailed);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, TextImageFailed);
    }
}

QStringList TWClass_Graphic::WriteToPNG(const QString& fileName)
{
    return WritePageFiles(*this, fileName, [&](int32_t page, QIODevice& stream) {
        int32_t w = 0, h = 0;
        GetPNGStream(page, GraphicEditorOptions().ImageLargestSide, h, w, WLDT_Printer, stream);
    });
}

QByteArray TWClass_Graphic::GetImageData(const QString& outFileName, int32_t imageType, int32_t maxResolution,
                                         int32_t compression, int32_t pageNumber)
{
    TAutomationState& request = AutomationState();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (imageType) {
    case 21:
    case 22:
    case 31:
    case 32: {
        const TGraphicActivePageKeeper keeper(*this);
        SetActiveGraphPage(pageNumber);
        const uint8_t options = imageType >= 31 ? uint8_t(CrMOBit(CrMO_DrawAll) | CrMOBit(CrMO_CreateWMF))
                                                : uint8_t(CrMOBit(CrMO_DrawAll));
        const QSize size = GetMetaFileSize(options, maxResolution);
        CalculateAll(*this);
        buffer.write(MetafilePage(*this, options, maxResolution));
        request.AutomationImageWidth = size.width();
        request.AutomationImageHeight = size.height();
        break;
    }
    case 41:
        WriteToPDFStream(buffer);
        break;
    default: {
        const bool png = imageType == 11 || imageType == 12;
        const bool noData = imageType == 12 || imageType == 2;
        int32_t w = 0, h = 0, ppm = 0;
        ImageSize(*this, maxResolution, w, h, ppm);
        const QImage image = CreateBitmap(GetFullPageRect(), w, WLDT_Printer, noData, pageNumber, 4, h);
        request.AutomationImageWidth = w;
        request.AutomationImageHeight = h;
        if (png)
            SaveBitmapAsPNG(image, ppm, buffer, GraphicEditorOptions().PngTransparentBackground);
        else
            WriteImage(image, "jpeg", compression >= 0 && compression <= 100 ? compression : 75, buffer);
        break;
    }
    }
    if (!outFileName.isEmpty()) {
        try {
            TSafeFileWriter::WriteFile(outFileName, buffer.data());
        } catch (...) {
            request.AutomationErrorValue = 8;
            throw;
        }
    }
    request.AutomationErrorValue = 0;
    return buffer.data();
}

// --- Clipboard -------------------------------------------------------------------------------------

void TWClass_Graphic::IntCopyToClipboard(bool asObjects, bool asPicture, bool copyAll)
{
    TWClass_GraphicObjects* objects = GraphicObjects();
    if (!objects)
        return;
    if (asObjects) {
        auto copies = CreateRoot<TWClass_GraphicObjects>();
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            if (TWClass_GraphicElementar* element = objects->ElementAt(i))
                element->DoCopyToClipBoard(copyAll, copies.get());
        }
        TBorlexStream stream;
        TSWriter writer(stream);
        copies->Store(writer);
        CopyToClipboardFormat(stream, QString::fromUtf16(GraphicClipboardMimeType));
        return;
    }
    if (!asPicture)
        return;
    const uint8_t options =
        copyAll ? uint8_t(CrMOBit(CrMO_CreateWMF) | CrMOBit(CrMO_DrawAll)) : uint8_t(CrMOBit(CrMO_CreateWMF));
    CalculateAll(*this);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    WriteSvgPage(*this, options, 0, svg);
    IBorlexClipboard::Current().SetData(u"image/svg+xml"_s, svg.data());
}

// --- Drawing into a device rectangle ----------------------------------------------------------------

TWO_System TWClass_Graphic::InitStretchDraw(const QRect& destRect, bool fit) const
{
    return TWO_System(0, PageHeight(*this), PageWidth(*this), 0, destRect.left(), destRect.bottom() + 1,
                      destRect.right() + 1, destRect.top(), fit, Center);
}

void TWClass_Graphic::StretchDraw(QPainter& painter, const TWL_DrawOptions& drawOptions, bool fit,
                                  const QRect& destRect)
{
    TWL_DrawOptions options = drawOptions;
    options.ClipRect = GetFullPageRect();
    DrawElements(*this, &painter, InitStretchDraw(destRect, fit), options);
}

TWRect TWClass_Graphic::GetFullPageRect() const
{
    return TWRect{0, 0, PageWidth(*this), PageHeight(*this)};
}

TWRect TWClass_Graphic::GetFittedGraphicRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const
{
    TWRect rect{left, top, right, bottom};
    FitRectToAspect(PageHeight(*this), PageWidth(*this), rect);
    return rect;
}
