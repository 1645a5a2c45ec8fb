#pragma once

#include "graphics/documents/hooks/IBorlexLogColumns.h"

// The graphic document's questions to its layer columns, answered by the layer column element
// (TWClass_DrawLog): the section tool's pick, the layer preview's set-up, text translation and
// macro, and the preview object taking the changed layer. Elements of another kind are left alone.
class TLogColumnsHook : public IBorlexLogColumns
{
public:
    bool FindSectionToolLayer(TWClass_GraphicElementar& log, TGO_SectionTool& tool, TWClass_GraphicPage* page,
                              const QPoint& point, bool shift) const override;
    void LayerPreviewInit(TWClass_GraphicElementar& log, const QString& objectTypeDescriptor,
                          const QString& drawTableDescriptor, const TWClass_GraphicElementar* templateLog,
                          int32_t translationId) const override;
    void SetLogTextTranslation(TWClass_GraphicElementar& log, int32_t translationId) const override;
    // The log's parameters are prepared for the loaded object first, which fills in a default macro.
    QString LogTextMacro(TWClass_GraphicElementar& log) const override;
    void LayerPreviewChange(TWClass_BorlexObject& dataObject, TWClass_BorlexObject* sourceObject,
                            const QString& dataTableDescriptor, double pageDepth, int32_t recordIndex,
                            TW_Borlex* groundDescriptionLayers, const QString& drawTableDescriptor) const override;

    // Makes the hook current for the program's lifetime; Remove restores what it replaced.
    static void Install();
    static void Remove();
};
