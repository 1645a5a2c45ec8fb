#pragma once

#include "graphics/documents/hooks/IBorlexElementKinds.h"

// The element classes of the logs subsystem for the mouse editing's tools: the layer column,
// well, depth scale, groundwater, samples, variable text, symbol log, variable picture,
// legend and measured curves. Other kinds are left to the document.
class TLogElementKindsHook : public IBorlexElementKinds
{
public:
    const TW_MetaClass* ElementClass(uint16_t kind) const override;

    // Makes the hook current for the program's lifetime; Remove restores what it replaced.
    static void Install();
    static void Remove();
};
