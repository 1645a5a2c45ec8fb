#pragma once

#include "editor/objecteditor/ILayerPreviewGraphic.h"

#include <memory>

class TWClass_Graphic;

// The layer preview's signature strips, drawn by a graphic document of their own: a single-object
// frame with a log column, fed the edited layer and drawn as a picture of the cell's height.
class TW_GraphicLayerPreview : public ILayerPreviewGraphic
{
public:
    TW_GraphicLayerPreview();
    ~TW_GraphicLayerPreview() override;

    void LayerPreview_Prepare() override;
    void LayerPreview_Init(TWClass_BorlexObject* object, const QString& drawDescriptor,
                           bool translate) override;
    QString LayerPreview_GetMacro() const override;
    QImage LayerPreview_Change(int32_t pageHeight, TWClass_BorlexObject* object,
                               const QString& tableDescriptor, bool translate, int32_t rowIndex,
                               const QString& drawDescriptor, int32_t resolution) override;

    // The preview of the program: installed at the start (the object editor's layer page draws
    // with it), removed at the end.
    static void Install();
    static void Remove();

private:
    std::unique_ptr<TWClass_Graphic> FGraphic;
    int32_t FTranslationId = 0;
};
