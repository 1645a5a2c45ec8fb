#pragma once

#include <QString>

#include <memory>
#include <set>
#include <vector>

class TWClass_Database;
class TWClass_Record;
class TWClass_Table;

// The folder aliases of a database as their editor works on them: the rows of "ADC_ADCALIAS" in a
// table, each posted row stored at once by its key (a new one under the next free ALIAS_ID), each
// deleted row removed, and the database's alias list read again after every change.
class TAliasNamesController
{
public:
    explicit TAliasNamesController(TWClass_Database& database);
    ~TAliasNamesController();

    // The rows read, the name and folder fields captioned; the table the grid shows.
    TWClass_Table& Table() const { return *FTable; }
    // A row the grid added: it is inserted when it is first posted.
    void RowInserted(const TWClass_Record& record);
    void PostRow(TWClass_Record& record);
    // The rows deleted in the grid, in one transaction.
    void DeleteRows(const std::vector<TWClass_Record*>& records);

private:
    int32_t NextFreeID() const;

    TWClass_Database& FDatabase;
    QString FTableName;
    std::unique_ptr<TWClass_Table> FTable;
    std::set<const TWClass_Record*> FNewRows;
};
