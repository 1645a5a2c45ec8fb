/*
 * Builds the process-wide configuration root from the installation folders and the main INI file.
 * CreateConfiguration drives the order: SetUpFolders settles the folders and the INI file name,
 * ReadBorlexIni opens that file and passes it to the child configurations, and ReadSections fills
 * the root's own lists. Later reads come from these fields, while writes go through the one
 * TExtIniFile kept in FIniFile. The root is owned by a static pointer that BorlexConfig hands out
 * and FreeConfiguration clears.
 */
#include "foundation/config/TW_BorlexConfig.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfigDictionaryEdit.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TW_RootFolder.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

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

QStringList ValuesOf(const TExtIniFile& ini, const QString& section)
{
    QStringList lines;
    ini.ReadSectionValuesReduced(section, lines);
    return lines;
}

// Expands the root macro at the moment of reading, so the right program-data folder must already
// be in force when this is called.
QStringList ExpandedValuesOf(const TExtIniFile& ini, const QString& section)
{
    QStringList lines = ValuesOf(ini, section);
    for (QString& line : lines)
        line = ExpandRootFolderMacro(line);
    return lines;
}

} // namespace TWBorlexConfigDetail

TWClass_BorlexConfig::TWClass_BorlexConfig() = default;

TWClass_BorlexConfig::~TWClass_BorlexConfig() = default;

// Creates the children under fixed idents. The accessors below fetch them by the same numbers, so
// a number changed here must change there too.
void TWClass_BorlexConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_BorlexConfigSystem>(1);
    InitBorlexClass<TWClass_BorlexConfigSpecialFunctions>(3);
    InitBorlexClass<TWClass_BorlexConfigDictionaryEdit>(4);
}

TWClass_BorlexConfigSystem* TWClass_BorlexConfig::ConfigSystem() const
{
    return ChildAs<TWClass_BorlexConfigSystem>(1);
}

TWClass_BorlexConfigSpecialFunctions* TWClass_BorlexConfig::ConfigSpecialFunctions() const
{
    return ChildAs<TWClass_BorlexConfigSpecialFunctions>(3);
}

TWClass_BorlexConfigDictionaryEdit* TWClass_BorlexConfig::ConfigDictionaryEdit() const
{
    return ChildAs<TWClass_BorlexConfigDictionaryEdit>(4);
}

// Sets the application folder first, then lets at most one other source override: a program-data
// folder from the caller, else the automation server's per-user setting, else the command line. A
// server run therefore never looks at the command-line folder, even when its setting is empty or
// names a folder that does not exist.
void TWClass_BorlexConfig::SetUpFolders(const TBorlexConfigFolders& folders)
{
    TWClass_BorlexConfigSystem* system = ConfigSystem();
    QString programFolder = folders.ProgramFileFolder;
    programFolder.replace(u'\\', u'/');
    // Trailing slashes must go before path() is asked for the parent: "C:\Borlex\Bin\" becomes
    // "C:/Borlex/Bin" with parent "C:/Borlex", whereas with the slash kept, path() would return
    // the Bin folder itself. The size test leaves a lone "/" standing.
    while (programFolder.size() > 1 && programFolder.endsWith(u'/'))
        programFolder.chop(1);
    FExecuteFolder = BuildFolderPath(programFolder, QString());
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
    // Comes last because ProgramDataFolder() depends on the choices made above.
    FBorlexIniFileName = system->ProgramDataFolder() + u"BORLEX.INI"_s;
}

// Reads in a fixed order: the system configuration first, since it can change the program-data
// folder, then everything whose paths expand against that folder. The scope object holds the
// folder until this method returns, so ReadSections must be called from inside it.
void TWClass_BorlexConfig::ReadBorlexIni(const QString& userName)
{
    using namespace TWBorlexConfigDetail;
    FIniFile = std::make_unique<TExtIniFile>(FBorlexIniFileName);
    // The settings then stay at their defaults; the user must know why, and the file is kept.
    if (FIniFile->Unreadable())
        MessageBoxText(LocalizedStringFmt(TextIniFileUnreadable, {FBorlexIniFileName}),
                       LocalizedString(TextWarning), 0);
    ConfigSystem()->ReadFromBorlexIni(*FIniFile);
    // Paths below are stored against this configuration's folder, which the INI may have moved.
    TProgramDataFolderScope root(ConfigSystem()->ProgramDataFolder());
    ConfigSpecialFunctions()->ReadFromBorlexIni(*FIniFile);
    ConfigDictionaryEdit()->ReadFromBorlexIni(*FIniFile,
                                              userName.isEmpty() ? GetUpperCaseUserName() : userName);
    ReadSections();
}

void TWClass_BorlexConfig::ReadSections()
{
    using namespace TWBorlexConfigDetail;
    const TExtIniFile& ini = *FIniFile;
    FSystemDatabasesGroups = ValuesOf(ini, u"SystemDataBasesGroups"_s);
    // Sorting ignores case, and the stable sort keeps groups that differ only in case in file
    // order.
    std::stable_sort(
        FSystemDatabasesGroups.begin(), FSystemDatabasesGroups.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    FSystemDataBases = ValuesOf(ini, u"SystemDataBases"_s);
    FDBCreateList = ValuesOf(ini, u"DBCreateList"_s);
    FDBHiddenList = ValuesOf(ini, u"DBHiddenList"_s);
    ini.ReadSectionValues(u"PrintDevices"_s, FPrintDevices);
    ini.ReadSectionValues(u"DatTypesOrder"_s, FDatTypesOrder);
    ini.ReadSectionValues(u"TextMacros"_s, FTextMacros);
    ini.ReadSectionValues(u"Zorid"_s, FZoridCommands);
    // A new calculation object is made on each read, so a pointer got earlier from
    // DataseqCalculations() is no longer valid afterwards.
    FDataseqCalculations = TW_Borlex::CreateRoot<TWClass_DataseqCalculations>();
    FDataseqCalculations->LoadConfig(ValuesOf(ini, u"DataSequenceCalculation"_s));
    const QString localRTF = ini.ReadString(u"Help"_s, u"LocalRTF"_s, QString());
    FLocalRTFFolder = BuildFolderPath(ExpandRootFolderMacro(localRTF), QString());
    FTorvidDefaultUnitSystem = ini.ReadString(u"Torvid"_s, u"DefaultUnitSystem"_s, QString());
    FSystemLayoutLists = ExpandedValuesOf(ini, u"LayoutLists"_s);
    FSystemLayoutFolders = ExpandedValuesOf(ini, u"LayoutFolders"_s);
}

void TWClass_BorlexConfig::RefreshSystemDatabases()
{
    using namespace TWBorlexConfigDetail;
    // A separate file object is used, so this works without FIniFile and leaves it alone. Only the
    // two database lists are replaced; the create and hidden lists keep what ReadSections gave
    // them.
    const TExtIniFile ini(FBorlexIniFileName);
    FSystemDatabasesGroups = ValuesOf(ini, u"SystemDataBasesGroups"_s);
    FSystemDataBases = ValuesOf(ini, u"SystemDataBases"_s);
}

bool TWClass_BorlexConfig::AllowProjectCreateInDatabase(const QString& databaseName) const
{
    // An empty list means no restriction, not that nothing is allowed.
    return FDBCreateList.isEmpty() || FDBCreateList.contains(databaseName, Qt::CaseInsensitive);
}

bool TWClass_BorlexConfig::CanEditDictionary(const QString& descriptor) const
{
    return ConfigSystem()->SystemEdit() || ConfigDictionaryEdit()->CanEditDictionary(descriptor);
}

// Opens the file on demand, so a write is possible before ReadBorlexIni. The fields filled by
// ReadSections do not follow a write made here; SetLocalRTF shows how a setter keeps its field in
// step.
void TWClass_BorlexConfig::WriteString(const QString& section, const QString& ident, const QString& value)
{
    if (!FIniFile)
        FIniFile = std::make_unique<TExtIniFile>(FBorlexIniFileName);
    FIniFile->WriteString(section, ident, value);
}

void TWClass_BorlexConfig::SetLocalRTF(const QString& value)
{
    // The file gets the text with its macro, the field the expanded folder. Writing first means
    // that a failed save, which raises, leaves the field at its old value.
    WriteString(u"Help"_s, u"LocalRTF"_s, value);
    FLocalRTFFolder = BuildFolderPath(ExpandRootFolderMacro(value), QString());
}

void TWClass_BorlexConfig::SaveBorlexIniFile()
{
    // Without an opened file nothing has been written through this object, so there is nothing to
    // bring up to date.
    if (FIniFile)
        FIniFile->UpdateFile();
}

// The pointer is borrowed: it is null while no root exists and must not be kept across
// CreateConfiguration or FreeConfiguration.
TWClass_BorlexConfig* BorlexConfig()
{
    return TWBorlexConfigDetail::GlobalConfig().get();
}

TWClass_BorlexConfig& CreateConfiguration(const TBorlexConfigFolders& folders)
{
    std::unique_ptr<TWClass_BorlexConfig>& config = TWBorlexConfigDetail::GlobalConfig();
    // Assigning destroys any earlier root. The new one is reachable through BorlexConfig() from
    // here on, before its folders and settings are read.
    config = TW_Borlex::CreateRoot<TWClass_BorlexConfig>();
    config->SetUpFolders(folders);
    config->ReadBorlexIni();
    // The scope in ReadBorlexIni has ended by now, so the folder is set for good here, after the
    // INI file had its chance to move it.
    SetProgramDataFolder(config->ConfigSystem()->ProgramDataFolder());
    // Numbers and dates are read and shown as the user's locale writes them.
    InitUserFormatSettings(QLocale());
    TWFormatSettings& settings = UserFormatSettings();
    settings.ShortDateFormat = settings.LocalDatePattern;
    return *config;
}

// Destroys the root with its children and file object; a second call does nothing.
void FreeConfiguration()
{
    TWBorlexConfigDetail::GlobalConfig().reset();
}
