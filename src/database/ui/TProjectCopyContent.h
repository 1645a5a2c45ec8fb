#pragma once

#include "database/TCopyObjectOption.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TWClass_Database;

// What the copy commands hand on for the content of one project (its objects with measurement
// values, documents and layer versions), after the project itself exists in the destination.
struct TProjectCopyContentRequest
{
    TWClass_Database* Source = nullptr;
    QString SourceProjectID;
    TWClass_Database* Destination = nullptr;
    QString DestinationProjectID;
    TCopyObjectOptions Options = 0;
    QStringList RemoveLayerVersions;
    QStringList SourceObjectTypes;
    // The first project of a copy of all projects (the data types are extended once).
    bool FirstProject = true;
};

// Copies the content of a project. The object transfer installs it; until then the copy commands
// copy the project entries and the database-level definitions only (the quiet default does
// nothing). Returns the one it replaces; an empty one restores the default.
using TProjectCopyContentHook = std::function<void(const TProjectCopyContentRequest& request)>;
TProjectCopyContentHook SetProjectCopyContentHook(TProjectCopyContentHook hook);
void ProjectCopyContent(const TProjectCopyContentRequest& request);
