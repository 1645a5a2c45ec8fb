#include "BorlexTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TextTestPrinters.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "measurementdata/import/TW_GMesImport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MeasurementImportLoginTest {

// The registered database "Remote" on the server, its connection without a password: a job text
// gives the login.
class JobLogin : public RegisteredDatabaseTest
{
protected:
    void TearDown() override
    {
        AutomationState().AutomationErrorValue = 0;
        RegisteredDatabaseTest::TearDown();
    }

    QStringList Initialize(const QString& user, const QString& password, TWClass_Database*& database)
    {
        auto job = TW_Borlex::CreateRoot<TWClass_GMesImport>();
        QStringList errors;
        job->InitializeFromParams(database,
                                  u"[Params]\nDatabase=Remote\nUsername="_s + user + u"\nPassword="_s +
                                      password + u"\nDatType=GWS\nImpType=CSV\nImpDatFile=/nowhere.csv\n"_s,
                                  errors);
        return errors;
    }
};

TEST_P(JobLogin, AFailedLoginIsReportedWithoutThePasswordAndCodeSix)
{
    BORLEX_CLEAN_BACKEND(setup);
    TTestServerSettings server;
    ASSERT_TRUE(TestServerSettings(GetParam(), server));
    Start(IniOf(u"Remote"_s, TestConnectionString(GetParam(), FDir.path(), false)));
    AutomationState().AutomationErrorValue = 0;
    TWClass_Database* database = nullptr;
    const QString wrong = u"Wr0ng-Secret-4711"_s;
    const QStringList errors = Initialize(server.User, wrong, database);
    EXPECT_EQ(database, nullptr);
    ASSERT_FALSE(errors.isEmpty());
    for (const QString& line : errors)
        EXPECT_FALSE(line.contains(wrong)) << line.toStdString();
    EXPECT_EQ(AutomationState().AutomationErrorValue, 6);

    // With the right password the login opens the database, and the job goes on to the data type.
    AutomationState().AutomationErrorValue = 0;
    const QStringList next = Initialize(server.User, server.Password, database);
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(database->WDODatabase()->IsOpen());
    EXPECT_EQ(next, QStringList{LocalizedStringFmt(6852, {u"GWS"_s})});
    EXPECT_EQ(AutomationState().AutomationErrorValue, 0);
}

TEST_P(JobLogin, AnUnknownDatabaseIsReportedByName)
{
    Start(IniOf(u"Other"_s, TestConnectionString(GetParam(), FDir.path(), false)));
    TWClass_Database* database = nullptr;
    EXPECT_EQ(Initialize(u"someone"_s, u"pw"_s, database),
              QStringList{LocalizedStringFmt(2465, {u"Remote"_s})});
    EXPECT_EQ(AutomationState().AutomationErrorValue, 6);
}

INSTANTIATE_TEST_SUITE_P(Servers, JobLogin,
                         ::testing::Values(TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace MeasurementImportLoginTest
