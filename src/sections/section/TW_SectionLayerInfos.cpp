/*
 * Keeps an ordered collection of layer infos and flattens it into plain structs for the layer
 * import. The collection is declared with one item class, both when it is loaded and when its
 * options are queried. Info gives checked access to one entry, and LayerInfos builds its list
 * through it.
 */
#include "sections/section/TW_SectionLayerInfos.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "sections/section/TW_SectionLayerInfo.h"

BORLEX_CLASS_IMPL(TWClass_SectionLayerInfos, TW_Borlex)

namespace TWSectionLayerInfosDetail {
constexpr uint16_t TextGridLayer = 3908;
constexpr uint16_t TextHintDoubleClick = 3256;
} // namespace TWSectionLayerInfosDetail

void TWClass_SectionLayerInfos::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SectionLayerInfo::StaticClass());
}

QString TWClass_SectionLayerInfos::GetUserClassName() const
{
    return LocalizedString(TWSectionLayerInfosDetail::TextGridLayer);
}

void TWClass_SectionLayerInfos::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first; the assignments below then replace its choices.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_SectionLayerInfo::StaticClass();
    options.HintRes = TWSectionLayerInfosDetail::TextHintDoubleClick;
    options.MinItemCount = 0;
}

TWClass_SectionLayerInfo* TWClass_SectionLayerInfos::Info(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The type is tested before the static_cast, so a null or foreign item comes back as nullptr.
    return item && item->InheritsFrom(TWClass_SectionLayerInfo::StaticClass())
               ? static_cast<TWClass_SectionLayerInfo*>(item)
               : nullptr;
}

std::vector<TSectionLayerInfo> TWClass_SectionLayerInfos::LayerInfos() const
{
    std::vector<TSectionLayerInfo> infos;
    // Entries that Info rejects are left out, which moves later ones up: with three items and the
    // middle one rejected, the third lands at index 1. Names are held as QString, while the
    // outline is handed over as the pointer to the item's own child.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_SectionLayerInfo* info = Info(i))
            infos.push_back({info->SectionLayername(), info->SignOutLine()});
    return infos;
}
