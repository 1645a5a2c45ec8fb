/*
 * Checks how the settings read from BORLEX.INI arrive in the configuration objects: the root, its
 * system part, its special functions, dictionary rights and data-sequence calculations. Small
 * cases feed INI text through ReadSystem or an in-memory file straight into one part. Larger ones
 * write a real file into a temporary folder and go through SetUpFolders and ReadBorlexIni, or
 * through CreateConfiguration, which also sets the process-wide program-data folder. Tests that
 * touch this process-wide state open a TRootFolderScope first, and a configuration made by
 * CreateConfiguration is ended with FreeConfiguration before the next one is made.
 */
#include "BorlexTestSupport.h"
#include "RegistryTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/config/Ext_SystemPassword.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigDictionaryEdit.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_DataseqCalculation.h"
#include "foundation/config/TW_DataseqCalculations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Scramble.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_RootFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BorlexConfigTestDetail {

// A system configuration that has read the given INI text, with the program-data folder D.
std::unique_ptr<TWClass_BorlexConfigSystem> ReadSystem(const QString& iniText,
                                                       const QString& programData = u"/data/D"_s)
{
    // The folder is set before the read, so it is in place when a SysPath in the text is resolved
    // against it. The INI object lives only until the return, so what the tests query afterwards
    // must be values the system took over while reading.
    auto system = TW_Borlex::CreateRoot<TWClass_BorlexConfigSystem>();
    system->SetProgramDataFolder(programData);
    TExtMemIniFile ini;
    ini.SetStringsFromString(iniText);
    system->ReadFromBorlexIni(ini);
    return system;
}

// Creates missing parent folders and replaces the content of an existing file, which tests rely on
// when they write BORLEX.INI a second time. A failed ASSERT_TRUE leaves only this helper, not the
// calling test. The bytes are certain to be on their way to the file only after the return, when
// QFile closes.
void WriteText(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace BorlexConfigTestDetail

using namespace BorlexConfigTestDetail;

// The numbers are pinned as literals, so renumbering a class in the table shows up here.
TEST(BorlexConfigSystem, ClassNumbersOfTheTable)
{
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    EXPECT_EQ(registry.GetBorlexClassGUID(TWClass_BorlexConfig::StaticClass()), 731);
    EXPECT_EQ(registry.GetBorlexClassGUID(TWClass_BorlexConfigSystem::StaticClass()), 732);
    EXPECT_EQ(registry.GetBorlexClassGUID(TWClass_BorlexConfigSpecialFunctions::StaticClass()), 733);
}

// The system library folder always ends with exactly one delimiter; the macro expands against the
// object's own program-data folder, and the process-wide one is left as it was.
TEST(BorlexConfigSystem, SysPathExpandsTheRootMacro)
{
    TRootFolderScope root;
    // This is the free function for the process-wide folder, not the method of the same name. With
    // a value different from /data/D, an expansion against the wrong folder would give
    // /elsewhere/SYS/ instead of /data/D/SYS/.
    SetProgramDataFolder(u"/elsewhere"_s);
    // Backslashes become slashes, and a run of them at the end shrinks to one. The macro brings
    // its own delimiter, so both "$SYS" and "$\Sys" give a single slash after /data/D. An empty
    // value falls back to SYSLIB, and ".." is folded away: /data/D/../shared/SYSLIB becomes
    // /data/shared/SYSLIB.
    const std::pair<QString, QString> cases[] = {
        {u"$%BORLEXROOT$SYS\\\\"_s, u"/data/D/SYS/"_s},
        {u"$%BORLEXROOT$SYS\\"_s, u"/data/D/SYS/"_s},
        {u"$%borlexroot$\\Sys"_s, u"/data/D/Sys/"_s},
        {u"C:\\Lib\\SYSLIB\\"_s, u"C:/Lib/SYSLIB/"_s},
        {u"/opt/syslib///"_s, u"/opt/syslib/"_s},
        {QString(), u"/data/D/SYSLIB/"_s},
        // A relative folder lies below the program-data folder, never the current folder.
        {u"SYS\\LIB"_s, u"/data/D/SYS/LIB/"_s},
        {u"./SYS/"_s, u"/data/D/SYS/"_s},
        {u"..\\shared\\SYSLIB"_s, u"/data/shared/SYSLIB/"_s},
    };
    for (const auto& [sysPath, expected] : cases) {
        SCOPED_TRACE(sysPath.toStdString());
        EXPECT_EQ(ReadSystem(u"[System]\nSysPath="_s + sysPath)->SyslibFolder(), expected);
    }
    // Set without a trailing delimiter, the folder reads back with one.
    EXPECT_EQ(ProgramDataFolder(), u"/elsewhere/"_s);
}

// Section and key names are found in any case: the text writes [system] and SYSOBJCHANGE here,
// while other tests write [System] and SysObjChange.
TEST(BorlexConfigSystem, KeysOfTheSystemSection)
{
    auto system = ReadSystem(u"[system]\nSYSOBJCHANGE=FALSE\ncomserverplugins=TRUE\nEditUGLConfig=1\n"
                             "ChangeUGLGUID=yes\nLongHelpShortCut=F2\nSpoolTimeOut=30\nUseOnlineUpdate=true\n"
                             "UserInterfaceEffects=0\nExecutePath=C:\\Tools\\\nSysGLL=C:\\Data\\Layouts.gll\n"
                             "InstallSource=\\\\server\\install\nGoogleAPIKey=AIza-key\n"_s);
    EXPECT_FALSE(system->SystemEdit());
    EXPECT_TRUE(system->ComServerPlugins());
    EXPECT_TRUE(system->EditUGLConfig());
    // "yes" does not switch a setting on; "TRUE", "true" and "1" do.
    EXPECT_FALSE(system->ChangeUGLGUID());
    // EditTorvidConfig is not in the text, so this is its initial value.
    EXPECT_FALSE(system->EditTorvidConfig());
    // F1 is 112 and each further function key adds one, so F2 gives 113.
    EXPECT_EQ(system->LongHelpShortCut(), 113);
    EXPECT_EQ(system->SpoolTimeOut(), 30);
    EXPECT_TRUE(system->UseOnlineUpdate());
    // This switch starts as on, so the "0" in the text is what turns it off.
    EXPECT_FALSE(system->UserInterfaceEffects());
    EXPECT_EQ(system->ExecuteFolder(), u"C:/Tools/"_s);
    // A file name is only converted to slashes, while the folders around it also get a trailing
    // delimiter. The two leading slashes of a network path are kept, as InstallSource shows.
    EXPECT_EQ(system->SystemLayoutList(), u"C:/Data/Layouts.gll"_s);
    EXPECT_EQ(system->InstallSource(), u"//server/install/"_s);
    EXPECT_EQ(system->GoogleAPIKey(), u"AIza-key"_s);
    // The comparison ignores case and the kind of delimiter. An empty name never counts as the
    // system layout list.
    EXPECT_TRUE(system->FileIsSystemLayoutList(u"c:\\data\\LAYOUTS.GLL"_s));
    EXPECT_FALSE(system->FileIsSystemLayoutList(u"C:/Data/Other.gll"_s));
    EXPECT_FALSE(system->FileIsSystemLayoutList(QString()));
}

TEST(BorlexConfigSystem, UnreadableValuesKeepOrSetTheirDefaults)
{
    // Only "F1" to "F12" with a capital F are understood, giving 112 to 123; for example F12 is
    // 112 + 11 = 123. A number out of range, a small "f" or another letter gives the value of F1.
    const std::pair<QString, uint16_t> shortCuts[] = {
        {u"F13"_s, 112}, {u"F0"_s, 112}, {u"F1"_s, 112}, {u"F12"_s, 123}, {u"f2"_s, 112}, {u"X2"_s, 112},
    };
    for (const auto& [text, expected] : shortCuts)
        EXPECT_EQ(ReadSystem(u"[System]\nLongHelpShortCut="_s + text)->LongHelpShortCut(), expected)
            << text.toStdString();

    // The two switches show that an unknown word does not flip a setting: "no" leaves SystemEdit
    // on, although "FALSE" turns it off, and "yes" leaves ComServerPlugins off. A number that
    // cannot be read gives 0, and an empty folder still receives its delimiter.
    auto system =
        ReadSystem(u"[System]\nSpoolTimeOut=abc\nInstallSource=\nSysObjChange=no\nComServerPlugins=yes\n"_s);
    EXPECT_EQ(system->SpoolTimeOut(), 0);
    EXPECT_EQ(system->InstallSource(), u"/"_s);
    EXPECT_TRUE(system->SystemEdit());
    EXPECT_FALSE(system->ComServerPlugins());

    // Without the section every field keeps its initial value; the system library lies in the
    // program-data folder.
    system = ReadSystem(QString());
    EXPECT_TRUE(system->SystemEdit());
    EXPECT_TRUE(system->UserInterfaceEffects());
    EXPECT_FALSE(system->SystemPasswordOK());
    EXPECT_EQ(system->LongHelpShortCut(), 112);
    EXPECT_EQ(system->SystemPassword(), QString());
    EXPECT_EQ(system->SyslibFolder(), u"/data/D/SYSLIB/"_s);
}

TEST(BorlexConfigSystem, FoldersHaveOneTrailingDelimiter)
{
    auto system = TW_Borlex::CreateRoot<TWClass_BorlexConfigSystem>();
    system->SetApplicationFolder(u"/opt/borlex"_s);
    // Without a program-data folder everything lies below the application folder.
    EXPECT_EQ(system->ProgramDataFolder(), u"/opt/borlex/"_s);
    // The literals fix the spelling of the subfolders too, LAYOUTS in capitals but Databases in
    // mixed case, which matters on file systems that tell case apart.
    EXPECT_EQ(system->LayoutFolder(), u"/opt/borlex/LAYOUTS/"_s);
    EXPECT_EQ(system->VEZOLayoutFolder(), u"/opt/borlex/VEZO/LAYOUTS/"_s);
    EXPECT_EQ(system->MxDatabasesFolder(), u"/opt/borlex/Databases/"_s);
    EXPECT_EQ(system->TorvidConfFile(), u"/opt/borlex/CONFIG/TorvidConfig.set"_s);
    // Both getters must name the same file, so they are compared with each other rather than with
    // a literal.
    EXPECT_EQ(system->BorlexGrainConfFile(), system->GrainConfFile());
    EXPECT_EQ(system->SysUpdateLstFile(), u"/opt/borlex/SYSUPDATE.LST"_s);

    // The folders are derived from the current program-data folder: ConfigFolder follows the new
    // value without another read.
    system->SetProgramDataFolder(u"C:\\Data\\\\"_s);
    EXPECT_EQ(system->ProgramDataFolder(), u"C:/Data/"_s);
    EXPECT_EQ(system->ConfigFolder(), u"C:/Data/CONFIG/"_s);
    EXPECT_EQ(system->SEP3ConvConf(), u"C:/Data/CONFIG/ABDBSEP3.CNV"_s);

    TExtMemIniFile ini;
    ini.SetStringsFromString(u"[System]\nProgramData=\\\\srv\\share\nSysPath=$%BORLEXROOT$SYS"_s);
    // ProgramData in the file replaces the folder set by code, and the macro in SysPath already
    // expands against the new one. "\\srv\share" becomes //srv/share/, so "$%BORLEXROOT$SYS"
    // becomes //srv/share/SYS/.
    system->ReadFromBorlexIni(ini);
    EXPECT_EQ(system->ProgramDataFolder(), u"//srv/share/"_s);
    EXPECT_EQ(system->SyslibFolder(), u"//srv/share/SYS/"_s);
}

// The stored system password is never kept readable: an old scramble is hashed on reading, and the
// INI file keeps what it had.
TEST(BorlexConfigSystem, SystemPasswordIsHashedOnReading)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"BORLEX.INI"_s);
    // The file holds the scrambled form, so the read has to recognise it and turn it into a hash.
    const QString scrambled = Ext_ScrambleChars(u"Secret1"_s);
    const QByteArray content = "[System]\nSysPassword=" + scrambled.toUtf8() + "\n";
    WriteText(fileName, content);

    auto system = TW_Borlex::CreateRoot<TWClass_BorlexConfigSystem>();
    system->ReadFromBorlexIni(TExtIniFile(fileName));
    // Three checks belong together: the value has the form of a hash, the scramble is not
    // contained in it, and the password itself still matches.
    EXPECT_TRUE(Ext_IsSystemPasswordHash(system->SystemPassword()));
    EXPECT_FALSE(system->SystemPassword().contains(scrambled));
    EXPECT_TRUE(Ext_SystemPasswordMatches(u"Secret1"_s, system->SystemPassword()));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing every byte shows that reading did not save the hash back into the file.
    EXPECT_EQ(file.readAll(), content);

    // Reading a password does not set SystemPasswordOK; it stays off until FreeLookSysObjects
    // switches it on.
    EXPECT_FALSE(system->SystemPasswordOK());
    system->FreeLookSysObjects();
    EXPECT_TRUE(system->SystemPasswordOK());
    EXPECT_TRUE(system->SystemEdit());
}

TEST(BorlexConfigSystem, SoilHelpPages)
{
    // The fake records opened addresses and messages, so the test can count and compare them.
    TSystemHooksFake hooks;
    // Text 1044 takes the file name in place of %s, 3003 follows as a second paragraph after an
    // empty line, and 3005 is the caption.
    TTextTableScope texts{{1044, u"The file %s could not be opened."_s},
                          {3003, u"The help is not yet (fully) installed."_s},
                          {3005, u"Help"_s}};
    QTemporaryDir folder;
    auto system = TW_Borlex::CreateRoot<TWClass_BorlexConfigSystem>();
    system->SetProgramDataFolder(folder.path());
    // ProgramDataFolder() already ends with a delimiter, so the relative part is simply appended.
    // Only the page for number 1 is written to disk; number 0 stays missing on purpose for the
    // second half.
    const QString page1 = system->ProgramDataFolder() + u"HELP/KABODEN/KA_Boden_Horizonte.htm"_s;
    const QString page0 = system->ProgramDataFolder() + u"HELP/KABODEN/KA_Boden_Profile.htm"_s;
    WriteText(page1, "<html></html>");

    system->ShowSoilHelpPage(1);
    ASSERT_EQ(hooks.OpenedUrls.size(), 1u);
    EXPECT_EQ(hooks.OpenedUrls[0], QUrl::fromLocalFile(page1));
    EXPECT_TRUE(hooks.Messages.empty());

    // A missing page leads to one message and no further address, so the count of opened addresses
    // stays at 1.
    system->ShowSoilHelpPage(0);
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].Text,
              u"The file "_s + page0 + u" could not be opened.\n\nThe help is not yet (fully) installed."_s);
    EXPECT_EQ(hooks.Messages[0].Caption, u"Help"_s);
    EXPECT_EQ(hooks.Messages[0].DialogType, 1);
    EXPECT_EQ(hooks.OpenedUrls.size(), 1u);
}

TEST(BorlexConfig, FoldersAtStartUp)
{
    TRegistryFileScope registry;
    QTemporaryDir applicationFolder;
    auto config = TW_Borlex::CreateRoot<TWClass_BorlexConfig>();
    // A new root already owns its parts before any folder is set or file is read.
    ASSERT_NE(config->ConfigSystem(), nullptr);
    ASSERT_NE(config->ConfigSpecialFunctions(), nullptr);

    // The application folder is the parent of the program's own folder, with or without a trailing
    // delimiter: /opt/borlex/bin/ gives /opt/borlex/. With no data folder given, BORLEX.INI is
    // expected there as well.
    config->SetUpFolders({u"/opt/borlex/bin/"_s, QString(), false, QString()});
    EXPECT_EQ(config->ConfigSystem()->ApplicationFolder(), u"/opt/borlex/"_s);
    EXPECT_EQ(config->BorlexIniFileName(), u"/opt/borlex/BORLEX.INI"_s);

    // The fourth value moves the INI file away from the application folder when the second is
    // empty.
    config->SetUpFolders({u"/opt/borlex/bin"_s, QString(), false, u"/home/u/data"_s});
    EXPECT_EQ(config->BorlexIniFileName(), u"/home/u/data/BORLEX.INI"_s);

    // The automation server may take its application folder from the user's settings.
    config = TW_Borlex::CreateRoot<TWClass_BorlexConfig>();
    // The stored folder is used only if it exists. The temporary folder does, so it wins;
    // /no/such/folder does not, so the parent of the program's folder is taken again.
    ExtReg_WriteString(QString(), u"COMServer"_s, u"ApplicationFolder"_s, applicationFolder.path());
    config->SetUpFolders({u"/opt/borlex/bin"_s, QString(), true, u"/ignored"_s});
    EXPECT_EQ(config->ConfigSystem()->ApplicationFolder(), applicationFolder.path() + u'/');
    ExtReg_WriteString(QString(), u"COMServer"_s, u"ApplicationFolder"_s, u"/no/such/folder"_s);
    config->SetUpFolders({u"/opt/borlex/bin"_s, QString(), true, QString()});
    EXPECT_EQ(config->ConfigSystem()->ApplicationFolder(), u"/opt/borlex/"_s);
}

TEST(BorlexConfig, CreateConfigurationReadsTheMainIniFile)
{
    // Needed because CreateConfiguration changes the process-wide program-data folder, as checked
    // below.
    TRootFolderScope root;
    QTemporaryDir folder;
    WriteText(folder.filePath(u"BORLEX.INI"_s),
              "[System]\r\nSysPath=$%BORLEXROOT$SYS\\\r\n[PrintDevices]\r\nPlotter=HP DesignJet\r\n"
              "[SpecialFunctions]\r\nLaborSolution=TRUE\r\nNetworkYIRM=yes\r\n");
    // The reference is to the same object that BorlexConfig() returns. FreeConfiguration ends its
    // life, so nothing may be read through it afterwards.
    TWClass_BorlexConfig& config =
        CreateConfiguration({u"/opt/borlex/bin"_s, folder.path(), false, QString()});
    EXPECT_EQ(BorlexConfig(), &config);
    const QString data = folder.path() + u'/';
    EXPECT_EQ(config.BorlexIniFileName(), data + u"BORLEX.INI"_s);
    EXPECT_EQ(config.ConfigSystem()->SyslibFolder(), data + u"SYS/"_s);
    // Names in the section are found ignoring case, and the value keeps its inner space.
    EXPECT_EQ(config.PrintDevices().Values(u"plotter"_s), u"HP DesignJet"_s);
    EXPECT_TRUE(config.ConfigSpecialFunctions()->LaborSolution());
    EXPECT_FALSE(config.ConfigSpecialFunctions()->NetworkYIRM());
    ASSERT_NE(config.IniFile(), nullptr);
    EXPECT_EQ(ProgramDataFolder(), data);
    EXPECT_EQ(ExpandRootFolderMacro(u"$%BORLEXROOT$\\LAYOUTS\\a.gll"_s), data + u"LAYOUTS/a.gll"_s);
    FreeConfiguration();
    EXPECT_EQ(BorlexConfig(), nullptr);
}

// An INI file that cannot be read is named in a warning; the settings keep their defaults and the
// file stays as it is.
TEST(BorlexConfig, UnreadableMainIniFileWarnsAndKeepsTheDefaults)
{
    TRootFolderScope root;
    TSystemHooksFake hooks;
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"BORLEX.INI"_s);
    // Both settings differ from their defaults, so even a partial read of the file would be
    // noticed below.
    WriteText(fileName, "[System]\nSysPath=/elsewhere\n[SpecialFunctions]\nLaborSolution=TRUE\n");
    constexpr qint64 size = 64 * 1024 * 1024 + 1; // over the size limit, sparse
    ASSERT_TRUE(QFile::resize(fileName, size));

    TWClass_BorlexConfig& config =
        CreateConfiguration({u"/opt/borlex/bin"_s, folder.path(), false, QString()});
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].DialogType, 0);
    EXPECT_EQ(hooks.Messages[0].Text, LocalizedStringFmt(10221, {fileName}));
    // The comparison above takes both sides from the same text table and would not show a text
    // without a place for the name; this check does.
    EXPECT_TRUE(hooks.Messages[0].Text.contains(fileName));
    EXPECT_EQ(hooks.Messages[0].Caption, LocalizedString(6291));
    EXPECT_EQ(config.ConfigSystem()->SyslibFolder(), folder.path() + u"/SYSLIB/"_s);
    EXPECT_FALSE(config.ConfigSpecialFunctions()->LaborSolution());
    EXPECT_EQ(QFileInfo(fileName).size(), size);
    FreeConfiguration();

    // A readable file says nothing.
    WriteText(fileName, "[System]\n");
    // WriteText has cut the file down to one line, so it can be read again. The fake still holds
    // the first warning, so an unchanged count of 1 means no new one.
    CreateConfiguration({u"/opt/borlex/bin"_s, folder.path(), false, QString()});
    EXPECT_EQ(hooks.Messages.size(), 1u);
    FreeConfiguration();
}

// Switches are on for "true" or "1" in any case, off for any other value, unchanged when missing.
TEST(BorlexConfigSpecialFunctions, SwitchesAndNetworkSettings)
{
    TRootFolderScope root;
    const std::pair<QString, bool> values[] = {
        {u"TRUE"_s, true}, {u"true"_s, true}, {u"1"_s, true},
        {u"yes"_s, false}, {u"0"_s, false},   {u"2"_s, false},
    };
    for (const auto& [value, expected] : values) {
        // A fresh object for each value, because a switch keeps its earlier state when nothing
        // replaces it.
        auto special = TW_Borlex::CreateRoot<TWClass_BorlexConfigSpecialFunctions>();
        TExtMemIniFile ini;
        ini.SetStringsFromString(u"[SpecialFunctions]\nNetworkXUPH="_s + value);
        special->ReadFromBorlexIni(ini);
        EXPECT_EQ(special->NetworkXUPH(), expected) << value.toStdString();
        EXPECT_EQ(special->ShowMethod_XUPHFUMTImportExtData(), expected);
    }

    // Unlike the system part, this object is given no folder of its own; the macro in GISTK25
    // expands against the process-wide one.
    SetProgramDataFolder(u"/data/D"_s);
    auto special = TW_Borlex::CreateRoot<TWClass_BorlexConfigSpecialFunctions>();
    TExtMemIniFile ini;
    // Some getters are named differently from their keys: NetworkOrlenhain is read back as
    // NetworkQAVRE, and SaveXMLTemplateDocumentation as SaveXMLTemplateDocu.
    ini.SetStringsFromString(u"[SpecialFunctions]\nNetworkOrlenhain=1\nSaveXMLTemplateDocumentation=true\n"
                             "NetworkYIRM=TRUE\nGISTK25=$%BORLEXROOT$\\GIS\\tk25.shp\nGISTK25FIELD=BLATT\n"
                             "URL_Gavrel_Streets=http://x\nWebMapTemplateEdit=1\n"
                             "[HOMP_JXQ]\nADOConnection=Provider=X\nBorlexProjectInfoProcedure=sp_info\n"_s);
    special->ReadFromBorlexIni(ini);
    EXPECT_TRUE(special->NetworkQAVRE());
    EXPECT_TRUE(special->SaveXMLTemplateDocu());
    // The text sets this key to 1, yet the switch stays off: the key alone is not enough here.
    EXPECT_FALSE(special->WebMapTemplateEdit());
    EXPECT_EQ(special->YIRMSettings().GISTK25, u"/data/D/GIS/tk25.shp"_s);
    EXPECT_EQ(special->YIRMSettings().GISTK25FIELD, u"BLATT"_s);
    // The address settings are read only while their network is switched on.
    EXPECT_EQ(special->PlenkSettings().URL_Gavrel_Streets, QString());
    // A line is split at its first "=", so the value "Provider=X" keeps its own.
    EXPECT_EQ(special->HOMP_JXQ_ADOConnection(), u"Provider=X"_s);
    EXPECT_EQ(special->HOMP_JXQ_Procedure(), u"sp_info"_s);
    // A missing key keeps the value read before.
    ini.SetStringsFromString(u"[SpecialFunctions]\nNetworkKTF=1"_s);
    special->ReadFromBorlexIni(ini);
    EXPECT_TRUE(special->NetworkQAVRE());
    EXPECT_TRUE(special->NetworkKTF());
}

TEST(BorlexConfig, SectionsOfTheMainIniFile)
{
    TRootFolderScope root;
    QTemporaryDir folder;
    const QString data = folder.path() + u'/';
    WriteText(folder.filePath(u"BORLEX.INI"_s),
              "[SystemDataBasesGroups]\n1=zeta\n2=Alpha\n3=beta\n4=alpha\n"
              "[SystemDataBases]\n1=Main\n[DBCreateList]\n[DBHiddenList]\n1=Old\nbare\n"
              "[DictionaryEdit]\nX=MEIER, SCHULZ\nY=SCHULZ\nZ = meier ,\n"
              "[DatTypesOrder]\nA=1\n[TextMacros]\nM=text\n[Zorid]\nZ=cmd\n"
              "[Help]\nLocalRTF=$%BORLEXROOT$\\HELP\n[Torvid]\nDefaultUnitSystem=SI\n"
              "[LayoutLists]\n1=$%BORLEXROOT$\\LAYOUTS\\list.wll\n[LayoutFolders]\n1=/srv/layouts\n"
              "[DataSequenceCalculation]\n1=$%BORLEXROOT$\\LAYOUTS\\Calc.WLO\n2=$>DS:TEMP$ * 2\n");
    auto config = TW_Borlex::CreateRoot<TWClass_BorlexConfig>();
    // SetUpFolders must come before ReadBorlexIni, since it decides where BORLEX.INI lies. The
    // user name passed to the read selects the dictionaries this user may edit.
    config->SetUpFolders({u"/opt/borlex/bin"_s, folder.path(), false, QString()});
    config->ReadBorlexIni(u"MEIER"_s);

    EXPECT_EQ(config->ExecuteFolder(), u"/opt/borlex/bin/"_s);
    // Groups sorted ignoring case, duplicates kept.
    EXPECT_EQ(config->SystemDatabasesGroups(), QStringList({u"Alpha"_s, u"alpha"_s, u"beta"_s, u"zeta"_s}));
    EXPECT_EQ(config->SystemDataBases(), QStringList{u"Main"_s});
    // Only the values are kept, without their keys. The line "bare" has no "=" and still takes a
    // place in the list, as an empty string.
    EXPECT_EQ(config->DBHiddenList(), QStringList({u"Old"_s, QString()}));
    // An empty [DBCreateList] allows projects in every database.
    EXPECT_TRUE(config->AllowProjectCreateInDatabase(u"Anything"_s));
    EXPECT_EQ(config->DatTypesOrder().Values(u"A"_s), u"1"_s);
    EXPECT_EQ(config->TextMacros().Values(u"M"_s), u"text"_s);
    EXPECT_EQ(config->ZoridCommands().Values(u"Z"_s), u"cmd"_s);
    EXPECT_EQ(config->LocalRTFFolder(), data + u"HELP/"_s);
    EXPECT_EQ(config->TorvidDefaultUnitSystem(), u"SI"_s);
    // Entries of both layout lists get the macro expanded but no trailing delimiter, so
    // /srv/layouts stays as written, unlike LocalRTFFolder.
    EXPECT_EQ(config->SystemLayoutLists(), QStringList{data + u"LAYOUTS/list.wll"_s});
    EXPECT_EQ(config->SystemLayoutFolders(), QStringList{u"/srv/layouts"_s});

    // The user meier may edit X and Z; while system objects are locked that is all.
    EXPECT_EQ(config->ConfigDictionaryEdit()->Dictionaries(), QStringList({u"X"_s, u"Z"_s}));
    EXPECT_TRUE(config->CanEditDictionary(u"x"_s));
    EXPECT_TRUE(config->CanEditDictionary(u"X"_s));
    EXPECT_TRUE(config->CanEditDictionary(u"Y"_s)) << "system objects may be edited by default";

    // The data-sequence calculations: a layout below the program-data folder and a formula.
    const TWClass_DataseqCalculations* calculations = config->DataseqCalculations();
    // The count is asserted, not just expected, because the entries are then used by index.
    ASSERT_EQ(calculations->CalculationCount(), 2);
    const TWClass_DataseqCalculation* layout = calculations->Calculation(0);
    EXPECT_EQ(layout->CalculationType(), tdsct_layout);
    EXPECT_EQ(layout->Text(), data + u"LAYOUTS/Calc.WLO"_s);
    // A layout is shown under its file name without folder and extension. A formula is shown as
    // its text with each reference cut to its name: "$>DS:TEMP$ * 2" becomes "TEMP * 2".
    EXPECT_EQ(layout->GetUserClassName(), u"Calc"_s);
    EXPECT_EQ(layout->ClassImageIndex(), 123);
    const TWClass_DataseqCalculation* formula = calculations->Calculation(1);
    EXPECT_EQ(formula->CalculationType(), tdsct_formula);
    EXPECT_EQ(formula->Text(), u"$>DS:TEMP$ * 2"_s);
    EXPECT_EQ(formula->GetUserClassName(), u"TEMP * 2"_s);
    EXPECT_EQ(formula->ClassImageIndex(), 46);
    // Loading again appends.
    config->DataseqCalculations()->LoadConfig({u"1+1"_s});
    // The pointer taken before the second load still shows the list, so LoadConfig extends the
    // same object.
    EXPECT_EQ(calculations->CalculationCount(), 3);

    // A create list names the databases that allow projects, ignoring case.
    WriteText(folder.filePath(u"BORLEX.INI"_s),
              "[DBCreateList]\n1=Main\n[System]\nSysObjChange=false\n"
              "[DictionaryEdit]\nX=MEIER\n[SystemDataBasesGroups]\n1=b\n2=a\n");
    // Reading again replaces the earlier lists instead of adding to them: the groups are just a
    // and b. With SysObjChange off, the dictionary list alone decides, so X stays editable for
    // MEIER and Y does not.
    config->ReadBorlexIni(u"MEIER"_s);
    EXPECT_TRUE(config->AllowProjectCreateInDatabase(u"MAIN"_s));
    EXPECT_FALSE(config->AllowProjectCreateInDatabase(u"Other"_s));
    EXPECT_TRUE(config->CanEditDictionary(u"X"_s));
    EXPECT_FALSE(config->CanEditDictionary(u"Y"_s));
    EXPECT_EQ(config->SystemDatabasesGroups(), QStringList({u"a"_s, u"b"_s}));
    // Read again from the file as it is now, not sorted this time.
    WriteText(folder.filePath(u"BORLEX.INI"_s),
              "[SystemDataBasesGroups]\n1=d\n2=c\n[SystemDataBases]\n1=New\n");
    config->RefreshSystemDatabases();
    EXPECT_EQ(config->SystemDatabasesGroups(), QStringList({u"d"_s, u"c"_s}));
    EXPECT_EQ(config->SystemDataBases(), QStringList{u"New"_s});
}

// Settings written through the root reach the file at once; the file keeps its other lines.
TEST(BorlexConfig, WriteStringAndSaveBorlexIniFile)
{
    TRootFolderScope root;
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"BORLEX.INI"_s);
    WriteText(fileName, "; comment\n[System]\nSysPath=SYS\n");
    TWClass_BorlexConfig& config =
        CreateConfiguration({u"/opt/borlex/bin"_s, folder.path(), false, QString()});
    config.WriteString(u"Plugins"_s, u"Count"_s, u"2"_s);
    config.SaveBorlexIniFile();
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The new section goes to the end, and the comment line survives. The file is compared while
    // the configuration still lives, so the bytes cannot come from a save during
    // FreeConfiguration.
    EXPECT_EQ(file.readAll(), QByteArray("; comment\n[System]\nSysPath=SYS\n[Plugins]\nCount=2\n"));
    FreeConfiguration();
}

// The short date format becomes the order of its parts as "DD", "MM" and "YYYY" joined by the
// date-separator placeholder.
TEST(BorlexConfig, ShortDateFormatFollowsTheUsersOrder)
{
    TRootFolderScope root;
    QTemporaryDir folder;
    // Only the order of the parts is taken over: "dd.MM.yy" gives DD/MM/YYYY, with the two-digit
    // year widened and the dots replaced, and the single letters of "M/d/yyyy" become MM and DD.
    const std::pair<QString, QString> formats[] = {
        {u"yyyy-MM-dd"_s, u"YYYY/MM/DD"_s},
        {u"dd.MM.yy"_s, u"DD/MM/YYYY"_s},
        {u"M/d/yyyy"_s, u"MM/DD/YYYY"_s},
    };
    for (const auto& [format, expected] : formats) {
        // Starts from a copy of the user's settings and changes one field. The scope must be open
        // before CreateConfiguration, which reads this format and puts the converted one in its
        // place.
        TWFormatSettings settings = UserFormatSettings();
        settings.ShortDateFormat = format;
        TWFormatSettingsScope scope(settings);
        // No BORLEX.INI has been written to this folder, so the conversion does not depend on the
        // file.
        CreateConfiguration({u"/opt/borlex/bin"_s, folder.path(), false, QString()});
        EXPECT_EQ(UserFormatSettings().ShortDateFormat, expected) << format.toStdString();
        FreeConfiguration();
    }
}

TEST(BorlexConfig, RootMacroInStoredPaths)
{
    TRootFolderScope root;
    SetProgramDataFolder(u"/data/D/"_s);
    // One delimiter follows the folder whether or not the stored path has one after the macro.
    EXPECT_EQ(ExpandRootFolderMacro(u"$%borlexroot$/sub"_s), u"/data/D/sub"_s);
    EXPECT_EQ(ExpandRootFolderMacro(u"$%BORLEXROOT$sub"_s), u"/data/D/sub"_s);
    // The folder is recognised in any case, and the rest of the path keeps its spelling. Expanding
    // the result gives the folder as it is set now, /data/D/LAYOUTS/x.wlo, not the case of the
    // input. A path outside the folder comes back unchanged.
    EXPECT_EQ(CollapseRootFolderMacro(u"/DATA/d/LAYOUTS/x.wlo"_s), u"$%BORLEXROOT$/LAYOUTS/x.wlo"_s);
    EXPECT_EQ(CollapseRootFolderMacro(u"/elsewhere/x.wlo"_s), u"/elsewhere/x.wlo"_s);
}
