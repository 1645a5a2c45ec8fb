#pragma once

#include <QString>

#include <cstdint>

class TWClass_Database;
class TWQ_CommandNode;

// The steps of the commands of the databases tree that act on objects: deleting every object of
// a query or group, duplicating an object and the object's display units. The windows ask and
// show; these steps work on the database and tell the node.
class TWQ_ObjectCommands
{
public:
    // ---- Delete all objects of a query or group
    // Each object the node shows that may be deleted (its registry entry and its object type
    // allow it) is deleted with its removal from the groups, in its own unit of work; the others
    // are kept and counted. A cancel stops after the current object. A failure stops the walk: the
    // objects deleted before stay deleted, the rest stay whole, and the error (10401) names the
    // object it stopped at. The number of objects kept.
    static int32_t DeleteAllObjects(TWQ_CommandNode& queryNode);
    // Whether the object may be deleted: its registry entry allows it and its type does not
    // forbid deleting records. False for an object that is not registered.
    static bool CanDeleteObject(TWClass_Database& database, const QString& projectID, int32_t objectID);

    // ---- Duplicate an object
    struct TDuplicateOptions
    {
        bool Measurements = false;
        bool Documents = false;
    };
    // What the object has that a copy may take along; a failure to find out counts as "no".
    static TDuplicateOptions ObjectContent(TWClass_Database& database, const QString& projectID,
                                           int32_t objectID);
    // A copy of the object in its own project, named "Copy of" + its long name, with the next free
    // object id; its documents and measurement values go along when asked and there are any. The
    // copy is one unit of work: a failure (2012 for a full project among them) leaves no part of
    // it. The new object id.
    static int32_t DuplicateObject(TWClass_Database& database, const QString& projectID, int32_t objectID,
                                   const TDuplicateOptions& copy);

    // ---- Display units of an object
    // The object shows its values in US customary units (imperial) or SI units: its registry row
    // and the registry cache take the choice.
    static void SetObjectShowUnit(TWClass_Database& database, const QString& projectID, int32_t objectID,
                                  bool imperial);
};
