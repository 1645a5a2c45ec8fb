#include "geotechnics/grainsize/TW_GrainSizeCatalogue.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"

#include <QFile>

#include <memory>

namespace {

std::unique_ptr<TWClass_GrainConfiguration>& Shared()
{
    static std::unique_ptr<TWClass_GrainConfiguration> shared;
    return shared;
}

bool& LoadTried()
{
    static bool tried = false;
    return tried;
}

}

TWClass_GrainConfiguration& SharedGrainConfiguration()
{
    if (!Shared())
        Shared() = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    return *Shared();
}

void LoadSharedGrainConfiguration(const QString& fileName)
{
    if (LoadTried())
        return;
    LoadTried() = true;
    SharedGrainConfiguration();
    if (!QFile::exists(fileName))
        return;
    auto loaded = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    try {
        loaded->LoadConfigFile(fileName);
    } catch (const EBorlexError&) {
        // The start goes on with the empty catalogue; the editors refuse to save over the file.
        MessageBoxResFmt(5811, {fileName}, 2787, mtError);
        return;
    }
    Shared() = std::move(loaded);
}

void FreeSharedGrainConfiguration()
{
    Shared().reset();
    LoadTried() = false;
}

void InstallGrainSizeConfiguration()
{
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_GrainSizeConfiguration,
                                {[](const QString& /*folder*/) {
                                     const TWClass_BorlexConfig* config = BorlexConfig();
                                     if (config && config->ConfigSystem())
                                         LoadSharedGrainConfiguration(config->ConfigSystem()->BorlexGrainConfFile());
                                 },
                                 [] { FreeSharedGrainConfiguration(); }, QString()});
}
