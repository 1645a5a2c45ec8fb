#pragma once

#include "sections/ui/TWFRM_SceneFileList.h"

class TWClass_Section;
class TWClass_SectionScenes;

// The scenes of a cross section, loaded from and saved into a scene file (".WSZ"). Loaded scenes
// are shown by every object.
class TWFRM_SectionScenes : public TWFRM_SceneFileList
{
public:
    static constexpr uint16_t ChangeScenesLoaded = 226;

    explicit TWFRM_SectionScenes(QWidget* owner = nullptr);

    bool LoadScenes(const QString& fileName) override;

protected:
    TW_Borlex* ListOwner() const override;

private:
    TWClass_SectionScenes* Scenes() const;
    TWClass_Section* Section() const;
};
