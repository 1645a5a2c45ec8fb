// What a plug-in receives from the node it is started on: the command line of a program plug-in,
// the "[Params]" text of an automation server and the automation object path of the node.

#include "shell/objectmanager/TWOM_Elementar.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionResources.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexObjectPath.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TTempFileList.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace TWOMElementarPluginsDetail {

const QString CRLF = u"\r\n"_s;

// Builds one entry of the parameter text with its line end: key "Left" and value "10" give
// "Left=10" followed by CRLF.
QString Line(const QString& key, const QString& value)
{
    return key + u'=' + value + CRLF;
}

// An empty quoted value becomes a pair of quotes, not nothing. That keeps its position on the
// command line, which the blank password from AddPluginDBArgs depends on.
QString Rendered(const TWOMPluginArg& arg)
{
    return arg.Quoted ? u'"' + arg.Value + u'"' : arg.Value;
}

// The database as a plug-in names it: its name, for ADO and FireDAC with ":" and the connection
// parameter (read from the main INI file while the database is closed).
QString PluginDatabaseName(TPJO_Database& physical, bool withPassword)
{
    // For other database types the bare name is the whole result, and withPassword has no effect.
    QString name = physical.DatabaseName();
    if (physical.BorlexDBType() != ADO_DataBase && physical.BorlexDBType() != FDC_DataBase)
        return name;
    // Has to run before the connection parameter is fetched below, because a closed database may
    // not have it loaded yet. Without a configuration an empty file name is passed.
    if (!physical.IsOpen()) {
        const TWClass_BorlexConfig* config = BorlexConfig();
        physical.WDO_GetIniParams(physical.DatabaseName(), config ? config->BorlexIniFileName() : QString(),
                                  false);
    }
    QString connection = physical.DatabaseConnectionParam();
    // The command line is readable by every local user: a password in the connection stays out.
    if (!withPassword)
        connection = WDO_RemoveConnectionStringItem(connection, u"Password"_s);
    return name + u':' + connection;
}

} // namespace TWOMElementarPluginsDetail

using namespace TWOMElementarPluginsDetail;

// ---- Command line

QString TWOM_Elementar::GetPluginExecuteParams(int32_t left, int32_t top)
{
    // Joins position, node ID and arguments into one text that begins with a space, so it can
    // follow a program name directly. Left 10, top 20, node ID 3 and a quoted argument Plant give:
    // 10 20 3 "Plant".
    TWOMPluginArgs args;
    AddPluginExecuteArgs(args);
    QStringList pieces;
    for (const TWOMPluginArg& arg : args)
        pieces.append(Rendered(arg));
    return u' ' + QString::number(left) + u' ' + QString::number(top) + u' ' +
           QString::number(PluginNodeID()) + u' ' + pieces.join(u' ');
}

QStringList TWOM_Elementar::GetPluginExecuteArgs(int32_t left, int32_t top)
{
    TWOMPluginArgs args;
    AddPluginExecuteArgs(args);
    // Same order as GetPluginExecuteParams, but one list element per argument. The values stay
    // unquoted, since the list already separates them, and an empty password place remains an
    // empty element.
    QStringList list{QString::number(left), QString::number(top), QString::number(PluginNodeID())};
    for (const TWOMPluginArg& arg : args)
        list.append(arg.Value);
    return list;
}

QString TWOM_Elementar::GetPluginPassword() const
{
    const TPJO_Database* physical = GetWDODatabase();
    return physical ? physical->Password() : QString();
}

// Adds three arguments in the fixed order database, user, password place, or none without a
// database. Plug-ins that read by position depend on this order.
void TWOM_Elementar::AddPluginDBArgs(TWOMPluginArgs& args)
{
    TPJO_Database* physical = GetWDODatabase();
    if (!physical)
        return;
    args.push_back({PluginDatabaseName(*physical, false), true});
    args.push_back({physical->UserName(), true});
    // The password's place stays; the value goes into the environment (GetPluginPassword).
    args.push_back({QString(), true});
}

void TWOM_Elementar::AddPluginProjectArgs(TWOMPluginArgs& args)
{
    const TWOMDB_Project* project = GetProjektKnoten();
    // Outside a project the text "DB" takes the place of the project ID, so the number of
    // arguments stays the same. GetPluginServerProjectParams uses the same word.
    args.push_back({project ? project->PRJ_ID() : u"DB"_s, true});
}

QString TWOM_Elementar::WritePluginTempFile(const QStringList& lines)
{
    const QString fileName = CreateTempFileName();
    // Registered for deletion before writing, so a file left over from a failed write is on the
    // list too.
    TempFilesToDelete().Add(fileName);
    QByteArray bytes;
    // Each line ends with a line feed, the last one included: "a" and "b" become "a\nb\n", and an
    // empty list gives an empty file.
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    try {
        TSafeFileWriter::WriteFile(fileName, bytes);
    } catch (const EBorlexError&) {
        throw EBorlexError::CreateRes(5642);
    }
    return fileName;
}

// ---- "[Params]" text

QString TWOM_Elementar::GetPluginServerParams(int32_t left, int32_t top, const QString& pluginName,
                                              const QString& pluginModul)
{
    // The only place that writes the section header. GetPluginDBPrjObjects returns bare keys
    // first, so its text must follow directly to belong to the same section.
    QString text = u"[Params]"_s + CRLF;
    text += Line(u"Left"_s, QString::number(left));
    text += Line(u"Top"_s, QString::number(top));
    text += Line(u"PluginName"_s, pluginName);
    text += Line(u"Module"_s, pluginModul);
    text += Line(u"DBNode"_s, QString::number(PluginNodeID()));
    // Both solution lines are left out when no design or no resources are available, so a reader
    // cannot count on these keys.
    if (const TWClass_SolutionDesign* design = ActiveSolutionDesign()) {
        if (const TWClass_SolutionResources* resources = design->Resources()) {
            text += Line(u"SolutionName"_s, resources->SolutionName());
            text += Line(u"SolutionVersion"_s, resources->SolutionVersion());
        }
    }
    return text + GetPluginDBPrjObjects();
}

QString TWOM_Elementar::GetPluginServerDBParams()
{
    TPJO_Database* physical = GetWDODatabase();
    // Without a database all four keys are missing, not present with empty values.
    if (!physical)
        return QString();
    // Handed over in memory to the server only; never written anywhere.
    return Line(u"Database"_s, PluginDatabaseName(*physical, true)) +
           Line(u"Username"_s, physical->UserName()) + Line(u"Password"_s, physical->Password()) +
           Line(u"Owner"_s, physical->DBOwner());
}

QString TWOM_Elementar::GetPluginServerProjectParams()
{
    QString projectID = u"DB"_s;
    if (const TWOMDB_Project* project = GetProjektKnoten())
        projectID = project->PRJ_ID();
    QString text = Line(u"PRJID"_s, projectID);
    // The query name appears only when the node has a query, whereas PRJID is always written.
    if (const TWClass_WQQuery* query = GetObjectQuery())
        text += Line(u"QueryName"_s, query->QueryName());
    // The extra CRLF leaves a blank line after the parameters, which sets them apart from a
    // following "[Objects]" section.
    return text + CRLF;
}

// Writes the header only if there are objects, so a plug-in never receives an empty section.
QString TWOM_Elementar::GetPluginObjectsSection()
{
    const QString objects = GetPluginObjects();
    return objects.isEmpty() ? QString() : u"[Objects]"_s + CRLF + objects + CRLF;
}

QString TWOM_Elementar::GetPluginDBPrjObjects()
{
    // Database and project keys must come before the objects: anything placed after the
    // "[Objects]" header would be read as part of that section.
    QString text = GetPluginServerDBParams() + GetPluginServerProjectParams() + GetPluginObjectsSection();
    const TWClass_WQQuery* query = GetObjectQuery();
    const TPJO_Database* physical = GetWDODatabase();
    // Query parameters are appended last, and only if the last query came from a system template
    // and a database is there to supply the owner.
    if (query && physical && query->LastSQuerySysTemplate())
        text += query->LastSQueryPluginParams(physical->DBOwner()) + CRLF;
    return text;
}

// ---- Automation object path

QString TWOM_Elementar::GetAPIPluginServerParams(int32_t /*left*/, int32_t /*top*/,
                                                 const QString& /*pluginName*/,
                                                 const QString& /*pluginModul*/)
{
    // Position and plug-in name are not used; the result describes only where the node lies. The
    // path is built from the outside in, so the order of the calls is the order of the path.
    auto path = TW_Borlex::CreateRoot<TWClass_BorlexObjectPath>();
    path->AddPathItem(u"BorlexApplication"_s);
    path->AddPathItem(u"Databases"_s);
    // Without a database node the path goes from "Databases" straight to whatever
    // AddBorlexObjectPath appends for this node.
    if (GetDataBaseKnoten())
        path->AddPathItem(u"Database"_s, GetDatabaseName(), false);
    AddBorlexObjectPath(*path);
    return path->SaveToClassXMLString();
}
