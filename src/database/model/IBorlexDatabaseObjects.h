#pragma once

#include <QString>

class TW_Borlex;
class TWClass_Database;
class TWClass_BorlexObjectPathItem;

// How a registered database reads a location object as a snapshot and writes one back: the
// location objects and their measurements stand above the database layer and install the
// service at start-up. The quiet default knows no object, so a path to one ends with an invalid
// object identifier.
class IBorlexDatabaseObjects
{
public:
    IBorlexDatabaseObjects() = default;
    virtual ~IBorlexDatabaseObjects() = default;
    IBorlexDatabaseObjects(const IBorlexDatabaseObjects&) = delete;
    IBorlexDatabaseObjects& operator=(const IBorlexDatabaseObjects&) = delete;

    // The snapshot of the object the step names (its identifier an INVID), left in the step; none
    // with the step marked when there is no such object.
    virtual TW_Borlex* ReadDatabaseObject(TWClass_Database& database, TWClass_BorlexObjectPathItem& pathItem);
    // Stores the snapshot of the class-XML text as a new object of the project (empty: the next
    // unique number); the step then names the new object's INVID.
    virtual void InsertDatabaseObject(TWClass_Database& database, TWClass_BorlexObjectPathItem& pathItem,
                                      const QString& projectID, const QString& objectData);

    static IBorlexDatabaseObjects& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexDatabaseObjects* Install(IBorlexDatabaseObjects* hook);
};
