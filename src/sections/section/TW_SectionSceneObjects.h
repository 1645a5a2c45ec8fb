#pragma once

#include "foundation/model/TW_Borlex.h"

// The "Objects to display" node of a user scene: its page chooses which objects show the scene.
// It stores nothing; the scene creates it for run time and frees it.
class TWClass_SectionSceneObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionSceneObjects)

    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 222; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
};
