/*
 * Draws the strips through a graphic document that the preview owns and swaps one program-wide
 * instance into the ILayerPreviewGraphic slot. Install keeps what it displaced, and Remove puts
 * that back and frees the document. LayerPreview_Change needs a document made by an earlier
 * Prepare or Init. Init stores the translation for the macro query, while Change works out its own
 * from its argument.
 */
#include "graphics/documents/document/TW_GraphicLayerPreview.h"

#include "foundation/resources/TW_UserLanguage.h"
#include "graphics/documents/document/TW_Graphic.h"

namespace TWGraphicLayerPreviewDetail {

// The translation the strips' texts follow: the user's data-preview translation when the preview
// translates.
int32_t TranslationOf(bool translate)
{
    // Without translating, the strips get translation 0.
    return translate ? static_cast<int32_t>(UserDataPreviewTranslation()) : 0;
}

TW_GraphicLayerPreview*& ProgramPreview()
{
    static TW_GraphicLayerPreview* preview = nullptr;
    return preview;
}

ILayerPreviewGraphic*& Replaced()
{
    static ILayerPreviewGraphic* replaced = nullptr;
    return replaced;
}

} // namespace TWGraphicLayerPreviewDetail

TW_GraphicLayerPreview::TW_GraphicLayerPreview() = default;

TW_GraphicLayerPreview::~TW_GraphicLayerPreview() = default;

void TW_GraphicLayerPreview::LayerPreview_Prepare()
{
    if (!FGraphic)
        FGraphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    FGraphic->LayerPreview_Prepare();
}

void TW_GraphicLayerPreview::LayerPreview_Init(TWClass_BorlexObject* object, const QString& drawDescriptor,
                                               bool translate)
{
    // Stored before the null check, so LayerPreview_GetMacro follows the new setting even when no
    // object came with it.
    FTranslationId = TWGraphicLayerPreviewDetail::TranslationOf(translate);
    if (!object)
        return;
    if (!FGraphic)
        LayerPreview_Prepare();
    FGraphic->LayerPreview_Init(*object, drawDescriptor, FTranslationId);
}

QString TW_GraphicLayerPreview::LayerPreview_GetMacro() const
{
    return FGraphic ? FGraphic->LayerPreview_GetMacro(FTranslationId) : QString();
}

QImage TW_GraphicLayerPreview::LayerPreview_Change(int32_t pageHeight, TWClass_BorlexObject* object,
                                                   const QString& tableDescriptor, bool translate,
                                                   int32_t rowIndex, const QString& drawDescriptor,
                                                   int32_t resolution)
{
    // Change creates no document itself: without one, without an object or with a resolution of 0
    // or less, the caller gets a null image.
    if (!FGraphic || !object || resolution <= 0)
        return QImage();
    FGraphic->SetNewPage(TWClass_Graphic::LayerPreviewWidth, pageHeight);
    FGraphic->LayerPreview_Change(object, tableDescriptor,
                                  TWGraphicLayerPreviewDetail::TranslationOf(translate), rowIndex, nullptr,
                                  drawDescriptor);
    return FGraphic->CreateBitmap(resolution);
}

void TW_GraphicLayerPreview::Install()
{
    using namespace TWGraphicLayerPreviewDetail;
    if (ProgramPreview())
        return;
    // The instance lives until the process ends, so an Install after Remove reuses it and builds a
    // new document on demand.
    static TW_GraphicLayerPreview preview;
    ProgramPreview() = &preview;
    Replaced() = ILayerPreviewGraphic::Install(&preview);
}

void TW_GraphicLayerPreview::Remove()
{
    using namespace TWGraphicLayerPreviewDetail;
    if (!ProgramPreview())
        return;
    // The old preview returns only while this one is still current; one installed later by someone
    // else stays.
    if (&ILayerPreviewGraphic::Current() == ProgramPreview())
        ILayerPreviewGraphic::Install(Replaced());
    // The document goes with the program's windows, before the libraries it draws with.
    ProgramPreview()->FGraphic.reset();
    ProgramPreview() = nullptr;
    Replaced() = nullptr;
}
