/*
 * Packs the program's configuration into one archive for support and filters password entries out
 * of the main INI text on the way. ZipConfiguration takes the folders from the loaded
 * configuration, adds the INI text as an entry from memory and leaves the packing to
 * ZipFolderListEx. MainIniWithoutPasswords decides line by line and passes each remaining value to
 * WithoutPasswordItems, which looks inside connection texts. ZipConfiguration throws when no
 * configuration is loaded, while SupportMailAddress then returns an empty text.
 */
#include "foundation/config/TW_ConfigurationPackage.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace TWConfigurationPackageDetail {

constexpr uint16_t TextSendConfiguration = 5472;
constexpr uint16_t TextCombination = 2482;
constexpr uint16_t TextConfigurationName = 2712;

// Compares the whole name after trimming, so "pwd " matches and "PasswordHint" does not.
bool IsPasswordName(const QString& name)
{
    const QString key = name.trimmed();
    return key.compare(u"Password"_s, Qt::CaseInsensitive) == 0 ||
           key.compare(u"PWD"_s, Qt::CaseInsensitive) == 0 ||
           key.compare(u"SysPassword"_s, Qt::CaseInsensitive) == 0;
}

// A connection text "Name=value;Name=value" without its password items.
QString WithoutPasswordItems(const QString& value)
{
    if (!value.contains(u';') && !value.contains(u'='))
        return value;
    QStringList kept;
    const QStringList items = value.split(u';');
    for (const QString& item : items) {
        const qsizetype equals = item.indexOf(u'=');
        // "Server=A;PWD=x;Db=B" becomes "Server=A;Db=B". Items without "=" or without a name
        // before it are kept, so the join restores the rest unchanged.
        if (equals > 0 && IsPasswordName(item.left(equals)))
            continue;
        kept.append(item);
    }
    return kept.join(u';');
}

} // namespace TWConfigurationPackageDetail

QByteArray MainIniWithoutPasswords(const QByteArray& iniText)
{
    using namespace TWConfigurationPackageDetail;
    const QString text = QString::fromUtf8(iniText);
    // Splitting and joining at the same character keeps the line count and a final line break.
    // With Windows line ends each line still carries its "\r", which only the trimmed copy loses.
    QStringList lines = text.split(u'\n');
    QStringList kept;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        const qsizetype equals = trimmed.indexOf(u'=');
        if (trimmed.startsWith(u';') || trimmed.startsWith(u'[') || equals <= 0) {
            kept.append(line);
            continue;
        }
        const QString key = trimmed.left(equals);
        const QString value = trimmed.mid(equals + 1);
        if (IsPasswordName(key) || value.contains(u"CryptPwd:"_s, Qt::CaseInsensitive))
            continue;
        const QString cleaned = WithoutPasswordItems(value);
        // An untouched line goes in exactly as it stood, indentation included. A changed one is
        // rebuilt from trimmed text and needs its "\r" back, or the line ends would be mixed.
        kept.append(cleaned == value ? line
                                     : key + u'=' + cleaned + (line.endsWith(u'\r') ? u"\r"_s : QString()));
    }
    return kept.join(u'\n').toUtf8();
}

QString SupportMailAddress()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TExtIniFile* ini = config ? config->IniFile() : nullptr;
    return ini ? ini->ReadString(u"System"_s, u"SupportMailAddress"_s, QString()).trimmed() : QString();
}

void ZipConfiguration(bool includeLayouts, QString& zipFileName, const QString& zipPassword, const QString& folder)
{
    using namespace TWConfigurationPackageDetail;
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    // Thrown before zipFileName is assigned, so the caller's text is unchanged in this case.
    if (!system)
        throw EBorlexError::CreateStr(u"The configuration is not loaded."_s);
    TProgressActionScope progress(TextSendConfiguration, 3, true);
    ProgressAction_SetActionTxtInc(LocalizedString(TextCombination));
    QStringList folders{system->SyslibFolder(), system->ConfigFolder(), system->QueryDefFolder(),
                        system->SourceFolder()};
    if (includeLayouts)
        folders.append(system->LayoutFolder());
    TZipPackExtras extras;
    extras.Password = zipPassword;
    // The INI file goes in from memory, cleaned: the archive leaves the machine.
    QFile ini(config->BorlexIniFileName());
    // An INI file that cannot be opened is left out and the folders are packed all the same.
    if (ini.open(QIODevice::ReadOnly))
        extras.MemoryEntries.append(
            {ZipEntryNameForFile(config->BorlexIniFileName(), system->ProgramDataFolder()),
             MainIniWithoutPasswords(ini.readAll())});
    QString target = folder.isEmpty() ? GetTempFolder() : folder;
    if (!target.endsWith(u'/'))
        target += u'/';
    // Set before packing starts, so the caller knows the name even when ZipFolderListEx throws.
    zipFileName = target + LocalizedString(TextConfigurationName) + u".ZIP"_s;
    ZipFolderListEx(folders, {}, system->ProgramDataFolder(), zipFileName,
                    zipo_ShowProgress | zipo_AllowCancel, extras);
}
