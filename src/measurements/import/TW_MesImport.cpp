#include "measurements/import/TW_MesImport.h"

#include "measurements/import/TW_MesImportInvids.h"
#include "measurements/import/TW_MesImportOptions.h"
#include "measurements/import/TW_MesImportParams.h"

BORLEX_CLASS_IMPL(TWClass_MesImport, TW_Borlex)

void TWClass_MesImport::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_MesImportOptions>(PropMesImportOptions);
    InitBorlexClass<TWClass_MesImportParams>(PropMesImportParams);
    InitBorlexClass<TWClass_MesImportInvids>(PropMesImportInvids);
    InitBorlexClass<TWClass_MesImportParams>(PropMesImportParamExt);
}

TWClass_MesImportOptions* TWClass_MesImport::MesImportOptions() const
{
    return ChildAs<TWClass_MesImportOptions>(PropMesImportOptions);
}

TWClass_MesImportParams* TWClass_MesImport::MesImportParams() const
{
    return ChildAs<TWClass_MesImportParams>(PropMesImportParams);
}

TWClass_MesImportInvids* TWClass_MesImport::MesImportInvids() const
{
    return ChildAs<TWClass_MesImportInvids>(PropMesImportInvids);
}

TWClass_MesImportParams* TWClass_MesImport::MesImportParamExt() const
{
    return ChildAs<TWClass_MesImportParams>(PropMesImportParamExt);
}
