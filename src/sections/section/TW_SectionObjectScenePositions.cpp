/*
 * Keeps the scene offsets of a section object as a collection searched linearly by scene id.
 * FindPosition is the common lookup: reading, creating on demand and deleting all go through it.
 * An id stays unique as long as entries are added through PositionNeed, which searches before it
 * adds.
 */
#include "sections/section/TW_SectionObjectScenePositions.h"

#include "sections/section/TW_SectionObjectScenePosition.h"

BORLEX_CLASS_IMPL(TWClass_SectionObjectScenePositions, TW_Borlex)

void TWClass_SectionObjectScenePositions::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SectionObjectScenePosition::StaticClass());
}

void TWClass_SectionObjectScenePositions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The same item class as in InitProperties; Position treats items of another class as absent.
    options.CollectionClass = &TWClass_SectionObjectScenePosition::StaticClass();
}

TWClass_SectionObjectScenePosition* TWClass_SectionObjectScenePositions::Position(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_SectionObjectScenePosition::StaticClass())
               ? static_cast<TWClass_SectionObjectScenePosition*>(item)
               : nullptr;
}

TWClass_SectionObjectScenePosition* TWClass_SectionObjectScenePositions::FindPosition(uint32_t sceneID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SectionObjectScenePosition* position = Position(i);
        if (position && position->SceneID() == sceneID)
            return position;
    }
    return nullptr;
}

TWClass_SectionObjectScenePosition* TWClass_SectionObjectScenePositions::PositionNeed(uint32_t sceneID)
{
    if (TWClass_SectionObjectScenePosition* found = FindPosition(sceneID))
        return found;
    // The id is set at once because it is the key: until then FindPosition cannot find the new
    // entry under this scene, and a second request would add another.
    auto* position = AddClassToCollection<TWClass_SectionObjectScenePosition>();
    position->SetSceneID(sceneID);
    return position;
}

QPoint TWClass_SectionObjectScenePositions::GetPosition(uint32_t sceneID) const
{
    const TWClass_SectionObjectScenePosition* position = FindPosition(sceneID);
    // (0, 0) can also be a stored offset; use FindPosition to tell that from a missing entry.
    return position ? QPoint(position->X(), position->Y()) : QPoint(0, 0);
}

void TWClass_SectionObjectScenePositions::DeletePosition(uint32_t sceneID)
{
    // Removes the first match only; an unknown id leaves the collection unchanged.
    if (TWClass_SectionObjectScenePosition* position = FindPosition(sceneID))
        FreeI(position);
}
