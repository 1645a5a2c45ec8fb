#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QPoint>

#include <cstdint>

class TWClass_SectionObjectScenePosition;

// The scene offsets of one section object, at most one per scene id.
class TWClass_SectionObjectScenePositions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionObjectScenePositions)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_SectionObjectScenePosition* Position(qsizetype index) const;
    TWClass_SectionObjectScenePosition* FindPosition(uint32_t sceneID) const;
    // The position of the scene, a new one with offsets 0 when there is none.
    TWClass_SectionObjectScenePosition* PositionNeed(uint32_t sceneID);
    // (0, 0) without a position of the scene.
    QPoint GetPosition(uint32_t sceneID) const;
    void DeletePosition(uint32_t sceneID);
};
