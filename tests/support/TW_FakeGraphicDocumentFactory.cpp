/*
 * Builds stub documents from streams and draws them as filled rectangles. A built document is a
 * bare object; what makes it a graphic is its entry in the stream map, which recognition and
 * drawing look up by address. The constructor installs the fake and the destructor puts back the
 * factory that was active before.
 */
#include "TW_FakeGraphicDocumentFactory.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"

#include <QPainter>

#include <algorithm>

TW_FakeGraphicDocumentFactory::TW_FakeGraphicDocumentFactory()
    : FPrevious(IBorlexGraphicDocumentFactory::Install(this))
{
}

TW_FakeGraphicDocumentFactory::~TW_FakeGraphicDocumentFactory()
{
    IBorlexGraphicDocumentFactory::Install(FPrevious);
}

std::unique_ptr<TW_Borlex>
TW_FakeGraphicDocumentFactory::CreateGraphicDocument(const QByteArray& objectStream,
                                                     bool /*firstCalculation*/)
{
    if (!objectStream.startsWith(Signature))
        throw EBorlexError::CreateResFmt(2816, {QString::fromLatin1("graphic")});
    auto document = TW_Borlex::CreateRoot<TW_Borlex>();
    // Assigning, rather than inserting only when absent, lets a new document at the address of a
    // freed one replace the stale stream.
    FStreams[document.get()] = objectStream;
    ++Built;
    return document;
}

bool TW_FakeGraphicDocumentFactory::IsGraphicDocument(const TW_Borlex* object) const
{
    return object && FStreams.count(object) > 0;
}

bool TW_FakeGraphicDocumentFactory::DrawGraphicDocument(TW_Borlex& document, TWO_DeviceContext& dc,
                                                        const QRect& deviceRect,
                                                        const TWL_ExtendedDrawOptions& options)
{
    ++Drawn;
    DeepestDraw = std::max(DeepestDraw, TWClass_PictureDataSource::EmbeddedGraphicDepth());
    // Without a painter only the fill is skipped; the counters and the nested picture are still
    // handled.
    if (QPainter* painter = dc.Painter())
        painter->fillRect(deviceRect, Fill);
    const QByteArray stream = FStreams[&document];
    if (!stream.contains("embeds itself"))
        return true;
    // The graphic holds a picture of itself, drawn on the device as it is.
    auto picture = TW_Borlex::CreateRoot<TWClass_Picture>();
    TWClass_PictureDataSource* source = picture->PictureDataSource();
    source->PictureDataNeeded()->SetData(stream);
    source->SetPictureType(gpt_borlex);
    picture->PreparePicture();
    // With Inset 4, a 100 by 80 rectangle at 0,0 becomes 92 by 72 at 4,4 and is passed on as
    // 4,4,96,76. The far edges are computed from width and height because QRect::right() and
    // bottom() lie one less, at 95 and 75.
    const QRect inner = deviceRect.adjusted(Inset, Inset, -Inset, -Inset);
    const TWO_System identity = TWO_System::CreatePage(100000, 100000);
    picture->WorldDrawDC(
        identity, dc, options.DrawOptions,
        TWRect{inner.left(), inner.top(), inner.left() + inner.width(), inner.top() + inner.height()});
    return true;
}
