#pragma once

class TWClass_Database;
class TWClass_WQQuery;

// The query method that refreshes the object names a group keeps: each member's name is read
// again from the object registry (an object's long name, a measuring point's short name, " : ",
// name and depth range) and replaces the stored one when it differs. Runs under a cancellable
// progress; a cancel keeps the names refreshed so far.
class TWClass_QueryMethod_RefeshGroupObjectNames
{
public:
    // True when some name changed. Only groups with members are refreshed; anything else is left
    // as it is (false). A member whose object is no longer registered keeps its name.
    bool Execute(TWClass_Database& database, TWClass_WQQuery& query);
};
