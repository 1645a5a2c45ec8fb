#include "graphics/documents/hooks/IBorlexPortalLayoutData.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"

#include <utility>

namespace IBorlexPortalLayoutDataDetail {

const IBorlexPortalLayoutData*& Installed()
{
    static const IBorlexPortalLayoutData* hook = nullptr;
    return hook;
}

} // namespace IBorlexPortalLayoutDataDetail

QStringList IBorlexPortalLayoutData::MFrameObjectIDs(const TWClass_Graphic& layout) const
{
    QStringList ids;
    const TWClass_GraphicObjects* objects = layout.GraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (element && element->InheritsFrom(TWClass_MObjectFrame::StaticClass())) {
            static_cast<const TWClass_MObjectFrame*>(element)->DATA_GetObjectIDs(ids);
            break;
        }
    }
    return ids;
}

const IBorlexPortalLayoutData& IBorlexPortalLayoutData::Current()
{
    static const IBorlexPortalLayoutData quiet;
    const IBorlexPortalLayoutData* hook = IBorlexPortalLayoutDataDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexPortalLayoutData* IBorlexPortalLayoutData::Install(const IBorlexPortalLayoutData* hook)
{
    return std::exchange(IBorlexPortalLayoutDataDetail::Installed(), hook);
}
