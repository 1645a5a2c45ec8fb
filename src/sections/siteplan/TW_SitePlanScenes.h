#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <memory>
#include <vector>

class TWClass_SitePlanScene;

// The scenes of a site plan in drawing order. A collection that is empty after loading gets the
// four default scenes: map frame, point symbol, tag line and borehole name.
class TWClass_SitePlanScenes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanScenes)

    void InitProperties() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Site plan scenarios".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 180; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Scene files (".WPZ") of their own: "Borlex20-PSCENE" 0.17. A file of 0.16 reads its texts as
    // 8-bit strings; older ones are refused (the converter of old files reads those).
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    static constexpr int16_t OldStreamClassID = 3109;

    // The plan takes the scene's elements and layer out of the graphic first; always allowed.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    // "New": a map frame, a point symbol, a borehole name and, while the plan has none, a tag line,
    // each prepared with its template.
    QString ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses) override;

    TWClass_SitePlanScene* Scene(qsizetype index) const;
    // A new scene of the kind with that name at the end.
    TWClass_SitePlanScene* AddScene(const QString& name, uint8_t type);
    // A tag-line scene exists.
    bool HasAnstrichScene() const;
    // The least grid step count over the frame scenes that count their grid steps, visible or
    // not; 0 when none does.
    int32_t MinGridStepCount() const;
    // The scenes' layer numbers in order, joined with ",".
    QString GetLayersIDs() const;
    void ResetLayerIDs();

    // The list held no scene and was given the default ones (a scene file without scenes reads so).
    bool DefaultScenesAdded = false;
};
