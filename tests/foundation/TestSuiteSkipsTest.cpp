// A test that needs a program or service scripts/setup installs fails when it is missing; it never
// skips. The only skips of the suite are the ones below, each tied to a fact of the machine the
// run cannot change, and each names it. The test reads every source of tests/ and fails on a skip
// that is not in the list, and on an entry of the list no source uses any more.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace TestSuiteSkipsTestDetail {

struct TAllowedSkip
{
    // The source below tests/ and the words of the reason it gives (or, where the reason is made
    // at run time, of the statement that gives it).
    QString File;
    QString Reason;
    // The fact of the machine the skip stands for.
    QString Fact;
    int Count;
};

const std::vector<TAllowedSkip>& AllowedSkips()
{
    static const std::vector<TAllowedSkip> skips = {
        {u"support/BorlexTestSupport.h"_s, u"root may write read-only files and folders"_s,
         u"the tests run as root, outside scripts/test (which fails instead)"_s, 1},
        {u"support/DatabaseTestServers.h"_s, u" not reachable (start scripts/dbservers): "_s,
         u"no database server was started and none is required (BORLEX_REQUIRE_SERVERS unset)"_s, 1},
        {u"database/ui/DatabaseDialogsTest.cpp"_s, u" not configured (start scripts/dbservers)"_s,
         u"no database server was started and none is required (BORLEX_REQUIRE_SERVERS unset)"_s, 1},
        {u"database/ConnectionOpenTest.cpp"_s, u" settings missing"_s,
         u"no database server was started and none is required (BORLEX_REQUIRE_SERVERS unset)"_s, 2},
        {u"database/measurements/DataTypeManagerTest.cpp"_s, u"the server ends the session here"_s,
         u"the backend of the case is not PostgreSQL, the one server a test can end a session of"_s, 1},
        {u"database/measurements/MeasurementOpeningTest.cpp"_s, u"the server ends the session here"_s,
         u"the backend of the case is not PostgreSQL, the one server a test can end a session of"_s, 1},
        {u"objects/ObjectLifeCycleTest.cpp"_s, u"the server ends the session here"_s,
         u"the backend of the case is not PostgreSQL, the one server a test can end a session of"_s, 2},
        {u"gis/GisMapWindowTest.cpp"_s, u"the commit is refused through SQLite's commit hook"_s,
         u"the backend of the case is not SQLite, the one database whose commit a test can refuse for "
         u"every table"_s,
         1},
        {u"queries/layerqueries/LayerQueryExecutionTest.cpp"_s, u"a database file has no server session to end"_s,
         u"the backend of the case is SQLite, which has no server"_s, 1},
        {u"database/UserRightsTest.cpp"_s, u"the process user has no login name"_s,
         u"the account running the tests has no login name"_s, 2},
        {u"foundation/files/UserFoldersTest.cpp"_s, u"the user running the tests has no home folder"_s,
         u"the password database names no existing home folder for the account"_s, 1},
        {u"e2e/FullDiskTest.cpp"_s, u"<< whyNot.toStdString()"_s,
         u"no small file system is mounted for the full disk and the run is not the test script's "
         u"(which mounts one, and fails without it)"_s,
         1},
    };
    return skips;
}

struct TFoundSkip
{
    QString File;
    int Line;
    QString Reason;
    QString Statement;
};

// The skip macro, spelt in two parts so that this file is not one of its users.
const QString SkipMacro = u"GTEST_"_s + u"SKIP"_s;

// Every skip of the sources below the folder: its file, line and the text of the string literals
// of its statement (up to the ";" or the end of a macro).
std::vector<TFoundSkip> FoundSkips(const QString& testsFolder)
{
    static const QRegularExpression literal(uR"re("((?:[^"\\]|\\.)*)")re"_s);
    std::vector<TFoundSkip> found;
    QDirIterator it(testsFolder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(testsFolder).relativeFilePath(path);
        if (relative.startsWith(u"fixtures/"_s))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (qsizetype at = text.indexOf(SkipMacro); at >= 0; at = text.indexOf(SkipMacro, at + 1)) {
            // The statement ends at the first ";" outside a string literal.
            qsizetype end = at;
            bool quoted = false;
            for (; end < text.size() && (quoted || text[end] != u';'); ++end) {
                if (text[end] == u'\\' && quoted)
                    ++end;
                else if (text[end] == u'"')
                    quoted = !quoted;
            }
            QString reason;
            for (const QRegularExpressionMatch& m : literal.globalMatch(text.mid(at, end - at)))
                reason += m.captured(1);
            found.push_back({relative, int(text.left(at).count(u'\n')) + 1, reason, text.mid(at, end - at)});
        }
    }
    return found;
}

} // namespace TestSuiteSkipsTestDetail

using namespace TestSuiteSkipsTestDetail;

TEST(TestSuiteSkips, EverySkipNamesAFactOfTheMachine)
{
    const QString tests = QDir::cleanPath(QStringLiteral(BORLEX_FIXTURES_DIR "/.."));
    const std::vector<TFoundSkip> found = FoundSkips(tests);
    // The scan finds the skips it knows of: the suite's own sources were read.
    ASSERT_FALSE(found.empty()) << "no source below " << tests.toStdString();
    std::vector<int> uses(AllowedSkips().size(), 0);
    for (const TFoundSkip& skip : found) {
        bool allowed = false;
        for (size_t i = 0; i < AllowedSkips().size(); ++i) {
            const TAllowedSkip& entry = AllowedSkips()[i];
            if (skip.File == entry.File &&
                (skip.Reason.contains(entry.Reason) || skip.Statement.contains(entry.Reason))) {
                ++uses[i];
                allowed = true;
                break;
            }
        }
        EXPECT_TRUE(allowed) << skip.File.toStdString() << ":" << skip.Line << " skips (\""
                             << skip.Reason.toStdString()
                             << "\") without a fact of the machine: a program or service the setup "
                                "installs fails the test when it is missing";
    }
    for (size_t i = 0; i < AllowedSkips().size(); ++i) {
        const TAllowedSkip& entry = AllowedSkips()[i];
        EXPECT_EQ(uses[i], entry.Count) << entry.File.toStdString() << " \"" << entry.Reason.toStdString()
                                        << "\" (" << entry.Fact.toStdString() << ")";
    }
}
