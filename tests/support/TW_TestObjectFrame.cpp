#include "TW_TestObjectFrame.h"

#include "graphics/elements/base/TW_GraphicBasic.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"

BORLEX_CLASS_IMPL(TW_TestObjectFrame, TWClass_GraphicGroup)

TW_TestObjectFrame::TW_TestObjectFrame() = default;

TW_TestObjectFrame::~TW_TestObjectFrame()
{
    // The children ask the frame while they go; they go first.
    FreeAll();
}

void TW_TestObjectFrame::CheckPropertyValues()
{
    TWClass_GraphicGroup::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_SObjectFrame);
    if (!FScaleParams) {
        FScaleParams = CreateRoot<TWClass_ScaleParams>();
        FScaleParams->SetParentBorlex(this);
    }
}

void TW_TestObjectFrame::SetFirstObject(std::unique_ptr<TWClass_LoadedBorlexObject> object)
{
    FFirstObject = std::move(object);
    if (FFirstObject)
        FFirstObject->SetParentBorlex(this);
}
