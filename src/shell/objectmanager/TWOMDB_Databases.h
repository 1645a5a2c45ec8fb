#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>
#include <QStringList>

class TPJO_Database;
class TWClass_DatabaseProject;
class TWE_CustomListViewHandler;
class TWOMDB_Database;
class TWOMDB_Project;

// Which database nodes a list of databases shows.
enum TWOMDB_DatabasesAddOption : uint8_t
{
    tdbt_OpenDB = 1u << 0,         // only open databases
    tdbt_AllowPrjCreate = 1u << 1, // only databases that take new projects
};
using TWOMDB_DatabasesAddOptions = uint8_t;

// The root of the databases side: the group nodes of "[SystemDataBasesGroups]", then one node per
// visible registered database. A database with a known group shows below its group's tree node,
// the others below the root's; in the object model every database node is a child of the root.
class TWOMDB_Databases : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_Databases)

    // "Databases".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Databases; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // The number of registered databases and "Element(s)".
    QString GetDetails() const override;
    // The group and database nodes (only while the root is shown in a tree); then the default
    // database's node is selected.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    int32_t PluginNodeID() const override { return 1; }
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;

    // The first database node whose database has the name (ignoring case); none.
    TWOMDB_Database* FindDatabaseByName(const QString& name) const;
    // Finds the node and expands it (which opens the database); none when there is no node.
    TWOMDB_Database* OpenDatabase(const QString& name);
    // A node for the registered database at the index: before the first ungrouped database node
    // whose name is not below the new one (ignoring case), else last.
    TWOMDB_Database* AddNewDB(qsizetype databaseIndex);
    // Opens (and selects) every closed database whose settings ask for it, queues its start-up
    // command, and asks the main window to work off the queue; one database's failure does not
    // stop the others.
    void CheckAutoOpenDatabases();
    // Closes every open database whose server has ended the connection (the node then shows it
    // closed, and opening it again connects anew); returns how many. Run after an error was shown:
    // the failed step was the use that finds out.
    int CloseLostDatabases();
    // The names of the open databases whose server has ended the connection.
    QStringList LostDatabaseNames() const;
    // Every query node that shows the system query of the file gets a fresh copy of it, not run,
    // shows its name and, when it had run, runs again (the file name compared ignoring case).
    void RefreshSysQuery(const QString& fileName);
    void RefreshSysQueries(const QStringList& fileNames);
    // The first project node of the id among the database nodes; none.
    TWOMDB_Project* SearchProjektKnoten(const QString& projectID) const;
    // The database's node shows its open or closed image again.
    void DatabaseOpenEvent(const QString& databaseName);
    // The project's node shows its image again; the command panel is refreshed when it is selected.
    void ProjectOpenEvent(const QString& projectID);
    // Every database node as an item of the list (the options restrict them), except the one of the
    // name (ignoring case; an empty name excludes nothing but a node without name).
    void ListViewUI_AddDatabases(TWE_CustomListViewHandler& handler, TWOMDB_DatabasesAddOptions options,
                                 const QString& excludeDBName);
    // Opens the database with the login of an automation client, without login dialog: 2354 when
    // it is not registered, 2729 when it cannot be opened.
    TPJO_Database* OpenDataBaseCOMEditMesData(const QString& databaseName, const QString& userName,
                                              const QString& password);
    // ---- Automation
    // Opens the database with the client's login (an empty value as a blank) and lists all its
    // projects; 2465 with automation error 6 when there is no such database.
    TWOMDB_Database* COM_OpenDatabase(const QString& databaseName, const QString& userName,
                                      const QString& password);
    // Selects the database, project, query, object or measuring point the "[Params]" text names;
    // the node selected last.
    TWOM_Elementar* COM_SelectObject(const QString& params);
    // A command text of a further start ("key=value" parts joined by "&"): the object selection,
    // then the command of "MethodID" with "MethodParams" queued on the selected node.
    TWOM_Elementar* COM_ExecuteMethodParams(const QString& requestText);
    // Object ids of requests: at most 16 characters of letters, digits, "?", "_" and "-".
    static bool IsRequestObjectID(const QString& objectID);
    // The longest request text taken.
    static constexpr qsizetype MaxRequestLength = 65536;

    // Opens the database and the project; raises 2465 or 2466 when one is missing.
    TWClass_DatabaseProject* OpenPrjStringParams(const QString& databaseName, const QString& projectID);
};
