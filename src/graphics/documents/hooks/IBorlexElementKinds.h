#pragma once

#include <cstdint>

class TW_MetaClass;

// The classes of the element kinds the graphic document does not build itself (the log, well,
// depth scale and other elements of the logs subsystem), asked by the mouse editing when a tool
// creates an element. The logs subsystem installs the real one; until then the quiet default
// knows no kind, so those tools create nothing.
class IBorlexElementKinds
{
public:
    IBorlexElementKinds() = default;
    virtual ~IBorlexElementKinds() = default;
    IBorlexElementKinds(const IBorlexElementKinds&) = delete;
    IBorlexElementKinds& operator=(const IBorlexElementKinds&) = delete;

    // The class an element of the kind (a TWL_OType value) is created as; none when unknown.
    virtual const TW_MetaClass* ElementClass(uint16_t kind) const;

    static const IBorlexElementKinds& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexElementKinds* Install(const IBorlexElementKinds* hook);
};
