/*
 * Tests two pieces of global state: the flag held up by TInsertDatabaseObjectScope, and the
 * database trace that collects error messages as lines. The trace goes from start through
 * recording to stop, which can save the lines, and it can be suspended in between.
 */
#include "BorlexTestSupport.h"

#include "foundation/text/Ext_TextFiles.h"
#include "schema/tables/TInsertDatabaseObjectScope.h"
#include "sql/TW_DatabaseTrace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace DatabaseFlagsTest {

TEST(InsertDatabaseObject, TheScopeRaisesTheFlagAndRestoresIt)
{
    EXPECT_FALSE(InsertDatabaseObjectRunning());
    {
        TInsertDatabaseObjectScope outer;
        EXPECT_TRUE(InsertDatabaseObjectRunning());
        {
            // The end of the inner scope must bring back the earlier state, not simply clear the
            // flag, because the outer scope is still running.
            TInsertDatabaseObjectScope inner;
            EXPECT_TRUE(InsertDatabaseObjectRunning());
        }
        EXPECT_TRUE(InsertDatabaseObjectRunning());
    }
    EXPECT_FALSE(InsertDatabaseObjectRunning());
    try {
        TInsertDatabaseObjectScope failing;
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(InsertDatabaseObjectRunning());
}

class DatabaseTrace : public ::testing::Test
{
protected:
    // Trace and suspension outlive a test, so both are reset here even when an assertion ended the
    // test early.
    void TearDown() override
    {
        SetDatabaseTraceSuspended(false);
        DatabaseTraceStop();
    }
};

TEST_F(DatabaseTrace, ErrorsAreRecordedOnlyWhileTheTraceIsActive)
{
    const EBorlexError error = EBorlexError::CreateList({u"driver message"_s, u"statement failed"_s});
    DatabaseTraceError(error);
    EXPECT_EQ(DatabaseTraceLines(), nullptr);

    DatabaseTraceStart();
    DatabaseTraceError(error);
    DatabaseTraceError(std::runtime_error("plain failure"));
    ASSERT_NE(DatabaseTraceLines(), nullptr);
    // The messages of one error are written last to first, and an empty line closes each error: 3
    // lines plus 2 make the 5 expected below.
    EXPECT_EQ(*DatabaseTraceLines(), (QStringList{u"statement failed"_s, u"driver message"_s, QString(),
                                                  u"plain failure"_s, QString()}));

    SetDatabaseTraceSuspended(true);
    EXPECT_FALSE(DatabaseTraceActive());
    DatabaseTraceError(error);
    EXPECT_EQ(DatabaseTraceLines()->size(), 5);

    SetDatabaseTraceSuspended(false);
    DatabaseTraceStart();
    // A new start drops the lines of the previous trace.
    EXPECT_TRUE(DatabaseTraceLines()->isEmpty());
}

TEST_F(DatabaseTrace, StopSavesTheLinesAndEndsTheTrace)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"trace.txt"_s);
    DatabaseTraceStart();
    DatabaseTraceError(EBorlexError::CreateStr(u"Ä failure"_s));
    DatabaseTraceStop(fileName);
    EXPECT_FALSE(DatabaseTraceActive());
    EXPECT_EQ(DatabaseTraceLines(), nullptr);
    // The message and its closing empty line each end in CR LF; the umlaut checks the UTF-8
    // encoding.
    EXPECT_EQ(Ext_LoadUTF8TextFile(fileName), u"Ä failure\r\n\r\n"_s);
}

} // namespace DatabaseFlagsTest
