#pragma once

// The placeholder records of TWDODatabase, private to its sources: the command sets fill them,
// the constructor and destructor (in another source) own the kept ones.
#include "sql/connection/TWDODatabase.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// One ":P" + field index placeholder of a statement.
struct TWDODatabase::TParameter
{
    int32_t FieldIndex = 0;
    QString Name;
};

struct TWDODatabase::TKnownParameters
{
    QString SQL;
    QList<TParameter> Parameters;
    // The index of each parameter in a statement of the text prepared on SQLite's own connection
    // (the same in every statement prepared from the text); empty until one ran there.
    std::vector<int> SQLiteIndexes;
};
