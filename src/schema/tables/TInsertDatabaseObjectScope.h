#pragma once

// While a database object is loaded from its class-XML text, records declare their class-data
// child as well; at all other times they do not. The flag is process-wide and false outside the
// load.
bool InsertDatabaseObjectRunning();

// Raises the flag for its lifetime and restores the previous state after, also after a failure.
class TInsertDatabaseObjectScope
{
public:
    TInsertDatabaseObjectScope();
    ~TInsertDatabaseObjectScope();
    TInsertDatabaseObjectScope(const TInsertDatabaseObjectScope&) = delete;
    TInsertDatabaseObjectScope& operator=(const TInsertDatabaseObjectScope&) = delete;

private:
    bool FPrevious;
};
