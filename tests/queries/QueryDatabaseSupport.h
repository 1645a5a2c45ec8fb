#pragma once

#include "DatabaseTestServers.h"

#include "database/schema/TPJO_Database.h"
#include "querymodel/TW_WQTypes.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class IBorlexDatabaseMeasurementDescription;
class TWClass_MeasurementDescription;
class TWClass_Table;
class TWClass_WQQuery;
class TWClass_WQSingleQuery;

// The object-query tests run the same cases on a SQLite file, PostgreSQL and MariaDB.
#define BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(Suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Backends, Suite,                                                                                     \
        ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),            \
        [](const ::testing::TestParamInfo<TTestBackend>& info) {                                             \
            return std::string(TestBackendName(info.param));                                                 \
        })

// A project database of the backend for one test: the table set emptied, the system tables, the
// default object type BOREHOLE (from the default system library) with its tables, and the
// measurement description of the measurement data model. Projects are rows of the registers
// only; PRJ002 is hidden from the user.
class QueryDatabaseTest : public ::testing::TestWithParam<TTestBackend>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // False, with the reason, when the backend cannot be reached.
    bool Open(QString& whyNot);
    TPJO_Database& Database() { return *FDatabase; }
    TWClass_MeasurementDescription& Measurements();
    // "BORLEX" + "_LOC_" + the table.
    static QString LocTable(const QString& table);

    // A borehole: its registry row and its master data (long name, final depth; an empty depth
    // leaves the master-data row out).
    void AddBorehole(const QString& projectID, int locationID, const QString& longName,
                     const QString& shortName, const QString& finalDepth);
    // A sample of the borehole in the sample register.
    void AddSample(const QString& projectID, int locationID, int number, const QString& name, double from,
                   double to);
    // The three boreholes of PRJ001 (B1 5 m, B2 12 m, B3 20 m; the sample S1 of B2 and S2, S3 of
    // B3) and one borehole of the hidden project PRJ002 (H1 30 m, sample S9).
    void AddStandardBoreholes();
    // The number of rows of the table.
    int RowCount(const QString& table);

    QTemporaryDir FDir;
    std::unique_ptr<TPJO_Database> FDatabase;

private:
    IBorlexDatabaseMeasurementDescription* FPreviousDescription = nullptr;
};

// Opens the database or ends the test: FAIL when servers are required, else SKIP.
#define BORLEX_OPEN_QUERY_DATABASE()                                                                         \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!Open(borlexWhyNot))                                                                             \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

// A query of the result type with one single query of the kind, ready to fill.
std::unique_ptr<TWClass_WQQuery> MakeRunQuery(TWQ_QueryResultType resultType, TWQ_SingleQueryType type,
                                              TWClass_WQSingleQuery*& single);
// "ident|name" of every result object in result order.
QStringList ResultLines(const TWClass_WQQuery& query);
// The lines of an exception, oldest first.
QStringList ErrorLinesOf(const std::exception& e);
