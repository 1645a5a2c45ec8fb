// The unattended measurement import as the automation starts it: the job text handed to the main
// window (its message 45), the import run without a window, its report written where the job
// says; the records counted with sqlite3.
#include "BorlexTestSupport.h"
#include "MeasurementWalk.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"
#include "automationserver/bridge/Borlex_COM_Bridge.h"

#include "commands/TW_BorlexMessages.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexTreeView.h"
#include "import/commands/TMesAutoImport.h"
#include "shell/objectmanager/TWOMDB_Object.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace MeasurementWalk;

namespace MesAutoImportTest {

// Written into each job text and searched for in the reports, so it has to be text that a report
// would not contain by chance.
const QString Password = u"Job-Secret-4711"_s;

// Each test calls Start() first: FInvid is empty until then, and both the job text and the record
// count are built from it. The tests then write a CSV into FDir, run a job on it and compare the
// report with what the database holds.
class MesAutoImport : public ::testing::Test
{
protected:
    // The program on its own database with the borehole "B 1", whose boreholes hold the water
    // analysis; its measuring point.
    bool Start()
    {
        FSite = StartOnEmbeddedDatabase(FDriver);
        // A fatal assertion inside a helper only leaves that helper, so the failure has to be
        // asked for here before the site is used.
        if (::testing::Test::HasFatalFailure() || !SaveNamedBorehole(FDriver, FSite))
            return false;
        TPJO_Database* physical = DatabaseOf(FDriver, FSite.DatabasePath());
        if (!physical || !AddWaterAnalysis(*physical))
            return false;
        const QStringList borehole = BoreholePath(FDriver, FSite, Name);
        auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(FDriver.Node(borehole)));
        if (!node)
            return false;
        // The measuring point's key is put together from the project's id, the object's number
        // padded to four digits and a fixed ending: LOC_ID 12 gives "0012BOH000" after the project
        // id. Job and query both use it, so a wrong key would show as a count of 0.
        FInvid = node->PRJ_ID() + QString::number(node->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
        return true;
    }

    QString WriteFile(const QString& name, const QByteArray& content)
    {
        // The file is closed when the QFile goes out of scope at the return, so the content is
        // complete on disk before a job reads it. A second call with the same name replaces the
        // content.
        const QString path = FDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The job on the site's database, or on the database named.
    QString JobText(const QString& dataType, const QString& csv, const QString& report,
                    const QString& database = QString()) const
    {
        QString text = u"[Params]\r\nDatabase="_s + (database.isEmpty() ? FSite.DatabaseName : database) +
                       u"\r\nUsername=borlex\r\nPassword="_s + Password + u"\r\nDatType="_s + dataType +
                       u"\r\nImpType=CSV\r\nImpDatFile="_s + csv + u"\r\n"_s;
        // With an empty report path the key is left out altogether instead of being written
        // without a value.
        if (!report.isEmpty())
            text += u"ImpRepFile="_s + report + u"\r\n"_s;
        // The links tie the job to the CSV: "Point" is the heading of the column naming the
        // measuring point, the key FInvid stands for the value "B 1" in that column, and the
        // parameters are paired with the headings Name, Date and pH. A test's CSV needs these same
        // headings.
        text += u"[DataSource]\r\nMesPointLink=Point\r\n[MesPointLink]\r\n"_s + FInvid +
                u"=B 1\r\n[ParameterLink]\r\nSMPNAME=Name\r\nSMPDATE=Date\r\nPH=pH\r\n"_s;
        return text;
    }

    int StoredRecords() const
    {
        // sqlite3 runs as a process of its own and therefore counts committed rows only. If it
        // fails, the output may convert to 0, which a test expecting no records would accept; the
        // check on the run makes that case fail.
        const TOutsideToolRun run = RunOutsideTool(
            u"sqlite3"_s, {FSite.DatabaseFile,
                           u"SELECT COUNT(*) FROM BORLEX_MES_MESREG WHERE INVID = '"_s + FInvid + u"'"_s});
        EXPECT_TRUE(OutsideToolSucceeded(run));
        return run.Output.trimmed().toInt();
    }

    QByteArray Report(const QString& file) const
    {
        // A missing file and an empty one both give an empty array, so tests check for content
        // before they look at the text.
        QFile report(file);
        return report.open(QIODevice::ReadOnly) ? report.readAll() : QByteArray();
    }

    TBorlexWindowDriver FDriver;
    TWalkSite FSite;
    QString FInvid;
    // Holds the CSV files and the reports, apart from the database, so a listing of it shows what
    // a job left behind.
    QTemporaryDir FDir;
};

TEST_F(MesAutoImport, AJobImportsItsRowsAndWritesItsReportIntoANewFolder)
{
    ASSERT_TRUE(Start());
    const QString csv = WriteFile(u"wan.csv"_s, "Point;Name;Date;pH\r\nB 1;A1;20.05.2024;7.1\r\n"
                                                "B 1;A2;21.05.2024;7.2\r\nB 1;A3;22.05.2024;7.3\r\n");
    // Neither "reports" nor "new" exists yet; the job has to make both levels.
    const QString report = FDir.filePath(u"reports/new/import.txt"_s);
    RunMesAutoImportRequest(JobText(u"WAN"_s, csv, report));
    FDriver.Settle();
    EXPECT_EQ(StoredRecords(), 3);
    const QByteArray text = Report(report);
    ASSERT_FALSE(text.isEmpty()) << "the report folder was made and the report written";
    EXPECT_TRUE(text.startsWith((LocalizedString(2367) + u": "_s).toUtf8()));
    EXPECT_TRUE(text.contains((u"\r\n"_s + LocalizedString(2941) + u": "_s).toUtf8()));
    EXPECT_FALSE(text.contains(Password.toUtf8()));
    EXPECT_FALSE(text.contains(QByteArray("\n\n"))) << "every line ends with CR LF";
    // Each CR LF contains one LF, so equal counts mean that no LF stands alone: "a\r\n\n" would
    // give 2 against 1.
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
    FDriver.ExpectAllWindowsSeen();
}

// The automation's request 12 hands the job text to the main window, which runs the import before
// the request returns.
TEST_F(MesAutoImport, TheAutomationsRequestRunsTheJobBeforeItReturns)
{
    ASSERT_TRUE(Start());
    const QString csv = WriteFile(u"wan.csv"_s, "Point;Name;Date;pH\r\nB 1;A1;20.05.2024;7,1\r\n"
                                                "B 1;A2;21.05.2024;7,2\r\n");
    const QString report = FDir.filePath(u"import.txt"_s);
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethodParams(12, JobText(u"WAN"_s, csv, report)), 0)
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    // Counted before Settle() on purpose: work still waiting in the event queue would otherwise be
    // done first, and a late import would pass too.
    EXPECT_EQ(StoredRecords(), 2) << "stored before the request returned";
    EXPECT_FALSE(Report(report).isEmpty());
    FDriver.Settle();
    FDriver.ExpectAllWindowsSeen();
}

TEST_F(MesAutoImport, WithoutAReportFileNothingIsSaved)
{
    ASSERT_TRUE(Start());
    const QString csv = WriteFile(u"wan.csv"_s, "Point;Name;Date;pH\r\nB 1;A1;20.05.2024;7.1\r\n");
    // Listed after the CSV is written, so the file belongs to both listings and only something
    // added by the job makes them differ.
    const QStringList before = QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    RunMesAutoImportRequest(JobText(u"WAN"_s, csv, QString()));
    FDriver.Settle();
    EXPECT_EQ(StoredRecords(), 1);
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// The error line quotes the job's database name, which here holds the password: the report shows
// the mask in its place.
TEST_F(MesAutoImport, AnUnknownDatabaseIsReportedWithoutThePassword)
{
    ASSERT_TRUE(Start());
    const QString csv = WriteFile(u"wan.csv"_s, "Point;Name;Date;pH\r\nB 1;A1;20.05.2024;7.1\r\n");
    const QString report = FDir.filePath(u"unknown.txt"_s);
    // The password is now in the job twice, as its own entry and inside the database name.
    RunMesAutoImportRequest(JobText(u"WAN"_s, csv, report, u"Archive "_s + Password));
    FDriver.Settle();
    const QString text = QString::fromUtf8(Report(report));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(Password)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Archive ***"_s)) << text.toStdString();
    EXPECT_EQ(StoredRecords(), 0);
}

// A report in a read-only folder, and one in a new folder below it: the rows are imported, and
// the protocol says that the report file could not be written.
TEST_F(MesAutoImport, AReportThatCannotBeWrittenIsNamedInTheProtocol)
{
    // The superuser may write despite the folder's permissions, and the failure this test needs
    // would not happen.
    BORLEX_REQUIRE_ORDINARY_USER();
    ASSERT_TRUE(Start());
    const QString csv = WriteFile(u"wan.csv"_s, "Point;Name;Date;pH\r\nB 1;A1;20.05.2024;7.1\r\n");
    const QString locked = FDir.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    // Without the write permission nothing can be created in the folder; read and execute stay so
    // that it can still be entered and listed at the end.
    const TPermissionsScope readOnly(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The first path fails at creating the file, the second already at creating its folder.
    const QString reports[] = {locked + u"/import.txt"_s, locked + u"/new/import.txt"_s};
    int expected = 0;
    for (const QString& report : reports) {
        SCOPED_TRACE(report.toStdString());
        const QStringList protocol = TMesAutoImport::Run(JobText(u"WAN"_s, csv, report));
        // The same CSV is imported twice and its row is stored each time, so the count goes from 1
        // to 2.
        EXPECT_EQ(StoredRecords(), ++expected) << protocol.join(u'\n').toStdString();
        ASSERT_FALSE(protocol.isEmpty());
        EXPECT_EQ(protocol.last(), LocalizedStringFmt(11404, {report})) << protocol.join(u'\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(report));
    }
    // Hidden entries are included so that a leftover temporary file would be noticed as well.
    EXPECT_EQ(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// One job that imports nothing; Line is the reason expected as the third line of its report, and
// Name also serves as the name of the CSV and report files.
struct TFailureCase
{
    const char* Name;
    QString DataType;
    QByteArray Csv;
    QString Line;
};

TEST_F(MesAutoImport, AnUnknownDataTypeAndAnEmptyTableImportNothingAndSaySo)
{
    ASSERT_TRUE(Start());
    const TFailureCase cases[] = {
        {"unknown data type", u"XYZ"_s, "Point;Name;Date;pH\r\nB 1;A1;20.05.2024;7.1\r\n",
         LocalizedStringFmt(6852, {u"XYZ"_s})},
        {"empty table", u"WAN"_s, "Point;Name;Date;pH\r\n", LocalizedString(8931)},
    };
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString csv = WriteFile(QString::fromLatin1(c.Name) + u".csv"_s, c.Csv);
        const QString report = FDir.filePath(QString::fromLatin1(c.Name) + u".txt"_s);
        RunMesAutoImportRequest(JobText(c.DataType, csv, report));
        FDriver.Settle();
        // Six lines, each ended by CR LF, split into seven parts; the last part is the empty text
        // after the final line end.
        const QStringList lines = QString::fromUtf8(Report(report)).split(u"\r\n"_s);
        // Start and its underline, the reason, an empty line, the end and its underline.
        ASSERT_EQ(lines.size(), 7) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith(LocalizedString(2367) + u": "_s));
        // The underline is as long as the heading but stops at 50 characters: a heading of 32 gets
        // 32 signs, one of 70 gets 50.
        EXPECT_EQ(lines[1], QString(std::min<qsizetype>(lines[0].size(), 50), u'='));
        EXPECT_EQ(lines[2], c.Line);
        EXPECT_EQ(lines[3], QString());
        EXPECT_TRUE(lines[4].startsWith(LocalizedString(2941) + u": "_s));
        EXPECT_EQ(lines[6], QString());
        EXPECT_EQ(StoredRecords(), 0);
    }
}

} // namespace MesAutoImportTest
