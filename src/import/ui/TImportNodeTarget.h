#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TWClass_Database;
class TWClass_WQQuery;
class TWOM_Elementar;

// What the general-data, data-sequence and SEP imports need of the node they start on (read by
// the shell, which knows the nodes).
struct TImportNodeTarget
{
    TWClass_Database* Database = nullptr;
    // Empty on a database node of a database with unique location ids.
    QString ProjectID;
    // The node is the objects node of a project.
    bool ObjectsNode = false;
    // Set on an object query or group node: its query, run when it was not (none when it still is
    // not run or the user cancelled).
    std::function<TWClass_WQQuery*()> ExecutedQuery;
    // Stores the group of new objects below the node.
    std::function<void(const TWClass_WQQuery& group)> AddGroup;
    // Objects of the type were stored: the project's nodes show them.
    std::function<void(const QString& objectType)> ObjectsStored;
};

using TImportNodeReader = std::function<TImportNodeTarget(TWOM_Elementar* node)>;
// The shell's reader; returns the one it replaces.
TImportNodeReader SetImportNodeReader(TImportNodeReader reader);
TImportNodeTarget ReadImportNodeTarget(TWOM_Elementar* node);

class TWClass_ObjectTypeDefinitions;

// "caption [FIELD]" of every field of the object type's general-data tables, sorted without
// duplicates (every type of the definitions when the type is empty; only text fields with
// textOnly).
QStringList ImportGeneralDataFieldLines(const TWClass_ObjectTypeDefinitions& definitions,
                                        const QString& objectType, bool textOnly = false);
// The text inside the last pair of brackets; the whole text when it has none.
QString ImportTextInLastBrackets(const QString& text);
