#pragma once

#include "queries/objectqueries/sql/TW_WQFrameQuery.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TBorlexCustomIniFile;

// A portal request given as a "[Params]" text: the database to open, the objects and frame-query
// parameters the object frames are connected with, the quick-view settings and the scale. The
// password is kept in memory only.
class TGO_PortalData
{
public:
    QString DataBase;
    QString UserName;
    QString Password;
    QString VersionName;
    QString DocumentName;
    int32_t Scale = 0;
    QList<TGO_PortalQuery> PortalQueries;
    QStringList ObjectIDs;
    QStringList QLConfigs;
    // Set by the graphic document for the requests of a portal client; never read from the text.
    bool ClientCall = false;

    // Reads the INI text (see InitFromParams).
    void InitFromRequestString(const QString& request);
    // "Database" Name/Username/Password, the values of the "ObjectID..." keys of "Objects", the
    // "Query..." values of "QueryParams" (split at "~" when there is one, else at "+": the query's
    // name, then its parameters), the "QLConfig..." values of "QLConfigs", "Params" VersionName and
    // Scale, "DOCUMENT" Name. Key prefixes ignore case.
    void InitFromParams(const TBorlexCustomIniFile& params);
    // The first object id is "SelectedWOMObject" (any case): the object selected in the object
    // manager is meant.
    bool ObjectIsSelectedWOMObject(const QString& request);
    // Database and login, the queries replaced, object ids and quick-view settings appended,
    // version and scale.
    void AssignPortalData(const TGO_PortalData& source);
};
