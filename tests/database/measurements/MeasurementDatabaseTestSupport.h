#pragma once

#include "../ProjectDatabaseTestSupport.h"
#include "MeasurementTestSupport.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;
class TWClass_Record;
class TWClass_Table;

// Measurement descriptions and databases for the tests of the measurement tables.
namespace MeasurementDatabaseTestSupport {

// Option bits of data types.
inline constexpr uint32_t OptLDM = 1u << 2;
inline constexpr uint32_t OptExtended = 1u << 11;
inline constexpr uint32_t OptBorlexGUID = 1u << 17;
inline constexpr uint32_t OptTimeStamp = 1u << 18;

// A description with the investigation type "GWM" (location registration), without data types.
std::unique_ptr<TWClass_MeasurementDescription> NewDescription();
// A root data type of the description, listed by "GWM", with one group "G1" of the parameters
// ("NAME" numbers, "NAME:C" texts, "NAME:D" dates, "NAME:M" memos), ids from 1.
TWClass_MeasurementDataType* AddDataType(TWClass_MeasurementDescription& description,
                                         const QString& descriptor, uint32_t options,
                                         const QStringList& parameters);
// A sub data type of the master in the group "Details", listed by the same investigation type.
TWClass_MeasurementDataType* AddSubDataType(TWClass_MeasurementDataType& master, const QString& descriptor,
                                            const QStringList& parameters);

// The system tables of a new database and its (empty) description.
void PrepareDatabase(TPJO_Database& database);
// The database's data type of the descriptor; none.
TWClass_MeasurementDataType* DatabaseDataType(TPJO_Database& database, const QString& descriptor);
// A root data type (as AddDataType makes it) added to the database: the database's own data type;
// none when the database refused it.
TWClass_MeasurementDataType* AddDatabaseDataType(TPJO_Database& database, const QString& descriptor,
                                                 uint32_t options, const QStringList& parameters);
// An empty table with the data type's complete record layout.
std::unique_ptr<TWClass_Table> NewSampleTable(const TWClass_MeasurementDataType& dataType);
// A sample: INVID, SMPNAME, SMPDATE ("dd.mm.yyyy" or a time stamp) and parameter values by name.
TWClass_Record* AddSample(TWClass_Table& table, const QString& invid, const QString& name,
                          const QString& date, const QList<std::pair<QString, QString>>& values);
// "INVID|SMPID|SMPNAME|value of each parameter" per record.
QStringList SampleTexts(const TWClass_Table& table, const QStringList& parameters);
// The rows of the query as texts joined by "|".
QStringList QueryRows(TPJO_Database& database, const QString& sql, int columns);
// The statements of the collected trace lines that start with one of the words, their quotes
// removed, upper case, blanks and line breaks collapsed.
QStringList TraceStatements(const QStringList& firstWords);

} // namespace MeasurementDatabaseTestSupport

// Every backend, MariaDB included, for the tests of the value tables.
#define BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Backends, Suite,                                                                                     \
        ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),            \
        [](const ::testing::TestParamInfo<TTestBackend>& info) {                                             \
            return std::string(TestBackendName(info.param));                                                 \
        })
