// The plug-in commands of the main INI file.

#include "commands/TW_MethodHandler.h"

#include "commands/TW_MethodClasses.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/util/TW_RootFolder.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <memory>

using namespace Qt::StringLiterals;

namespace TWMethodHandlerPluginsDetail {

Q_LOGGING_CATEGORY(PluginLog, "borlex.plugins")

constinit TBorlexFunctionHook<TPluginIconLoader> IconLoaderHook(u"SetPluginIconLoader");
const TBorlexHookRegistration IconLoaderHookRegistered(IconLoaderHook);

bool IsTrue(const QString& value)
{
    return value.trimmed().compare(u"True"_s, Qt::CaseInsensitive) == 0;
}

bool IsFalse(const QString& value)
{
    return value.trimmed().compare(u"False"_s, Qt::CaseInsensitive) == 0;
}

const QStringList& KnownKeys()
{
    static const QStringList keys{u"Name"_s,
                                  u"Execute"_s,
                                  u"Server"_s,
                                  u"Module"_s,
                                  u"CallType"_s,
                                  u"Popup"_s,
                                  u"Icon"_s,
                                  u"Wait"_s,
                                  u"AllowOpenMethods"_s,
                                  u"Hide"_s,
                                  u"ExecuteAfterExpanding"_s,
                                  u"RefreshDatabaseDictionaries"_s};
    return keys;
}

} // namespace TWMethodHandlerPluginsDetail

TPluginIconLoader SetPluginIconLoader(TPluginIconLoader loader)
{
    return TWMethodHandlerPluginsDetail::IconLoaderHook.Install(std::move(loader));
}

QStringList TBorlexMethodHandler::PLUGINS_ReadFromConfig(const QString& iniFileName)
{
    using namespace TWMethodHandlerPluginsDetail;
    QStringList warnings;
    const auto warn = [&warnings](const QString& text) {
        warnings.append(text);
        qCWarning(PluginLog).noquote() << text;
    };
    const TExtIniFile ini(iniFileName);
    const TBorlexIniDocument& document = ini.Document();
    for (const QString& line : document.SectionLines(u"Plugins"_s)) {
        const qsizetype equals = line.indexOf(u'=');
        const QString section = (equals >= 0 ? line.mid(equals + 1) : line).trimmed();
        const std::vector<TBorlexIniDocument::Entry> entries =
            section.isEmpty() ? std::vector<TBorlexIniDocument::Entry>() : document.SectionEntries(section);
        if (entries.empty())
            continue;
        const auto value = [&](const QString& key) { return ini.ReadString(section, key, QString()); };
        auto plugin = std::make_unique<TW3_PluginReferenz>();
        plugin->SectionName = section;
        plugin->VisibleName = value(u"Name"_s);
        plugin->EXEFileName = ExpandRootFolderMacro(value(u"Execute"_s));
        plugin->COMServerName = value(u"Server"_s);
        plugin->ModuleName = value(u"Module"_s);
        const QString callType = value(u"CallType"_s).trimmed();
        plugin->CallAPI = callType.compare(u"API"_s, Qt::CaseInsensitive) == 0;
        plugin->CallMesEdit = callType.compare(u"MesEdit"_s, Qt::CaseInsensitive) == 0;
        if (plugin->EXEFileName.isEmpty() && plugin->COMServerName.isEmpty()) {
            warn(u"Plug-in \"%1\" left out: it names neither \"Execute\" nor \"Server\"."_s.arg(section));
            continue;
        }
        if (!plugin->EXEFileName.isEmpty() && !QFileInfo(plugin->EXEFileName).isFile()) {
            warn(u"Plug-in \"%1\" left out: its program \"%2\" does not exist."_s.arg(section,
                                                                                      plugin->EXEFileName));
            continue;
        }
        if (IsTrue(value(u"Popup"_s))) {
            plugin->ImIndex = -1;
        } else {
            const QString iconFile = value(u"Icon"_s);
            plugin->ImIndex =
                IconLoaderHook.Current()
                    ? IconLoaderHook.Current()(ExpandRootFolderMacro(iconFile), plugin->EXEFileName)
                    : static_cast<int32_t>(MI_Plugin);
        }
        plugin->Waiting = IsTrue(value(u"Wait"_s));
        plugin->AllowOpenMethods = !IsFalse(value(u"AllowOpenMethods"_s));
        plugin->WOMHide = IsTrue(value(u"Hide"_s));
        plugin->ExecuteAfterExpanding = IsTrue(value(u"ExecuteAfterExpanding"_s));
        plugin->RefreshDBDictionaries = IsTrue(value(u"RefreshDatabaseDictionaries"_s));
        for (const auto& [key, descriptor] : entries) {
            if (!key.startsWith(u"DBNode"_s, Qt::CaseInsensitive)) {
                if (!KnownKeys().contains(key, Qt::CaseInsensitive))
                    warn(u"Plug-in \"%1\": the key \"%2\" is not known and is ignored."_s.arg(section, key));
                continue;
            }
            if (descriptor.isEmpty())
                continue;
            QStringList items = descriptor.split(u',');
            bool ok = false;
            const int32_t nodeID = items.first().trimmed().toInt(&ok);
            if (!ok) {
                warn(u"Plug-in \"%1\": the node description \"%2\" does not start with a node kind number "
                     u"and is "
                     u"left out."_s.arg(section, key));
                continue;
            }
            items.removeFirst();
            plugin->DBNodes.push_back({nodeID, items});
        }
        BorlexMethodReferenzes().AddPlugin(std::move(plugin));
    }
    return warnings;
}
