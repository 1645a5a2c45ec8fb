#include "graphics/documents/document/TW_GraphicDocumentFactory.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/util/Ext_Files.h"

#include <QPainter>

namespace TWGraphicDocumentFactoryDetail {

TW_GraphicDocumentFactory& Factory()
{
    static TW_GraphicDocumentFactory factory;
    return factory;
}

// The limit of every picture taken from outside: a larger graphic file is refused unread.
constexpr qint64 MaxGraphicFileBytes = qint64(256) * 1024 * 1024;

// The painter's pen, brush, clip and transformation as they were, after the nested drawing.
class TPainterStateScope
{
public:
    explicit TPainterStateScope(QPainter& painter) : FPainter(painter) { FPainter.save(); }
    ~TPainterStateScope() { FPainter.restore(); }
    TPainterStateScope(const TPainterStateScope&) = delete;
    TPainterStateScope& operator=(const TPainterStateScope&) = delete;

private:
    QPainter& FPainter;
};

// A graphic read from its object stream by the document's loader (which leaves nothing behind
// when it fails).
std::unique_ptr<TWClass_Graphic> LoadGraphic(const QByteArray& objectStream)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.SetData(objectStream);
    stream.SetPosition(0);
    graphic->LoadBorlexClassFromStream(stream);
    return graphic;
}

} // namespace TWGraphicDocumentFactoryDetail

QByteArray TW_GraphicDocumentFactory::LoadGraphicFile(const QString& fileName)
{
    using namespace TWGraphicDocumentFactoryDetail;
    QByteArray bytes;
    if (!Ext_ReadRegularFile(fileName, MaxGraphicFileBytes, bytes) || bytes.isEmpty())
        throw EBorlexError::CreateResFmt(2816, {fileName});
    try {
        LoadGraphic(bytes);
    } catch (const std::exception& e) {
        EBorlexError error = EBorlexError::CreateResFmt(2816, {fileName});
        error.AddLine(GetErrorTextSingleLine(e));
        error.SetMessage(GetErrorMessageText(error, true));
        throw error;
    }
    return bytes;
}

std::unique_ptr<TW_Borlex> TW_GraphicDocumentFactory::CreateGraphicDocument(const QByteArray& objectStream,
                                                                            bool firstCalculation)
{
    auto graphic = TWGraphicDocumentFactoryDetail::LoadGraphic(objectStream);
    // The one calculation before its first drawing; the pictures it embeds build theirs here.
    if (firstCalculation)
        graphic->CALC_Initialization();
    return graphic;
}

bool TW_GraphicDocumentFactory::IsGraphicDocument(const TW_Borlex* object) const
{
    return dynamic_cast<const TWClass_Graphic*>(object) != nullptr;
}

bool TW_GraphicDocumentFactory::DrawGraphicDocument(TW_Borlex& document, TWO_DeviceContext& dc,
                                                    const QRect& deviceRect,
                                                    const TWL_ExtendedDrawOptions& options)
{
    auto* graphic = dynamic_cast<TWClass_Graphic*>(&document);
    QPainter* painter = dc.Painter();
    if (!graphic || !painter || deviceRect.isEmpty())
        return false;
    const TWRect page = graphic->GetFullPageRect();
    if (page.Right <= page.Left || page.Bottom <= page.Top)
        return false;
    if (graphic->GetActiveGraphPage() != 1)
        graphic->SetActiveGraphPage(1);
    // Fitted (centred, equal scales) while the picture keeps its aspect, else stretched, as every
    // other kind of picture.
    const TWGraphicDocumentFactoryDetail::TPainterStateScope keep(*painter);
    graphic->StretchDraw(*painter, options.DrawOptions, options.KeepAspect, deviceRect);
    return true;
}

QString TW_GraphicDocumentFactory::LayoutName(const TW_Borlex& layout) const
{
    if (const auto* graphic = dynamic_cast<const TWClass_Graphic*>(&layout))
        return graphic->Description();
    return IBorlexGraphicDocumentFactory::LayoutName(layout);
}

void TW_GraphicDocumentFactory::SetLayoutName(TW_Borlex& layout, const QString& name)
{
    if (auto* graphic = dynamic_cast<TWClass_Graphic*>(&layout))
        graphic->SetDescription(name);
    else
        IBorlexGraphicDocumentFactory::SetLayoutName(layout, name);
}

void TW_GraphicDocumentFactory::SetIsLayout(TW_Borlex& layout, bool isLayout)
{
    if (auto* graphic = dynamic_cast<TWClass_Graphic*>(&layout))
        graphic->SetIsLayout(isLayout);
}

std::unique_ptr<TW_Borlex> TW_GraphicDocumentFactory::LoadLayoutForList(const QString& fileName)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->LoadFromFileExt(fileName, nullptr);
    // A member of a list is a layout of its own: the snippets it drew from other files go, and
    // it draws none again.
    layout->LAYOUTSNIPPETS_RemoveLayouts();
    if (auto* config = layout->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig))
        config->SetEnableEmbeddedLayouts(false);
    layout->SetIsLayout(true);
    return layout;
}

void TW_GraphicDocumentFactory::Install()
{
    IBorlexGraphicDocumentFactory::Install(&TWGraphicDocumentFactoryDetail::Factory());
}

void TW_GraphicDocumentFactory::Remove()
{
    if (&IBorlexGraphicDocumentFactory::Current() == &TWGraphicDocumentFactoryDetail::Factory())
        IBorlexGraphicDocumentFactory::Install(nullptr);
}
