/*
 * Notes each data connection and keeps the object ids per layout, so that a later frame query
 * answers from the same list.
 */
#include "TW_FakePortalLayoutData.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TGO_PortalData.h"

TW_FakePortalLayoutData::TW_FakePortalLayoutData() : FPrevious(IBorlexPortalLayoutData::Install(this)) {}

TW_FakePortalLayoutData::~TW_FakePortalLayoutData()
{
    IBorlexPortalLayoutData::Install(FPrevious);
}

bool TW_FakePortalLayoutData::DataToLayout(TWClass_Graphic& layout, const TGO_PortalData& data) const
{
    Journal.append(layout.Description() + QStringLiteral(":") + data.ObjectIDs.join(u','));
    // The connection is already in the journal here, so a layout without such a frame still shows
    // up there.
    if (!layout.HasMFrames())
        return false;
    FFrameObjects[&layout] = data.ObjectIDs;
    return !data.ObjectIDs.isEmpty();
}

QStringList TW_FakePortalLayoutData::MFrameObjectIDs(const TWClass_Graphic& layout) const
{
    return FFrameObjects.value(&layout);
}
