#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <memory>

class TWDOBASDatabase;

// An SQLite database file the program has open (in WAL mode) with a table T, for tests of work on
// files beside it. SQLite's locks belong to the process: a file handle of the process closed on
// the database or its side files drops them, and another program reading the database then folds
// the write-ahead log into the file and deletes it, so that the program's later rows are lost.
class TOpenSQLiteFile
{
public:
    // Makes the (empty) file and opens it.
    explicit TOpenSQLiteFile(const QString& fileName);
    ~TOpenSQLiteFile();
    TOpenSQLiteFile(const TOpenSQLiteFile&) = delete;
    TOpenSQLiteFile& operator=(const TOpenSQLiteFile&) = delete;

    const QString& FileName() const { return FFileName; }
    TWDOBASDatabase& Database() { return *FDatabase; }
    // The program writes a row into T.
    void AddRow();
    // sqlite3, run as another program, sees every row, the log stays, and the program's next row
    // reaches sqlite3 too.
    ::testing::AssertionResult KeepsItsLocks();

private:
    QString ClientCount() const;

    QString FFileName;
    std::unique_ptr<TWDOBASDatabase> FDatabase;
    int FRows = 0;
};
