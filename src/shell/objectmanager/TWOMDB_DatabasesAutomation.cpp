// Requests of automation clients and further starts: open a database, select what a request
// names, and run a command on it.
#include "shell/objectmanager/TWOMDB_Databases.h"

#include "automationserver/hooks/IBorlexAutomationShell.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_AutomationState.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "sql/connection/TWDODatabase.h"

using namespace Qt::StringLiterals;

namespace TWOMDBDatabasesAutomationDetail {

// These codes are stored in AutomationState() before the exception leaves, so a client gets a
// number besides the message text.
constexpr int32_t ErrorNotFound = 6;    // database or project not found
constexpr int32_t ErrorUnreachable = 7; // the target of the selection not reached
constexpr uint16_t TextDatabaseNotFound = 2465;
constexpr uint16_t TextNodeNotFound = 3030;
constexpr uint16_t TextObjectNotFound = 2467;
constexpr uint16_t TextMesPointNotFound = 7676;
constexpr uint16_t TextAllObjects = 2316;
constexpr uint16_t TextObjects = 2330;
constexpr uint16_t TextMesPoints = 2379;
constexpr uint16_t TextRequestTooLong = 10247;
constexpr uint16_t TextRequestValueRefused = 10248;

// Never returns, which the callers rely on: after a null test that ends here, they use the pointer
// without a further check.
[[noreturn]] void RaiseNotFound(const QString& name)
{
    throw EBorlexError::CreateResFmt(TextNodeNotFound, {name});
}

void Select(TWOM_Elementar& node)
{
    // An already selected node is not selected again; the change handler is called directly, so
    // that the request takes effect in both cases.
    if (node.TreeViewUI_NodeIsSelected())
        BorlexMethods().TreeViewChange(&node);
    else
        node.TreeViewUI_SelectNode();
}

void SelectAndExpand(TWOM_Elementar& node, bool expand)
{
    Select(node);
    if (expand)
        node.Expand();
}

// The query node of the name among the node's direct children (ignoring case).
template <class T> T* QueryChild(const TWOM_Elementar& parent, const QString& name)
{
    // Looks at direct children only and skips those of another type, so an object query and a
    // measuring point query may share a name. The parent must have been filled before.
    for (const auto& item : parent.Items()) {
        auto* node = dynamic_cast<T*>(item->AsBorlex());
        if (node && node->GetUserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

} // namespace TWOMDBDatabasesAutomationDetail

bool TWOMDB_Databases::IsRequestObjectID(const QString& objectID)
{
    // The length is tested first, so the loop runs over at most 16 characters. An empty id passes,
    // which requests that name just a database need.
    if (objectID.size() > 16)
        return false;
    for (const QChar c : objectID) {
        // isLetterOrNumber also accepts letters outside ASCII; the limit of 128 refuses them, for
        // example "é" with code 233.
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'?' && c != u'_' && c != u'-')
            return false;
    }
    return true;
}

TWOMDB_Database* TWOMDB_Databases::COM_OpenDatabase(const QString& databaseName, const QString& userName,
                                                    const QString& password)
{
    using namespace TWOMDBDatabasesAutomationDetail;
    TWOMDB_Database* node = FindDatabaseByName(databaseName);
    if (!node || !node->PPJO_Database()) {
        AutomationState().AutomationErrorValue = ErrorNotFound;
        throw EBorlexError::CreateResFmt(TextDatabaseNotFound, {databaseName});
    }
    TPJO_Database& physical = *node->PPJO_Database();
    // The login must be set before the expand, since the expand opens the database with it.
    physical.SetUserName(userName.isEmpty() ? u" "_s : userName);
    physical.SetPassword(password.isEmpty() ? u" "_s : password);
    // Set only for the duration of this expand, so that the project list comes unrestricted. It is
    // reset on the failing path too; otherwise later expands of the node would also ignore the
    // restriction.
    node->IgnoreWhere = true;
    try {
        node->Expand();
    } catch (...) {
        node->IgnoreWhere = false;
        throw;
    }
    node->IgnoreWhere = false;
    return node;
}

TWOM_Elementar* TWOMDB_Databases::COM_SelectObject(const QString& params)
{
    using namespace TWOMDBDatabasesAutomationDetail;
    TExtMemIniFile ini;
    ini.SetStringsFromString(params);
    const QString section = u"Params"_s;
    const QString objectID = ini.ReadString(section, u"ObjectID"_s, QString());
    const QString parentNode = ini.ReadString(section, u"ParentNode"_s, QString());
    const QString queryName = ini.ReadString(section, u"Query"_s, QString());
    const int32_t objectType = ini.ReadInteger(section, u"ObjectType"_s, 0);
    // A missing key counts as "true". Any other text, such as "1" or "yes", means not expanding.
    const bool expand =
        ini.ReadString(section, u"Expand"_s, u"true"_s).compare(u"true"_s, Qt::CaseInsensitive) == 0;
    // Opened before the id is checked, so an unknown database is reported with code 6 even when
    // the id is malformed as well.
    TWOMDB_Database* database = COM_OpenDatabase(ini.ReadString(section, u"Database"_s, QString()),
                                                 ini.ReadString(section, u"Username"_s, QString()),
                                                 ini.ReadString(section, u"Password"_s, QString()));
    // Ids are data: only the id form reaches a query.
    if (!IsRequestObjectID(objectID)) {
        AutomationState().AutomationErrorValue = ErrorUnreachable;
        RaiseNotFound(objectID);
    }
    // The id is read by position: 6 characters for the project, 4 for the number, 3 for the type.
    // "ABC0010042XYZ" gives project "ABC001", number 42 and, further down, type "XYZ".
    const QString projectID = objectID.left(6);
    int32_t objectNumber = -1;
    qint64 number = 0;
    if (objectID.size() > 6 && Ext_TryStrToInt64(objectID.mid(6, 4), number) && number >= 0 && number <= 9999)
        objectNumber = static_cast<int32_t>(number);
    const bool atProject = parentNode.compare(u"Project"_s, Qt::CaseInsensitive) == 0;
    const bool atProjectQueries = parentNode.compare(u"ProjectQueries"_s, Qt::CaseInsensitive) == 0;
    const bool atDatabase = parentNode.compare(u"Database"_s, Qt::CaseInsensitive) == 0;
    const bool atDatabaseQueries = parentNode.compare(u"DatabaseQueries"_s, Qt::CaseInsensitive) == 0;
    TWOMDB_Project* project = nullptr;
    // Loaded for the two project levels only. At the database levels "project" stays null, and the
    // code below uses that to tell the levels apart.
    if (atProject || atProjectQueries) {
        try {
            project = database->ProjektNeeded(projectID);
        } catch (...) {
            AutomationState().AutomationErrorValue = ErrorNotFound;
            throw;
        }
    }
    // Type 0 asks for the level node itself. The two "...Queries" levels have no such node and are
    // refused here. Expand is not looked at in this branch.
    if (objectType == 0) {
        if (atDatabase) {
            Select(*database);
            return database;
        }
        if (atProject) {
            Select(*project);
            return project;
        }
        RaiseNotFound(parentNode);
    }
    // Whatever fails from here on is reported with code 7 by the one handler at the end, which
    // passes the original exception on.
    try {
        if (objectType != 1 && objectType != 2)
            RaiseNotFound(QString::number(objectType));
        const bool objects = objectType == 1;
        // The folder of the level: objects or measuring points.
        TWOM_Elementar* levelNode = project ? static_cast<TWOM_Elementar*>(project) : database;
        // Needed because an unknown level leaves "project" null, and without this test it would be
        // treated as the database level.
        if (!atProject && !atProjectQueries && !atDatabase && !atDatabaseQueries)
            RaiseNotFound(parentNode);
        TWOM_Elementar* folder = nullptr;
        if (objects)
            folder = project ? static_cast<TWOM_Elementar*>(project->GetLocationsNode())
                             : database->GetLocationsNode();
        else
            folder = project ? static_cast<TWOM_Elementar*>(project->GetMesPointsNode())
                             : database->GetMesPointsNode();
        const QString folderName = LocalizedString(objects ? TextObjects : TextMesPoints);
        TWOM_Elementar* queryNode = nullptr;
        // At the database levels without a query name the folder is the result, even when the id
        // holds an object number. "DatabaseQueries" opens the folder whatever Expand says.
        if ((atDatabase || atDatabaseQueries) && queryName.isEmpty()) {
            if (!folder)
                RaiseNotFound(folderName);
            if (atDatabaseQueries || expand)
                folder->Expand();
            if (atDatabaseQueries)
                SelectAndExpand(*folder, true);
            else
                Select(*folder);
            return folder;
        }
        if (queryName.isEmpty()) {
            if (!folder)
                RaiseNotFound(folderName);
            // Only "Project" stops at the folder when there is no number. "ProjectQueries" goes on
            // and selects the default query below it.
            if (atProject && objectNumber == -1) {
                SelectAndExpand(*folder, expand);
                return folder;
            }
            folder->Expand();
            if (objects) {
                queryNode = static_cast<TWOMDB_Objects*>(folder)->GetDescLocQuery(QString());
                if (!queryNode)
                    RaiseNotFound(LocalizedString(TextAllObjects));
            } else {
                // An id shorter than 11 characters gives an empty type here, and the folder is
                // asked for the query of that empty type.
                const QString type = objectID.mid(10, 3);
                queryNode = static_cast<TWOMDB_MesPoints*>(folder)->GetDescMesQuery(type);
                if (!queryNode)
                    RaiseNotFound(type);
            }
        } else {
            // A query among the folder's children for the "...Queries" levels, else among the
            // level node's own children.
            TWOM_Elementar* holder = levelNode;
            if (atProjectQueries || atDatabaseQueries) {
                if (!folder)
                    RaiseNotFound(folderName);
                // Expanded first, because QueryChild searches the children that exist and does not
                // create them.
                folder->Expand();
                holder = folder;
            }
            // The type chosen here must agree with "objects": the casts below rely on it and are
            // not checked at run time.
            queryNode = objects
                            ? static_cast<TWOM_Elementar*>(QueryChild<TWOMDB_ObjectQuery>(*holder, queryName))
                            : static_cast<TWOM_Elementar*>(QueryChild<TWOMDB_MesQuery>(*holder, queryName));
            if (!queryNode)
                RaiseNotFound(queryName);
        }
        if (objectNumber == -1) {
            SelectAndExpand(*queryNode, expand);
            return queryNode;
        }
        // The result nodes are searched below the query, so it is expanded whatever the request
        // says; the Expand value then applies to the target.
        queryNode->Expand();
        TWOM_Elementar* target = nullptr;
        if (objects) {
            // An object is found by project id and number, so characters after the tenth play no
            // part. A measuring point is found by its whole id.
            target = static_cast<TWOMDB_ObjectQuery*>(queryNode)->GetLocationNode(projectID, objectNumber);
            if (!target)
                throw EBorlexError::CreateResFmt(TextObjectNotFound, {objectNumber});
        } else {
            target = static_cast<TWOMDB_MesQuery*>(queryNode)->GetMesPointNode(objectID);
            if (!target)
                throw EBorlexError::CreateResFmt(TextMesPointNotFound, {objectID});
        }
        SelectAndExpand(*target, expand);
        return target;
    } catch (...) {
        AutomationState().AutomationErrorValue = ErrorUnreachable;
        throw;
    }
}

TWOM_Elementar* TWOMDB_Databases::COM_ExecuteMethodParams(const QString& requestText)
{
    using namespace TWOMDBDatabasesAutomationDetail;
    // Tested before the text is split, so an oversized request costs no further work. Exactly
    // 65536 characters are still accepted.
    if (requestText.size() > MaxRequestLength) {
        AutomationState().AutomationErrorValue = ErrorUnreachable;
        throw EBorlexError::CreateResFmt(
            TextRequestTooLong, {QString::number(requestText.size()), QString::number(MaxRequestLength)});
    }
    QStringList lines{u"[Params]"_s};
    QString methodID;
    QString methodParams;
    QString objectID;
    bool hasParentNode = false;
    bool hasObjectType = false;
    for (const QString& part : requestText.split(u'&', Qt::SkipEmptyParts)) {
        // Splits at the first "=" only: "MethodParams=A=1" gives the key "MethodParams" and the
        // value "A=1". A part without "=" becomes a key with an empty value. An "&" always ends
        // the part, so a value cannot contain one.
        const QString key = part.section(u'=', 0, 0).trimmed();
        const QString value = part.section(u'=', 1).trimmed();
        // A value is one line of data: it never adds a section or a key.
        if (key.isEmpty() || key.contains(u'[') || TExtMemIniFile::ChangesRequestText(key) ||
            TExtMemIniFile::ChangesRequestText(value)) {
            AutomationState().AutomationErrorValue = ErrorUnreachable;
            // The message names the key and not the value, which may be a password.
            throw EBorlexError::CreateResFmt(TextRequestValueRefused, {key});
        }
        // When a key is repeated, the last value counts for these three variables.
        if (key.compare(u"MethodID"_s, Qt::CaseInsensitive) == 0)
            methodID = value;
        else if (key.compare(u"MethodParams"_s, Qt::CaseInsensitive) == 0)
            methodParams = value;
        else if (key.compare(u"ObjectID"_s, Qt::CaseInsensitive) == 0)
            objectID = value;
        // What counts is that the key is present. "ParentNode=" with an empty value suppresses the
        // default below and is then refused as an unknown level.
        hasParentNode = hasParentNode || key.compare(u"ParentNode"_s, Qt::CaseInsensitive) == 0;
        hasObjectType = hasObjectType || key.compare(u"ObjectType"_s, Qt::CaseInsensitive) == 0;
        // The method keys are passed on too; COM_SelectObject does not read them.
        lines.append(key + u'=' + value);
    }
    // A request of the command line names an object by its id alone: a project id selects the
    // project, a longer id the object of the project.
    if (!hasParentNode)
        lines.append(objectID.isEmpty() ? u"ParentNode=Database"_s : u"ParentNode=Project"_s);
    // The id "ABC001" has 6 characters and gives type 0, so the project node is selected.
    // "ABC0010042" has 10 and gives type 1, so object 42 of that project is looked up. Without an
    // id, type 0 selects the database.
    if (!hasObjectType)
        lines.append(objectID.size() > 6 ? u"ObjectType=1"_s : u"ObjectType=0"_s);
    // A failed selection leaves by exception, so the command is never run on whatever node was
    // selected before.
    TWOM_Elementar* node = COM_SelectObject(lines.join(u"\r\n"_s));
    if (methodID.isEmpty())
        return node;
    qint64 number = 0;
    // The range is tested before the narrowing cast: 2147483648 is refused instead of turning into
    // another command's number. The selection has already been made by then and stays.
    if (!Ext_TryStrToInt64(methodID, number) || number < INT32_MIN || number > INT32_MAX) {
        AutomationState().AutomationErrorValue = ErrorUnreachable;
        throw EBorlexError::CreateResFmt(TextRequestValueRefused, {u"MethodID"_s});
    }
    // The command runs as an automation client's would: the main window checks that it is offered.
    IBorlexAutomationShell::Current().ExecuteMethodParams(static_cast<int32_t>(number), methodParams);
    return node;
}
