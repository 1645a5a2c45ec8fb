/*
 * Holds elements as children and creates scale parameters on first request, keeping them in a
 * member of its own.
 */
#include "TW_FakeGraphicGroup.h"

#include "logdata/TW_ScaleParams.h"

BORLEX_CLASS_IMPL(TW_FakeGraphicGroup, TW_Borlex)

TW_FakeGraphicGroup::TW_FakeGraphicGroup() = default;

TW_FakeGraphicGroup::~TW_FakeGraphicGroup()
{
    // The children go while the group's own fields still exist, because members are destroyed
    // after this body.
    FreeAll();
}

std::unique_ptr<TW_FakeGraphicGroup> TW_FakeGraphicGroup::Create()
{
    return CreateRoot<TW_FakeGraphicGroup>();
}

TWClass_ScaleParams* TW_FakeGraphicGroup::WithScaleParams()
{
    if (!FScaleParams) {
        FScaleParams = CreateRoot<TWClass_ScaleParams>();
        FScaleParams->SetParentBorlex(this);
    }
    return FScaleParams.get();
}

void TW_FakeGraphicGroup::AddElement(std::unique_ptr<TW_Borlex> element)
{
    element->SetParentBorlex(this);
    element->SetIdent(0);
    Insert(std::move(element));
}
