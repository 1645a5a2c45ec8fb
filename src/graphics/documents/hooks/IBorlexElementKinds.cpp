#include "graphics/documents/hooks/IBorlexElementKinds.h"

#include <utility>

namespace IBorlexElementKindsDetail {

const IBorlexElementKinds*& Installed()
{
    static const IBorlexElementKinds* hook = nullptr;
    return hook;
}

} // namespace IBorlexElementKindsDetail

const TW_MetaClass* IBorlexElementKinds::ElementClass(uint16_t) const
{
    return nullptr;
}

const IBorlexElementKinds& IBorlexElementKinds::Current()
{
    static const IBorlexElementKinds quiet;
    const IBorlexElementKinds* hook = IBorlexElementKindsDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexElementKinds* IBorlexElementKinds::Install(const IBorlexElementKinds* hook)
{
    return std::exchange(IBorlexElementKindsDetail::Installed(), hook);
}
