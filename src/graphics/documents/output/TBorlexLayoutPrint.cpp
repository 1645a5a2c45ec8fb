#include "graphics/documents/output/TBorlexLayoutPrint.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_Pictures.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/util/TSafeFileWriter.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TBorlexLayoutPrintDetail {

int32_t PageCount(const TWClass_Graphic& layout)
{
    const TWClass_GraphicPage* page = layout.Page();
    return page ? std::max(page->PageInformation.PageCount, 1) : 1;
}

// The file of a page: the target itself for page 1, "name (n).ext" after it.
QString PageFileName(const QString& target, int32_t page)
{
    if (page <= 1)
        return target;
    const QFileInfo info(target);
    QString name = info.path() + u'/' + info.completeBaseName() + u" (%1)"_s.arg(page);
    if (!info.suffix().isEmpty())
        name += u'.' + info.suffix();
    return name;
}

void WritePng(TWClass_Graphic& layout, const QString& fileName, int32_t page, int32_t width)
{
    const int32_t pageX = std::max(layout.GetPageSizeX(), 1);
    const int32_t pageY = std::max(layout.GetPageSizeY(), 1);
    const int32_t height = int32_t(std::lround(double(width) * pageY / pageX));
    const QImage image = layout.CreateBitmap(layout.GetFullPageRect(), width, WLDT_Printer, false, page, 4, height);
    // Pixels per metre: the page is given in tenths of a millimetre.
    const int32_t perMetre = int32_t(std::lround(width / (pageX / 10000.0)));
    TSafeFileWriter file(fileName);
    SaveBitmapAsPNG(image, perMetre, file.Device(), GraphicEditorOptions().PngTransparentBackground);
    file.Commit();
}

} // namespace TBorlexLayoutPrintDetail

using namespace TBorlexLayoutPrintDetail;

void CheckLayoutPrintable(const TWClass_Graphic& layout)
{
    TWClass_GraphicObjects::ForEachDeep(layout.GraphicObjects(),
                                        [](TWClass_GraphicElementar& element) { element.CheckPrintable(); });
}

std::unique_ptr<TWClass_Graphic> LoadLayoutForObjects(const QString& layoutFile, TW_Borlex* queryResult)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(layoutFile, nullptr);
    if (queryResult)
        layout->SetQueryResultToLayout(queryResult);
    layout->SetGRLPagesC();
    return layout;
}

int32_t WriteLayoutPages(TWClass_Graphic& layout, const QString& target, TLayoutPrintFormat format,
                         int32_t pngWidth)
{
    CheckLayoutPrintable(layout);
    if (format == TLayoutPrintFormat::Pdf) {
        TSafeFileWriter file(target);
        layout.WriteToPDFStream(file.Device());
        file.Commit();
        return PageCount(layout);
    }
    // The first picture calculates the document; its page count holds for the others.
    WritePng(layout, PageFileName(target, 1), 1, std::max(pngWidth, 1));
    const int32_t pages = PageCount(layout);
    for (int32_t page = 2; page <= pages; ++page)
        WritePng(layout, PageFileName(target, page), page, std::max(pngWidth, 1));
    return pages;
}

int32_t PrintLayoutForObjects(const TLayoutPrintRequest& request)
{
    const std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(request.LayoutFile, request.QueryResult);
    return WriteLayoutPages(*layout, request.Target, request.Format, request.PngWidth);
}
