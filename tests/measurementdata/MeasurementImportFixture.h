#pragma once

// The databases of the measurement import tests: the borehole type of the location-object tests
// (object 7 with two samples and a filter), the data type GWS measured at filters and the data
// type LAB measured at samples, on SQLite, PostgreSQL and MariaDB.

#include "../objects/ObjectDatabaseFixture.h"
#include "TestDictionaries.h"
#include "TextTestPrinters.h"

#include "database/model/TW_Database.h"
#include "measurementdata/import/TW_GMesImport.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;

namespace MeasurementImportTest {

using namespace Qt::StringLiterals;

inline const QString Well = u"PRJ0010007FIL001"_s;
inline const QString Location = u"PRJ0010007BOH000"_s;

// GWS (filters): WL numbers with two decimals, TEMP numbers without, REMARK text of 10, with name,
// date and time. LAB (samples): PH with one decimal. The options are added to GWS's.
std::unique_ptr<TWClass_MeasurementDescription> ImportDescription(uint32_t gwsOptions = 0);

// A source table as a reader hands it over: text columns named as given, one record per row.
std::unique_ptr<TWClass_Table> SourceTable(const QStringList& columns, const QList<QStringList>& rows);

class MeasurementImport : public ObjectDatabaseTest::ObjectDatabase
{
protected:
    // A registered database over the backend, with the object type prepared, object 7 stored
    // (unless withObject is false) and the data types added. The table-set prefix names a second
    // database on the same backend.
    std::unique_ptr<TWClass_Database> Open(QString& whyNot, uint32_t gwsOptions = 0, bool withObject = true,
                                           const QString& tablePrefix = QString());
    // A job into GWS whose measuring points come from the column "Point" ("W1" is the filter of
    // object 7), with the links field=column or field=factor*column.
    std::unique_ptr<TWClass_GMesImport> NewJob(const QStringList& parameterLinks);
    // Stored GWS records of the filter: "SMPNAME|SMPDATE|SMPTIME|WL|TEMP|REMARK", sorted.
    QStringList StoredRecords(TWClass_Database& database, const QString& invid = Well,
                              const QString& descriptor = u"GWS"_s);
    // Stores the records given as "name|date|time|WL" directly, as another writer would.
    void StoreRecords(TWClass_Database& database, const QStringList& records, const QString& invid = Well);
    // The states of the import records, "record state/import state" each: R read, U update, N new.
    static QStringList States(const TWClass_GMesImport& job);
    // The value of the import record's field (by name).
    static QString ValueOf(const TWClass_GMesImport& job, int32_t record, const QString& field);
    // The lines of the SQL trace that search the register of the measurement records by INVID.
    static QStringList RegisterReads();

    TTestDictionaries Dictionaries;
};

#define OPEN_IMPORT_DATABASE(var, ...)                                                                       \
    std::unique_ptr<TWClass_Database> var;                                                                   \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        var = Open(borlexWhyNot, ##__VA_ARGS__);                                                             \
        if (!var)                                                                                            \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

#define INSTANTIATE_IMPORT_TESTS(Suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Backends, Suite,                                                                                     \
        ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),            \
        [](const ::testing::TestParamInfo<TTestBackend>& info) {                                             \
            return std::string(TestBackendName(info.param));                                                 \
        })

} // namespace MeasurementImportTest
