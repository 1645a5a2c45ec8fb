/*
 * Reads the "System" section of the main INI file into typed fields and builds the paths of the
 * program's folders and files from them. InitRuntimeFields sets the defaults, ReadFromBorlexIni
 * then replaces them, and the path methods join fixed names to ProgramDataFolder() at each call,
 * so a later change of that folder shows in them at once. The system library folder is the
 * exception: it is worked out during the read, so an application folder that has to stand in for a
 * missing program-data folder must be set before it. Backslashes are turned into "/" before a path
 * is stored or compared.
 */
#include "foundation/config/TW_BorlexConfigSystem.h"

#include "foundation/config/Ext_SystemPassword.h"
#include "foundation/config/TBorlexCustomIniFile.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TW_RootFolder.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexConfigSystem, TW_Borlex)

namespace TWBorlexConfigSystemDetail {

// Changes the separators only; letter case and doubled or trailing slashes stay. "C:\Data\"
// becomes "C:/Data/".
QString WithSlashes(const QString& path)
{
    QString result = path;
    result.replace(u'\\', u'/');
    return result;
}

// The folder with "/" and exactly one trailing "/"; a lone "/" for an empty text.
QString FolderWithDelimiter(const QString& path)
{
    QString result = WithSlashes(path);
    // Strips all trailing slashes, not just one: "D:\BX\\" shrinks to "D:/BX" and gets its single
    // "/" back in the return.
    while (result.endsWith(u'/'))
        result.chop(1);
    return result + u'/';
}

bool IsText(const QString& value, const QString& word)
{
    return value.compare(word, Qt::CaseInsensitive) == 0;
}

// "true" or "1" is true, anything else false.
bool TrueValue(const QString& value)
{
    return IsText(value, u"true"_s) || value == u"1"_s;
}

// "false" or "0" is false, anything else true.
bool NotFalseValue(const QString& value)
{
    // The counterpart of TrueValue for settings that start as true. A text neither function knows,
    // such as "yes", gives true here and false there, which is the default of the fields each one
    // serves.
    return !(IsText(value, u"false"_s) || value == u"0"_s);
}

} // namespace TWBorlexConfigSystemDetail

void TWClass_BorlexConfigSystem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
}

// Repeats the defaults of the member initialisers in the header; a default changed in one place
// has to be changed in the other.
void TWClass_BorlexConfigSystem::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FProgramDataFolder.clear();
    FApplicationFolder.clear();
    FSyslibFolder.clear();
    FSystemEdit = true;
    FSystemPassword.clear();
    FSystemPasswordOK = false;
    FExecuteFolder.clear();
    FSystemLayoutList.clear();
    FComServerPlugins = false;
    FEditUGLConfig = false;
    FChangeUGLGUID = false;
    FEditTorvidConfig = false;
    FLongHelpShortCut = 112;
    FSpoolTimeOut = 0;
    FUseOnlineUpdate = false;
    FInstallSource.clear();
    FUserInterfaceEffects = true;
    FGoogleAPIKey.clear();
    FMxSDCard = false;
}

void TWClass_BorlexConfigSystem::ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile)
{
    using namespace TWBorlexConfigSystemDetail;
    QStringList lines;
    iniFile.ReadSectionValues(u"System"_s, lines);
    // The tests below take an empty text as "not set", so a key without a value keeps the field's
    // present content wherever such a test stands.
    const auto value = [&lines](const QString& key) { return Ext_ValueOfName(lines, key); };

    // Has to be read first: the default of SysPath, its root macro and its relative form all use
    // ProgramDataFolder().
    QString text = value(u"ProgramData"_s);
    if (!text.isEmpty())
        SetProgramDataFolder(text);

    text = value(u"SysPath"_s);
    if (text.isEmpty()) {
        FSyslibFolder = ProgramDataFolder() + u"SYSLIB/"_s;
    } else {
        // Must stand before the expansion and live through it, because it supplies this object's
        // program-data folder as the root for the macro.
        TProgramDataFolderScope root(ProgramDataFolder());
        QString folder = WithSlashes(ExpandRootFolderMacro(text));
        // A relative folder lies below the program-data folder, never below the current one.
        if (!Ext_IsAbsolutePath(folder))
            folder = QDir::cleanPath(ProgramDataFolder() + folder);
        // cleanPath drops a trailing "/", so it is put back here. With "D:/BX/" as program-data
        // folder, "LIB\" becomes "D:/BX/LIB/", is cleaned to "D:/BX/LIB" and stored as
        // "D:/BX/LIB/".
        FSyslibFolder = FolderWithDelimiter(folder);
    }

    text = value(u"SysObjChange"_s);
    if (!text.isEmpty())
        FSystemEdit = NotFalseValue(text);

    FSystemPassword = Ext_MigrateSystemPassword(value(u"SysPassword"_s));
    // Assigned without a test for empty, so an empty value replaces what an earlier read left.
    FExecuteFolder = WithSlashes(value(u"ExecutePath"_s));
    FSystemLayoutList = WithSlashes(value(u"SysGLL"_s));

    // Flags that are off by default and share TrueValue; another one of this kind needs a field
    // and a row here.
    const std::pair<const char16_t*, bool*> flags[] = {
        {u"ComServerPlugins", &FComServerPlugins},
        {u"EditUGLConfig", &FEditUGLConfig},
        {u"ChangeUGLGUID", &FChangeUGLGUID},
        {u"EditTorvidConfig", &FEditTorvidConfig},
    };
    for (const auto& [key, flag] : flags) {
        text = value(QString::fromUtf16(key));
        if (!text.isEmpty())
            *flag = TrueValue(text);
    }

    FInstallSource = FolderWithDelimiter(value(u"InstallSource"_s));

    text = value(u"LongHelpShortCut"_s);
    // Accepts "F1" to "F12" with a capital F: "F12" gives 111 + 12 = 123, while "F0" and "F13"
    // leave the field alone. The length test makes text[1] readable, and the digit test refuses a
    // sign, since toInt would take "+5" as 5.
    if (text.size() >= 2 && text.size() <= 3 && text.front() == u'F') {
        bool ok = false;
        const int n = text.mid(1).toInt(&ok);
        if (ok && text[1].isDigit() && n >= 1 && n <= 12)
            FLongHelpShortCut = static_cast<uint16_t>(111 + n);
    }

    FSpoolTimeOut = Ext_StrToIntOrZero(value(u"SpoolTimeOut"_s));

    text = value(u"UseOnlineUpdate"_s);
    if (!text.isEmpty())
        FUseOnlineUpdate = TrueValue(text);
    text = value(u"UserInterfaceEffects"_s);
    if (!text.isEmpty())
        FUserInterfaceEffects = NotFalseValue(text);

    FGoogleAPIKey = value(u"GoogleAPIKey"_s);
}

QString TWClass_BorlexConfigSystem::ProgramDataFolder() const
{
    // Chosen at each call, so clearing the program-data folder brings the application folder back
    // at once. With both empty the derived paths become relative, such as "CONFIG/".
    return FProgramDataFolder.isEmpty() ? FApplicationFolder : FProgramDataFolder;
}

void TWClass_BorlexConfigSystem::SetProgramDataFolder(const QString& folder)
{
    // An empty text must bypass FolderWithDelimiter, which would make it "/" and so stop
    // ProgramDataFolder() from falling back.
    FProgramDataFolder =
        folder.isEmpty() ? QString() : TWBorlexConfigSystemDetail::FolderWithDelimiter(folder);
}

void TWClass_BorlexConfigSystem::SetApplicationFolder(const QString& folder)
{
    // Kept empty for a like reason: a "/" here would put the derived paths at the file-system root
    // when no program-data folder is set.
    FApplicationFolder =
        folder.isEmpty() ? QString() : TWBorlexConfigSystemDetail::FolderWithDelimiter(folder);
}

QString TWClass_BorlexConfigSystem::LayoutFolder() const
{
    // Plain joining works because a folder that is set always ends in "/"; the other path methods
    // rely on this too.
    return ProgramDataFolder() + u"LAYOUTS/"_s;
}

QString TWClass_BorlexConfigSystem::QueryDefFolder() const
{
    return ProgramDataFolder() + u"QUERYDEF/"_s;
}

QString TWClass_BorlexConfigSystem::SourceFolder() const
{
    return ProgramDataFolder() + u"SOURCE/"_s;
}

QString TWClass_BorlexConfigSystem::CGMLibFolder() const
{
    return ProgramDataFolder() + u"CGMLIB/"_s;
}

QString TWClass_BorlexConfigSystem::ConfigFolder() const
{
    return ProgramDataFolder() + u"CONFIG/"_s;
}

QString TWClass_BorlexConfigSystem::MxDatabasesFolder() const
{
    return ProgramDataFolder() + u"Databases/"_s;
}

QString TWClass_BorlexConfigSystem::XMLTemplateFile() const
{
    return ConfigFolder() + u"XMLTemplates.wxc"_s;
}

QString TWClass_BorlexConfigSystem::TMSConfigFile() const
{
    return ConfigFolder() + u"TMSConfig.cfg"_s;
}

QString TWClass_BorlexConfigSystem::GrainConfFile() const
{
    return ConfigFolder() + u"GrainConf.wxc"_s;
}

QString TWClass_BorlexConfigSystem::BorlexGrainConfFile() const
{
    // Delegates, so that both names keep meaning one file if the path changes.
    return GrainConfFile();
}

QString TWClass_BorlexConfigSystem::TorvidConfFile() const
{
    return ConfigFolder() + u"TorvidConfig.set"_s;
}

QString TWClass_BorlexConfigSystem::BorlexUsersConfFile() const
{
    return ConfigFolder() + u"BorlexUsers.set"_s;
}

QString TWClass_BorlexConfigSystem::SEP3ConvConf() const
{
    return ConfigFolder() + u"ABDBSEP3.CNV"_s;
}

QString TWClass_BorlexConfigSystem::SurferTemplateFile() const
{
    return ConfigFolder() + u"InterpolationTemplates.set"_s;
}

QString TWClass_BorlexConfigSystem::ObjectsLstFile() const
{
    return ProgramDataFolder() + u"OBJECTS.LST"_s;
}

QString TWClass_BorlexConfigSystem::SysUpdateLstFile() const
{
    return ProgramDataFolder() + u"SYSUPDATE.LST"_s;
}

QString TWClass_BorlexConfigSystem::UpdateFolder() const
{
    return ProgramDataFolder() + u"UPDATE/"_s;
}

QString TWClass_BorlexConfigSystem::UpdateTramloFolder() const
{
    return ProgramDataFolder() + u"UPDATETRAMLO/"_s;
}

QString TWClass_BorlexConfigSystem::TramloFolder() const
{
    return ProgramDataFolder() + u"TRAMLO/"_s;
}

QString TWClass_BorlexConfigSystem::VEZOLayoutFolder() const
{
    return ProgramDataFolder() + u"VEZO/LAYOUTS/"_s;
}

bool TWClass_BorlexConfigSystem::FileIsSystemLayoutList(const QString& fileName) const
{
    using namespace TWBorlexConfigSystemDetail;
    // Without this test two empty names would compare as equal, and an unset list would claim a
    // file without a name.
    if (fileName.isEmpty() || FSystemLayoutList.isEmpty())
        return false;
    // Compares texts and does not look at the disk: "C:\BX\.\A.gll" matches "c:/bx/a.GLL", but a
    // relative name does not match an absolute one.
    return QDir::cleanPath(WithSlashes(fileName))
               .compare(QDir::cleanPath(FSystemLayoutList), Qt::CaseInsensitive) == 0;
}

void TWClass_BorlexConfigSystem::FreeLookSysObjects()
{
    // Checks no password itself; the caller has to have done so. Overrides "SysObjChange=0" in
    // memory only, until InitRuntimeFields or a read that sets the field again.
    FSystemEdit = true;
    FSystemPasswordOK = true;
}

void TWClass_BorlexConfigSystem::ShowSoilHelpPage(int page) const
{
    // Also guards the choice below, which would take any number but 0 as the horizons page.
    if (page != 0 && page != 1)
        return;
    const QString path = ProgramDataFolder() + u"HELP/KABODEN/"_s +
                         (page == 0 ? u"KA_Boden_Profile.htm"_s : u"KA_Boden_Horizonte.htm"_s);
    if (QFileInfo::exists(path)) {
        Ext_ShellOpenURL(QUrl::fromLocalFile(path));
        return;
    }
    MessageBoxText(LocalizedStringFmt(1044, {path}) + u"\n\n"_s + LocalizedString(3003),
                   LocalizedString(3005), 1);
}
