/*
 * Holds the current input-mask services in one shared hook and gives them defaults that do
 * nothing. The scope class builds on Install: its constructor remembers the services it replaced
 * and its destructor puts them back, so nested scopes must end in reverse order.
 */
#include "objects/TObjectMaskServices.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TObjectMaskServicesDetail {

constinit TBorlexHook<IObjectMaskServices> Hook(u"IObjectMaskServices");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TObjectMaskServicesDetail

QString IObjectMaskServices::LastGeneralDataMask() const
{
    return QString();
}

void IObjectMaskServices::SetLastGeneralDataMask(const QString& /*descriptor*/) {}

void IObjectMaskServices::LoadGeneralDataMask(const QString& /*descriptor*/) {}

void IObjectMaskServices::PreparePrimaryMask(const QString& /*objectType*/) {}

IObjectMaskServices* IObjectMaskServices::Install(IObjectMaskServices* hook)
{
    return TObjectMaskServicesDetail::Hook.Install(hook);
}

IObjectMaskServices& IObjectMaskServices::Current()
{
    return TObjectMaskServicesDetail::Hook.Current();
}

// Only the address is stored, so the services must outlive the scope.
TObjectMaskServicesScope::TObjectMaskServicesScope(IObjectMaskServices& services)
    : FPrevious(IObjectMaskServices::Install(&services))
{
}

TObjectMaskServicesScope::~TObjectMaskServicesScope()
{
    // A null FPrevious brings back the default.
    IObjectMaskServices::Install(FPrevious);
}
