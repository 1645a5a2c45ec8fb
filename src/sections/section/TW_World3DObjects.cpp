/*
 * Sets up a typed collection of 3-D objects and clears the four counters kept beside it.
 */
#include "sections/section/TW_World3DObjects.h"

#include "sections/section/TW_World3DObject.h"

BORLEX_CLASS_IMPL(TWClass_World3DObjects, TW_Borlex)

void TWClass_World3DObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_World3DObject::StaticClass());
}

void TWClass_World3DObjects::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The counters are plain members that do not follow the collection; whoever adds objects has
    // to keep them in step.
    PolyLineObjectCount = 0;
    LineObjectCount = 0;
    AttrPolyLineObjectCount = 0;
    AttrLineObjectCount = 0;
}

void TWClass_World3DObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_World3DObject::StaticClass();
}

TWClass_World3DObject* TWClass_World3DObjects::Object(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class check comes before the cast, so a missing item or one of another class gives null.
    return item && item->InheritsFrom(TWClass_World3DObject::StaticClass())
               ? static_cast<TWClass_World3DObject*>(item)
               : nullptr;
}
