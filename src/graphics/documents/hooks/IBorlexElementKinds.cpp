#include "graphics/documents/hooks/IBorlexElementKinds.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexElementKindsDetail {

constinit TBorlexHook<const IBorlexElementKinds> Hook(u"IBorlexElementKinds");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexElementKindsDetail

const TW_MetaClass* IBorlexElementKinds::ElementClass(uint16_t) const
{
    return nullptr;
}

const IBorlexElementKinds& IBorlexElementKinds::Current()
{
    return IBorlexElementKindsDetail::Hook.Current();
}

const IBorlexElementKinds* IBorlexElementKinds::Install(const IBorlexElementKinds* hook)
{
    return IBorlexElementKindsDetail::Hook.Install(hook);
}
