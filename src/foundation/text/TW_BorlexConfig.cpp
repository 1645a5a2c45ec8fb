#include "foundation/text/TW_BorlexConfig.h"

#include "foundation/text/LocalizedString.h"
#include "foundation/text/TExtIniFile.h"
#include "foundation/text/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/text/TW_BorlexConfigSystem.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/text/TW_Registry.h"
#include "foundation/text/TW_SystemUtils.h"
#include "foundation/util/TW_RootFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfig, TW_Borlex)

namespace TWBorlexConfigDetail {

constexpr uint16_t TextIniFileUnreadable = 10221;
constexpr uint16_t TextWarning = 6291;

std::unique_ptr<TWClass_BorlexConfig>& GlobalConfig()
{
    static std::unique_ptr<TWClass_BorlexConfig> config;
    return config;
}

} // namespace TWBorlexConfigDetail

TWClass_BorlexConfig::TWClass_BorlexConfig() = default;

TWClass_BorlexConfig::~TWClass_BorlexConfig() = default;

void TWClass_BorlexConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_BorlexConfigSystem>(1);
    InitBorlexClass<TWClass_BorlexConfigSpecialFunctions>(3);
}

TWClass_BorlexConfigSystem* TWClass_BorlexConfig::ConfigSystem() const
{
    return ChildAs<TWClass_BorlexConfigSystem>(1);
}

TWClass_BorlexConfigSpecialFunctions* TWClass_BorlexConfig::ConfigSpecialFunctions() const
{
    return ChildAs<TWClass_BorlexConfigSpecialFunctions>(3);
}

void TWClass_BorlexConfig::SetUpFolders(const TBorlexConfigFolders& folders)
{
    TWClass_BorlexConfigSystem* system = ConfigSystem();
    QString programFolder = folders.ProgramFileFolder;
    programFolder.replace(u'\\', u'/');
    while (programFolder.size() > 1 && programFolder.endsWith(u'/'))
        programFolder.chop(1);
    if (!programFolder.isEmpty())
        system->SetApplicationFolder(QFileInfo(programFolder).path());

    if (!folders.ProgramDataFolder.isEmpty()) {
        system->SetProgramDataFolder(folders.ProgramDataFolder);
    } else if (folders.AutomationServer) {
        const QString folder =
            ExtReg_ReadString(QString(), u"COMServer"_s, u"ApplicationFolder"_s, QString());
        if (!folder.isEmpty() && QDir(folder).exists())
            system->SetApplicationFolder(folder);
    } else if (!folders.CommandLineFolder.isEmpty()) {
        system->SetProgramDataFolder(folders.CommandLineFolder);
    }
    FBorlexIniFileName = system->ProgramDataFolder() + u"BORLEX.INI"_s;
}

void TWClass_BorlexConfig::ReadBorlexIni()
{
    FIniFile = std::make_unique<TExtIniFile>(FBorlexIniFileName);
    // The settings then stay at their defaults; the user must know why, and the file is kept.
    if (FIniFile->Unreadable())
        MessageBoxText(LocalizedStringFmt(TWBorlexConfigDetail::TextIniFileUnreadable, {FBorlexIniFileName}),
                       LocalizedString(TWBorlexConfigDetail::TextWarning), 0);
    ConfigSystem()->ReadFromBorlexIni(*FIniFile);
    ConfigSpecialFunctions()->ReadFromBorlexIni(*FIniFile);
    FIniFile->ReadSectionValues(u"PrintDevices"_s, FPrintDevices);
}

TWClass_BorlexConfig* BorlexConfig()
{
    return TWBorlexConfigDetail::GlobalConfig().get();
}

TWClass_BorlexConfig& CreateConfiguration(const TBorlexConfigFolders& folders)
{
    std::unique_ptr<TWClass_BorlexConfig>& config = TWBorlexConfigDetail::GlobalConfig();
    config = TW_Borlex::CreateRoot<TWClass_BorlexConfig>();
    config->SetUpFolders(folders);
    config->ReadBorlexIni();
    SetProgramDataFolder(config->ConfigSystem()->ProgramDataFolder());
    InitLocalDateOrder();
    return *config;
}

void FreeConfiguration()
{
    TWBorlexConfigDetail::GlobalConfig().reset();
}
