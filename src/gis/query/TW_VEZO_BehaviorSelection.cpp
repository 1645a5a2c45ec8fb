/*
 * Declares the properties of a selection behaviour with their defaults and translates between the
 * stored target mode, its enum value and the localized texts shown for it. The translation rests
 * on position: the text ids, the list filled from them and the enum values share one order, so the
 * text at index 1 stands for the mode with value 1.
 */
#include "gis/query/TW_VEZO_BehaviorSelection.h"

#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_BehaviorSelection, TW_Borlex)

namespace TWVEZOBehaviorSelectionDetail {

// The order must follow TTargetModeEnum, because GetTargetModeEnumByName casts a position in the
// filled list straight to the enum.
constexpr uint16_t TargetTexts[] = {4998, 4997, 4872};

} // namespace TWVEZOBehaviorSelectionDetail

void TWClass_VEZO_BehaviorSelection::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropInsertMode);
    if (InitProperty<TW_PropertyByte>(PropTargetMode))
        SetTargetMode(tm_AllLayers);
    InitProperty<TW_PropertyByte>(PropGeometry);
    if (InitProperty<TW_PropertyInt32>(PropColor))
        SetColor(static_cast<int32_t>(GraphicEditorOptions().FixedSelectionColor));
    if (InitProperty<TW_PropertyByte>(PropShowOnlySelectionOutline))
        SetShowOnlySelectionOutline(false);
}

void TWClass_VEZO_BehaviorSelection::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7484;
}

QString TWClass_VEZO_BehaviorSelection::GetUserClassName() const
{
    return LocalizedString(5077);
}

void TWClass_VEZO_BehaviorSelection::FillSelectionTargets(QStringList& list)
{
    list.clear();
    for (const uint16_t text : TWVEZOBehaviorSelectionDetail::TargetTexts)
        list.append(LocalizedString(text));
}

TTargetModeEnum TWClass_VEZO_BehaviorSelection::GetTargetModeEnumByName(const QString& text)
{
    QStringList targets;
    FillSelectionTargets(targets);
    for (qsizetype i = 0; i < targets.size(); ++i) {
        if (targets[i].compare(text, Qt::CaseInsensitive) == 0)
            return static_cast<TTargetModeEnum>(i);
    }
    return tm_AllLayers;
}

int TWClass_VEZO_BehaviorSelection::GetCurrentTargetModeIndex() const
{
    // The raw byte is tested instead of the enum, so a stored 3 gives -1 while a stored 2 gives 2.
    const uint8_t mode = TargetModeValue();
    return mode <= tm_TopMost ? mode : -1;
}
