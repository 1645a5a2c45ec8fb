#pragma once

#include "graphics/elements/hooks/IBorlexVEZOOverlayManager.h"

#include <QString>

#include <vector>

// A map overlay manager of tests: it keeps the elements it was told about, and the name each had
// then (so that a test sees the element was still whole).
class TW_FakeOverlayManager : public IBorlexVEZOOverlayManager
{
public:
    std::vector<const TWClass_GraphicElementar*> DeletedElements;
    std::vector<QString> DeletedNames;

    void OVLManager_DeleteDrawPicture(TWClass_GraphicElementar* element) override;
};
