/*
 * Supplies the default answers of the model services and the switch that replaces them. Callers
 * reach the services through Current, which asks one shared hook, and a scope object installs
 * other services and puts the former ones back when it ends.
 */
#include "querymodel/TW_WQModelServices.h"

#include "foundation/hooks/TBorlexHook.h"

#include "foundation/model/TW_Borlex.h"

namespace TWQModelServicesDetail {

// Constant initialization makes the hook ready before any dynamic initialization runs, so static
// objects elsewhere do not depend on the order of source files.
constinit TBorlexHook<IWQModelServices> Hook(u"IWQModelServices");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWQModelServicesDetail

QString IWQModelServices::Translate_GeneralData(TW_Borlex& /*locationObject*/, const QString& /*macro*/,
                                                const QString& /*invid*/) const
{
    return QString();
}

bool IWQModelServices::GeneralDataField(TW_Borlex& /*locationObject*/, const QString& /*fieldName*/,
                                        QString& content) const
{
    // Cleared so that a caller reusing its string does not keep the text of an earlier field.
    content.clear();
    return false;
}

QString IWQModelServices::TranslateRecordData(const QString& /*macro*/, const TW_Borlex& /*tableStructure*/,
                                              const TW_Borlex& /*record*/) const
{
    return QString();
}

int32_t IWQModelServices::GetRegType(const TW_Borlex& /*measurementDescription*/,
                                     const QString& /*invType*/) const
{
    return 0;
}

bool IWQModelServices::HasSEPFilter(const QString& /*descriptor*/) const
{
    return false;
}

void IWQModelServices::ChangeProjectParams(const QString& databaseName, const QString& projectID,
                                           TW_Borlex& projectParams) const
{
    // Project id (1) and database name (7) of the project parameters.
    projectParams.SetPVString(1, projectID);
    projectParams.SetPVString(7, databaseName);
}

IWQModelServices* IWQModelServices::Install(IWQModelServices* hook)
{
    return TWQModelServicesDetail::Hook.Install(hook);
}

IWQModelServices& IWQModelServices::Current()
{
    return TWQModelServicesDetail::Hook.Current();
}

// The hook is given a pointer, not a copy, so the services must outlive the scope.
TWQModelServicesScope::TWQModelServicesScope(IWQModelServices& services)
    : FPrevious(IWQModelServices::Install(&services))
{
}

TWQModelServicesScope::~TWQModelServicesScope()
{
    // Scopes must end in the reverse order of their creation: if an outer one ended first, the
    // inner one would later reinstall the outer one's services.
    IWQModelServices::Install(FPrevious);
}
