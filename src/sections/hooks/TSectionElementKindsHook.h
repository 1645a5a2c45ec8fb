#pragma once

#include "graphics/documents/hooks/IBorlexElementKinds.h"

// The element kinds of the cross sections (horizontal scale bar and distance ruler); other kinds
// go to the hook this one put behind it.
class TSectionElementKindsHook : public IBorlexElementKinds
{
public:
    const TW_MetaClass* ElementClass(uint16_t kind) const override;

    // Makes the hook current for the program's lifetime; Remove restores what it replaced.
    static void Install();
    static void Remove();
};
