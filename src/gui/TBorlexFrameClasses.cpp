#include "gui/TBorlexFrameClasses.h"

#include "foundation/model/TW_Borlex.h"

void TBorlexFrameClasses::RegisterClass(const TW_MetaClass& theType, const TW3PropertyFrameClass& theFrame)
{
    FEntries.push_back({&theType, &theFrame});
}

const TW3PropertyFrameClass* TBorlexFrameClasses::FindFrameOfClass(const TW_MetaClass& theType) const
{
    for (const TBorlexFrameClass& entry : FEntries) {
        if (entry.TheType == &theType)
            return entry.TheFrame;
    }
    return nullptr;
}

const TW3PropertyFrameClass* TBorlexFrameClasses::FindClass(const TW_Borlex* forType,
                                                            const TW_Borlex* referenceType) const
{
    return forType ? FindFrameOfClass(forType->GetFrameClass(referenceType)) : nullptr;
}

TBorlexFrameClasses& FrameClassRegistry()
{
    static TBorlexFrameClasses registry;
    return registry;
}
