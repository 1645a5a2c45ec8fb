#include "graphics/documents/document/TW_Graphic.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/documents/document/TGraphicActivePageKeeper.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/output/TGraphicOutputFiles.h"
#include "graphics/documents/output/TGrfDxfWriter.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWGraphicDxfDetail {

// Page 1 keeps the name; page n puts " (n)" before the extension.
QString PageFileName(const QString& fileName, int32_t page)
{
    return TGraphicOutputFiles::PageFileName(fileName, page);
}

bool MayWrite(const QString& fileName)
{
    return TGraphicOutputFiles::ConfirmOverwrite(fileName);
}

} // namespace TWGraphicDxfDetail

QStringList TWClass_Graphic::WriteToDXF(const QString& fileName)
{
    using namespace TWGraphicDxfDetail;
    TWClass_GraphicObjects* objects = GraphicObjects();
    const TWClass_GraphicPage* page = Page();
    const TWClass_PageParams* params = page ? page->GetPageParams() : nullptr;
    if (!objects || !params)
        return {};
    const TGraphicActivePageKeeper keeper(*this);

    TWL_DrawOptions options;
    InitDrawOptions(ActLayer(), options);
    options.OutDest = WLDT_DXF;
    options.NoDataScreen = false;
    options.DrawGroup = false;
    const int32_t width = params->PageSizeX();
    const int32_t height = params->PageSizeY();
    options.ClipRect = TWRect{0, 0, width, height};

    // Every element calculated on the display's metrics, and the pages counted again, also when an
    // element fails.
    TWO_DeviceContext information(nullptr);
    CalcAllDraw(information, false);

    const TWO_System world = TWO_System::CreatePage(width, height);
    TGrfDxfWriter writer;
    if (const TWClass_Layers* layers = Layers())
        for (qsizetype i = 0; i < layers->Count(); ++i)
            if (const TWClass_Layer* layer = layers->LayerAt(i))
                writer.Layers.push_back({layer->Number(), layer->Name()});

    const int32_t pageCount = std::max(Page()->PageInformation.PageCount, 1);
    QStringList written;
    for (int32_t n = 1; n <= pageCount; ++n) {
        const QString pageFile = PageFileName(fileName, n);
        if (MayWrite(pageFile)) {
            auto root = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
            SetActiveGraphPage(n);
            objects->DrawAll(&information, root.get(), options, world);
            writer.ExportToDXF(*root, world, pageFile);
            written.append(pageFile);
        }
        ++W4_ActPrnPage;
    }
    return written;
}
