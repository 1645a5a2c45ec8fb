/*
 * Keeps the current picture-mask evaluator in one hook object, which Install changes and Current
 * reads. A scope installs its evaluator on construction and puts the previous one back on
 * destruction.
 */
#include "schema/fields/IBorlexPictureMask.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexPictureMaskDetail {

constinit TBorlexHook<const IBorlexPictureMask> Hook(u"IBorlexPictureMask");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexPictureMaskDetail

QString IBorlexPictureMask::EmptyMaskText(const QString&) const
{
    return QString();
}

bool IBorlexPictureMask::TextMatchesMask(const QString&, const QString&) const
{
    return true;
}

const IBorlexPictureMask* IBorlexPictureMask::Install(const IBorlexPictureMask* hook)
{
    return IBorlexPictureMaskDetail::Hook.Install(hook);
}

const IBorlexPictureMask& IBorlexPictureMask::Current()
{
    return IBorlexPictureMaskDetail::Hook.Current();
}

// The evaluator is held by address, so it must outlive the scope; nested scopes must end in
// reverse order.
TBorlexPictureMaskScope::TBorlexPictureMaskScope(const IBorlexPictureMask& evaluator)
    : FPrevious(IBorlexPictureMask::Install(&evaluator))
{
}

TBorlexPictureMaskScope::~TBorlexPictureMaskScope()
{
    IBorlexPictureMask::Install(FPrevious);
}
