#include "logs/elements/TLogColumnsHook.h"

#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "objects/TW_BorlexObject.h"

#include <algorithm>
#include <optional>

namespace TLogColumnsHookDetail {

// A translation number as the text options keep it (one byte).
uint8_t TranslationOf(int32_t translationId)
{
    return static_cast<uint8_t>(std::clamp(translationId, 0, 255));
}

std::optional<const IBorlexLogColumns*>& Replaced()
{
    static std::optional<const IBorlexLogColumns*> replaced;
    return replaced;
}

} // namespace TLogColumnsHookDetail

bool TLogColumnsHook::FindSectionToolLayer(TWClass_GraphicElementar& log, TGO_SectionTool& tool,
                                           TWClass_GraphicPage* page, const QPoint& point, bool shift) const
{
    auto* column = dynamic_cast<TWClass_DrawLog*>(&log);
    return column && column->FindSectionToolLayer(tool, page, shift, point);
}

void TLogColumnsHook::LayerPreviewInit(TWClass_GraphicElementar& log, const QString& objectTypeDescriptor,
                                       const QString& drawTableDescriptor,
                                       const TWClass_GraphicElementar* templateLog, int32_t translationId) const
{
    if (auto* column = dynamic_cast<TWClass_DrawLog*>(&log))
        column->LayerPreview_Init(objectTypeDescriptor, drawTableDescriptor,
                                  dynamic_cast<const TWClass_DrawLog*>(templateLog),
                                  TLogColumnsHookDetail::TranslationOf(translationId));
}

void TLogColumnsHook::SetLogTextTranslation(TWClass_GraphicElementar& log, int32_t translationId) const
{
    const auto* column = dynamic_cast<const TWClass_DrawLog*>(&log);
    const TWClass_Log* parameters = column ? column->LogParams() : nullptr;
    TWClass_LogText* text = parameters ? parameters->LogText() : nullptr;
    if (TWClass_LogTextOptions* options = text ? text->LogTextOptions() : nullptr)
        options->SetTextTRC(TLogColumnsHookDetail::TranslationOf(translationId));
}

QString TLogColumnsHook::LogTextMacro(TWClass_GraphicElementar& log) const
{
    auto* column = dynamic_cast<TWClass_DrawLog*>(&log);
    if (!column)
        return QString();
    column->InitLayerParams();
    const TWClass_Log* parameters = column->LogParams();
    const TWClass_LogText* text = parameters ? parameters->LogText() : nullptr;
    const TWClass_LogTextMacro* macro = text ? text->LogTextMacro() : nullptr;
    return macro ? macro->TextMacro() : QString();
}

void TLogColumnsHook::LayerPreviewChange(TWClass_BorlexObject& dataObject, TWClass_BorlexObject* sourceObject,
                                         const QString& dataTableDescriptor, double pageDepth,
                                         int32_t recordIndex, TW_Borlex* /*groundDescriptionLayers*/,
                                         const QString& drawTableDescriptor) const
{
    // Ground-description layers are not carried by the location object yet.
    if (sourceObject)
        dataObject.LAYERS_LayerPreview_Change(*sourceObject, dataTableDescriptor, drawTableDescriptor, recordIndex,
                                              pageDepth);
}

void TLogColumnsHook::Install()
{
    static const TLogColumnsHook hook;
    const IBorlexLogColumns* previous = IBorlexLogColumns::Install(&hook);
    if (!TLogColumnsHookDetail::Replaced())
        TLogColumnsHookDetail::Replaced() = previous;
}

void TLogColumnsHook::Remove()
{
    auto& replaced = TLogColumnsHookDetail::Replaced();
    if (!replaced)
        return;
    IBorlexLogColumns::Install(*replaced);
    replaced.reset();
}
