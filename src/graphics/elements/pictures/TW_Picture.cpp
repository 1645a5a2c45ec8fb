#include "graphics/elements/pictures/TW_Picture.h"

#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/pictures/TW_WLPortalLink.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Picture, TW_Borlex)

namespace TWPictureDetail {

QRect DeviceRect(const TWRect& r)
{
    return QRect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::abs(r.Right - r.Left),
                 std::abs(r.Bottom - r.Top));
}

// Raster operations combine pixels: only devices made of pixels can do that. On PDF and SVG the
// picture is drawn plainly.
bool CombinesPixels(const QPainter* painter)
{
    if (!painter || !painter->device())
        return false;
    switch (painter->device()->devType()) {
    case QInternal::Image:
    case QInternal::Pixmap:
    case QInternal::Widget:
    case QInternal::Picture:
        return true;
    default:
        return false;
    }
}

QColor WindowsColor(int32_t color)
{
    const auto value = uint32_t(color);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

struct TDepthScope
{
    TDepthScope() { ++TWClass_PictureDataSource::EmbeddedGraphicDepth(); }
    ~TDepthScope() { --TWClass_PictureDataSource::EmbeddedGraphicDepth(); }
    TDepthScope(const TDepthScope&) = delete;
    TDepthScope& operator=(const TDepthScope&) = delete;
};

} // namespace TWPictureDetail

void TWClass_Picture::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_PictureDataSource>(PropPictureDataSource, 1);
    InitBorlexClass<TWClass_PictureDrawOptions>(PropPictureDrawOptions, 2);
    InitBorlexClass<TWClass_WLPortalLink>(PropWLPortalLink);
}

QString TWClass_Picture::GetUserClassName() const
{
    return LocalizedString(2494);
}

TWClass_PictureDataSource* TWClass_Picture::PictureDataSource() const
{
    return ChildAs<TWClass_PictureDataSource>(PropPictureDataSource);
}

TWClass_PictureDrawOptions* TWClass_Picture::PictureDrawOptions() const
{
    return ChildAs<TWClass_PictureDrawOptions>(PropPictureDrawOptions);
}

TWClass_WLPortalLink* TWClass_Picture::WLPortalLink() const
{
    return ChildAs<TWClass_WLPortalLink>(PropWLPortalLink);
}

void TWClass_Picture::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(PictureDataSource());
    TWClass_GraphicElementar* element = OwnerElement();
    TW_Borlex* mapLayout = element && IsVEZOMap() ? element->VEZOMapLayout() : nullptr;
    TreeViewUI_AddChildClass(mapLayout ? mapLayout : PictureDrawOptions());
    if (element && element->PortalEnabled())
        TreeViewUI_AddChildClass(WLPortalLink());
}

void TWClass_Picture::PreparePicture()
{
    if (TWClass_PictureDataSource* source = PictureDataSource())
        source->PreparePictureClass();
    PrepareEffects();
}

TWClass_GraphicElementar* TWClass_Picture::OwnerElement() const
{
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex())
        if (parent->InheritsFrom(TWClass_GraphicElementar::StaticClass()))
            return static_cast<TWClass_GraphicElementar*>(parent);
    return nullptr;
}

bool TWClass_Picture::IsVEZOMap() const
{
    const TWClass_GraphicElementar* element = OwnerElement();
    return element && element->VEZO_GetMapInfo() != nullptr;
}

TWClass_Picture* TWClass_Picture::FindLayoutListPicture(const TW_Borlex* layoutList, const QString& name)
{
    // The layout list keeps its named pictures as child 2: entries of a name (1) and a picture (2).
    const TW_Borlex* pictures = layoutList ? layoutList->GetChildObject(2) : nullptr;
    if (!pictures)
        return nullptr;
    for (qsizetype i = 0; i < pictures->Count(); ++i) {
        const TW_Borlex* entry = pictures->CollectionItemClass(i);
        if (entry && entry->GetPVString(1).compare(name, Qt::CaseInsensitive) == 0)
            return entry->ChildAs<TWClass_Picture>(2);
    }
    return nullptr;
}

bool TWClass_Picture::WorldDrawDC(const TWO_System& world, TWO_DeviceContext& dc,
                                  const TWL_DrawOptions& drawOpt, const TWRect& outRect)
{
    using namespace TWPictureDetail;
    TWClass_PictureDataSource* source = PictureDataSource();
    const TWClass_PictureDrawOptions* options = PictureDrawOptions();
    QPainter* painter = dc.Painter();
    if (!source || !options)
        return false;
    LastDrawRectangle = world.ConWRect(outRect);
    const QRect deviceRect = DeviceRect(LastDrawRectangle);
    const bool keepAspect = options->KeepAspect();
    if (TSJPGImage* image = source->GetMCMImage()) {
        image->UseTransparentColor = options->TransparentByColor();
        image->TransparentColor = WindowsColor(options->TransparentColor());
        image->CopyMode = options->Transparent() && CombinesPixels(painter) ? TBorlexCopyMode::cmSrcAnd
                                                                            : TBorlexCopyMode::cmSrcCopy;
        image->UseEffects = false;
    }
    switch (source->PictureType()) {
    case gpt_wmf: {
        const TSMetafile* metafile = source->CurrentMetafile();
        return metafile && painter && metafile->StrBlt(*painter, deviceRect, keepAspect);
    }
    case gpt_borlex: {
        if (!source->IsBorlexGraphic())
            return false;
        // A graphic that holds itself stops here and shows the placeholder.
        if (TWClass_PictureDataSource::EmbeddedGraphicDepth() >=
            TWClass_PictureDataSource::MaxEmbeddedGraphicDepth)
            return false;
        const TDepthScope depth;
        TWL_ExtendedDrawOptions extended;
        extended.DrawOptions = drawOpt;
        extended.DrawOptions.NoDataScreen = false;
        extended.DrawOptions.DrawGroup = false;
        extended.KeepAspect = keepAspect;
        // A graphic that cannot be drawn (no page, no painter) shows the placeholder.
        return IBorlexGraphicDocumentFactory::Current().DrawGraphicDocument(*source->CurrentGraphic(), dc,
                                                                            deviceRect, extended);
    }
    case gpt_mcm: {
        TSJPGImage* image = source->CurrentImage();
        if (!image || !painter)
            return false;
        image->DrawWithoutEffects(*painter, deviceRect, keepAspect);
        return true;
    }
    case gpt_Layoutlist: {
        const TWClass_GraphicElementar* element = OwnerElement();
        TWClass_Picture* named =
            element ? FindLayoutListPicture(element->INFO_GetPictureLayoutList(), source->DataSourceName())
                    : nullptr;
        if (!named || named == this)
            return false;
        if (named->PictureDrawOptions())
            named->PictureDrawOptions()->AssignClass(options);
        return named->WorldDrawDC(world, dc, drawOpt, outRect);
    }
    case gpt_adc:
        return DrawArchivePicture(world, dc, drawOpt, outRect);
    default:
        return false;
    }
}

bool TWClass_Picture::DrawArchivePicture(const TWO_System& world, TWO_DeviceContext& dc,
                                         const TWL_DrawOptions& drawOpt, const TWRect& outRect)
{
    using namespace TWPictureDetail;
    const TWClass_PictureDataSource* source = PictureDataSource();
    TWClass_DocumentItem* document = source ? source->CurrentADCObject : nullptr;
    QPainter* painter = dc.Painter();
    if (!document || !painter)
        return false;
    const QRect deviceRect = DeviceRect(LastDrawRectangle);
    const bool keepAspect = PictureDrawOptions()->KeepAspect();
    if (TSJPGImage* image = document->PreparedPicture()) {
        image->DrawWithoutEffects(*painter, deviceRect, keepAspect);
        return true;
    }
    if (const TSMetafile* metafile = document->PreparedMetafile())
        return metafile->StrBlt(*painter, deviceRect, keepAspect);
    if (TW_Borlex* graphic = document->PreparedDocument()) {
        TWL_ExtendedDrawOptions extended;
        extended.DrawOptions = drawOpt;
        extended.KeepAspect = keepAspect;
        return IBorlexGraphicDocumentFactory::Current().DrawGraphicDocument(*graphic, dc, deviceRect,
                                                                            extended);
    }
    // A document that cannot be rendered: its icon and name, on the screen or when it asks to be
    // printed so.
    if (document->ADC_ICON.isEmpty() || (drawOpt.OutDest != WLDT_Screen && !document->ADC_PRINTICON))
        return true;
    {
        const TWO_DeviceContextState keep(dc);
        dc.SetPen(TWO_Pen(TWO_PenStyle::Dot, 1, 0));
        dc.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
        world.Rectangle(dc, outRect);
    }
    const int32_t side = std::min(
        {int32_t(150), std::abs(outRect.Right - outRect.Left), std::abs(outRect.Bottom - outRect.Top)});
    const int32_t left =
        std::min(outRect.Left, outRect.Right) + (std::abs(outRect.Right - outRect.Left) - side) / 2;
    const int32_t top =
        std::min(outRect.Top, outRect.Bottom) + (std::abs(outRect.Bottom - outRect.Top) - side) / 2;
    const QRect iconRect = DeviceRect(world.ConWRect(TWRect{left, top, left + side, top + side}));
    const QIcon icon = QIcon::fromTheme(document->ADC_ICON);
    if (!icon.isNull() && iconRect.width() > 0 && iconRect.height() > 0) {
        TSJPGImage holder;
        holder.BitmapToImage(icon.pixmap(iconRect.size()).toImage());
        holder.DrawWithoutEffects(*painter, iconRect, false);
    }
    const QString name = document->GetPVString(2);
    if (!name.isEmpty()) {
        painter->save();
        QFont font(u"Arial"_s);
        font.setPixelSize(std::max(1, world.ConWS(40.5)));
        painter->setFont(font);
        painter->setClipRect(deviceRect);
        const int width = QFontMetrics(font).horizontalAdvance(name);
        painter->drawText(QPoint(deviceRect.left() + (deviceRect.width() - width) / 2,
                                 iconRect.bottom() + 2 + QFontMetrics(font).ascent()),
                          name);
        painter->restore();
    }
    return true;
}
