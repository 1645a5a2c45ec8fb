#include "graphicswindow/hooks/IBorlexSectionDispatch.h"

#include <utility>

namespace IBorlexSectionDispatchDetail {

const IBorlexSectionDispatch*& Installed()
{
    static const IBorlexSectionDispatch* hook = nullptr;
    return hook;
}

} // namespace IBorlexSectionDispatchDetail

const IBorlexSectionDispatch& IBorlexSectionDispatch::Current()
{
    static const IBorlexSectionDispatch quiet;
    const IBorlexSectionDispatch* hook = IBorlexSectionDispatchDetail::Installed();
    return hook ? *hook : quiet;
}

const IBorlexSectionDispatch* IBorlexSectionDispatch::Install(const IBorlexSectionDispatch* hook)
{
    return std::exchange(IBorlexSectionDispatchDetail::Installed(), hook);
}
