/*
 * Keeps the program's single list of report plug-ins and fills it from the main INI file. The
 * registered system-library step creates the list, then reads the configuration into it; the same
 * step carries the function that frees it. Other code reaches the list through ReportPlugins() and
 * looks plug-ins up by name or gets their names for a selection.
 */
#include "reports/element/TW_ReportPlugins.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "reports/element/TW_ReportPlugin.h"

#include <memory>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportPlugins, TW_Borlex)

namespace TWReportPluginsDetail {

constexpr uint16_t TextNotChosen = 3343;

// The holder is built on first use and starts empty, so ReportPlugins() gives null until
// InitReportPlugins has run and again after DoneReportPlugins.
std::unique_ptr<TWClass_ReportPlugins>& List()
{
    static std::unique_ptr<TWClass_ReportPlugins> list;
    return list;
}

} // namespace TWReportPluginsDetail

void TWClass_ReportPlugins::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ReportPlugin::StaticClass());
}

TWClass_ReportPlugin* TWClass_ReportPlugins::Plugin(qsizetype index) const
{
    // The class is checked before the static_cast; an item of another class gives null, which
    // GetItems and FindPlugin skip.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ReportPlugin::StaticClass()) ? static_cast<TWClass_ReportPlugin*>(item)
                                                                           : nullptr;
}

void TWClass_ReportPlugins::ReadFromConfig(const QString& iniFileName)
{
    // Clearing first keeps a second read from adding the same plug-ins again.
    FreeAll();
    TExtIniFile ini(iniFileName);
    QStringList sections;
    ini.ReadSectionValuesReduced(u"ReportPlugins"_s, sections);
    for (const QString& section : sections) {
        QStringList lines;
        ini.ReadSectionValues(section, lines);
        // A section that is listed but has no lines is passed over, and reading goes on with the
        // next.
        if (lines.isEmpty())
            continue;
        const QString name = ini.ReadString(section, u"Name"_s, QString());
        const QString server = ini.ReadString(section, u"Server"_s, QString());
        if (name.isEmpty() || server.isEmpty())
            continue;
        // Added only once name and server are known, so a skipped section leaves no half-filled
        // item behind.
        auto* plugin = AddClassToCollection<TWClass_ReportPlugin>();
        plugin->SetPluginName(name);
        plugin->SetPluginServer(server);
        plugin->SetPluginModul(ini.ReadString(section, u"Module"_s, QString()));
        // Only the word "True" switches it on, in any case; "1" does not.
        plugin->SetExecuteWithoutData(
            ini.ReadString(section, u"ExecuteWithoutData"_s, QString()).compare(u"True"_s, Qt::CaseInsensitive) ==
            0);
    }
}

void TWClass_ReportPlugins::GetItems(QStringList& list) const
{
    // This entry shifts the names by one: with plug-ins A and B the list gains the text, A and B,
    // so plug-in 0 stands one place after the text.
    list.append(LocalizedString(TWReportPluginsDetail::TextNotChosen));
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_ReportPlugin* plugin = Plugin(i))
            list.append(plugin->PluginName());
}

TWClass_ReportPlugin* TWClass_ReportPlugins::FindPlugin(const QString& name) const
{
    // Names are not checked for duplicates when read, so of two that differ only in case the first
    // in the list is found.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ReportPlugin* plugin = Plugin(i);
        if (plugin && plugin->PluginName().compare(name, Qt::CaseInsensitive) == 0)
            return plugin;
    }
    return nullptr;
}

void InitReportPlugins()
{
    // Assigning frees a list made earlier, so pointers obtained from ReportPlugins() before this
    // call must not be kept.
    TWReportPluginsDetail::List() = TW_Borlex::CreateRoot<TWClass_ReportPlugins>();
}

void DoneReportPlugins()
{
    TWReportPluginsDetail::List().reset();
}

TWClass_ReportPlugins* ReportPlugins()
{
    return TWReportPluginsDetail::List().get();
}

void RegisterReportPluginsSystemLibraryStep()
{
    const auto load = [](const QString& /*folder*/) {
        // Created before the configuration is looked at, so without an INI file name the list
        // exists but is empty.
        InitReportPlugins();
        const TWClass_BorlexConfig* config = BorlexConfig();
        if (!config || config->BorlexIniFileName().isEmpty())
            return;
        // A list that cannot be read holds what was read before the failure.
        try {
            ReportPlugins()->ReadFromConfig(config->BorlexIniFileName());
        } catch (const std::exception&) {
        }
    };
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_ReportPlugins, {load, &DoneReportPlugins, QString()});
}
