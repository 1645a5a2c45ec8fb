#pragma once

#include "sections/ui/TWFRM_SceneFileList.h"

class TWClass_SitePlan;
class TWClass_SitePlanScenes;

// The scenes of a site plan, loaded from and saved into a scene file (".WPZ"). Loading replaces
// every scene: the elements of the old ones leave the graphic first, the new ones get layers of
// their own.
class TWFRM_SiteplanScenes : public TWFRM_SceneFileList
{
public:
    static constexpr uint16_t ChangeScenesLoaded = 238;

    explicit TWFRM_SiteplanScenes(QWidget* owner = nullptr);

    bool LoadScenes(const QString& fileName) override;

protected:
    TW_Borlex* ListOwner() const override;

private:
    TWClass_SitePlanScenes* Scenes() const;
    TWClass_SitePlan* Plan() const;
};
