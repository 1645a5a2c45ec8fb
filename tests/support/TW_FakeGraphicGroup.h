#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/base/IBorlexGraphicGroup.h"
#include "graphics/elements/layouts/TFlexPages.h"

#include <memory>
#include <utility>
#include <vector>

class TWClass_GraphicElementar;
class TWClass_ScaleParams;

// A group or object frame of tests: it holds elements as its children, has an extent, scale
// parameters, flexible pages and a master the test chooses, and keeps the notifications of its
// children.
class TW_FakeGraphicGroup : public TW_Borlex, public IBorlexGraphicGroup
{
    BORLEX_CLASS(TW_FakeGraphicGroup)

    TW_FakeGraphicGroup();
    ~TW_FakeGraphicGroup() override;

    // A group without scale parameters; WithScaleParams gives it its own.
    static std::unique_ptr<TW_FakeGraphicGroup> Create();
    TWClass_ScaleParams* WithScaleParams();

    template <class T> T* Add(std::unique_ptr<T> element)
    {
        T* placed = element.get();
        AddElement(std::unique_ptr<TW_Borlex>(element.release()));
        return placed;
    }
    void AddElement(std::unique_ptr<TW_Borlex> element);

    TWRect ExtR;
    TFlexPages FlexPages;
    TWClass_GraphicElementar* Master = nullptr;
    int32_t MaxYBaseOffset = 0;
    std::vector<std::pair<TWClass_GraphicElementar*, TWL_PUType>> ChildChanges;
    int CreateAllPicturesCalls = 0;

    TW_Borlex* GroupObjects() const override { return const_cast<TW_FakeGraphicGroup*>(this); }
    TWRect GetGroupExtR() const override { return ExtR; }
    TWClass_ScaleParams* INFO_GetScaleParams() override { return FScaleParams.get(); }
    void ChildChanged(TWClass_GraphicElementar* child, TWL_PUType updateType) override
    {
        ChildChanges.emplace_back(child, updateType);
    }
    TWClass_GraphicElementar* CALC_GetMasterElement() override { return Master; }
    TWClass_GraphicElementar* CALC_SetMasterElement() override { return Master; }
    int32_t CALC_GetFrameMaxYBaseOffset() const override { return MaxYBaseOffset; }
    TFlexPages* CALC_GetFlexPages() override { return &FlexPages; }
    void CALC_CreateAllPictures() override { ++CreateAllPicturesCalls; }

private:
    std::unique_ptr<TWClass_ScaleParams> FScaleParams;
};
