/*
 * Follows an interpolation from the input table through data file and script to the external
 * gridding host and its results. Most tests build a template container with one script, give a
 * TSurferExportRun its table, start it, and turn the event loop until the run is over. The run is
 * asynchronous: Run returns while the host works, and the end arrives through callbacks that must
 * be set beforehand. The simpler tests check the data file, the placeholders and the conditions
 * for starting, without a host process.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeTableReports.h"
#include "TW_OutsideTools.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/gridding/TW_SurferExportRun.h"
#include "export/gridding/TW_SurferObj.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/text/TW_FormatSettings.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace InterpolationRunTest {

// An input table of the system structure, from lines "x,y,value".
std::unique_ptr<TWClass_Table> InputTable(const QList<QByteArray>& lines)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    const TWClass_TableStructure* structure = SystemStructures().GetSystemStructure(u"SURFERIN"_s);
    EXPECT_NE(structure, nullptr);
    // Without the structure the table would have no columns; the failed expectation above then
    // tells the reason.
    if (structure)
        table->TableStructure()->AssignClass(structure);
    for (const QByteArray& line : lines) {
        // Trimming also removes a carriage return, so a file with CR LF line ends gives a clean
        // last value.
        const QList<QByteArray> items = line.trimmed().split(',');
        // Lines that do not have exactly three items are skipped without a failure. That covers
        // the empty piece which splitting leaves after the last line feed.
        if (items.size() != 3)
            continue;
        TWClass_Record* record = table->TableData()->AppendRecord();
        for (int i = 0; i < 3; ++i)
            record->SetValue(i, QString::fromLatin1(items[i]));
    }
    return table;
}

std::unique_ptr<TWClass_Table> WaterLevels()
{
    return InputTable(ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR "/gridding/waterlevels.csv")).split('\n'));
}

// Makes a container with a single script, which the tests fetch again as Script(0). The script
// belongs to the container, so the container must outlive its pointer. The host path is taken as
// it is, which lets tests name a host that does not exist.
std::unique_ptr<TWClass_InterpolationExport> Templates(const QString& host, const QString& script,
                                                       TSurferCSVTempFileFormat format = TSurferCSVTempFileFormat::sctf_US)
{
    auto templates = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    templates->ScriptContainer()->SetScripterPath(host);
    TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->AddScript();
    item->SetDisplayName(u"Inverse distance"_s);
    item->SetScript(script);
    item->SetCSVTempFileFormat(format);
    return templates;
}

QString ShippedScript()
{
    return QString::fromLatin1(ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR "/gridding/inverse-distance.bas")));
}

TEST(InterpolationRun, TheInputIsAReportOfTheQuerysCoordinatesAndTheParameter)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
    ASSERT_NE(single, nullptr);
    ASSERT_NE(single->TemplateDef(), nullptr);
    single->TemplateDef()->TemplateDestFields()->SetDestXCOORDField(u"GWS.XCOORD"_s);
    single->TemplateDef()->TemplateDestFields()->SetDestYCOORDField(u"GWS.YCOORD"_s);
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->Objects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    result->CheckAddProject(u"P00001"_s, u"One"_s);

    TW_FakeTableReports reports;
    // The second value is 0, to show that a zero level is written as a number and not as an empty
    // item.
    reports.Rows = {{u"3500000.5"_s, u"5600000"_s, u"117.25"_s}, {u"3500100"_s, u"5600100"_s, u"0"_s}};
    // Puts the former reports back when the test ends, also when a fatal assertion leaves early.
    // It is declared after the fake, so it is destroyed first and the installed pointer never
    // refers to a dead object.
    struct TReportsScope
    {
        const IBorlexTableReports* Former;
        ~TReportsScope() { IBorlexTableReports::Install(Former); }
    } scope{IBorlexTableReports::Install(&reports)};
    auto templates = Templates(QStringLiteral(BORLEX_GRIDHOST), ShippedScript());
    TSurferExportRun run;
    run.SelectedParam = u"$WST:WASSPNN$"_s;
    run.BuildInput(result.get(), *query, templates->ScriptContainer()->Scripts()->Script(0));
    EXPECT_EQ(reports.DataSource, u"->UTQREP"_s);
    // The query's destination fields are turned into report columns: GWS.XCOORD becomes
    // $GWS:XCOORD$. The selected parameter follows as the third column, which gives the order x,
    // y, value.
    EXPECT_EQ(reports.Columns, (QStringList{u"$GWS:XCOORD$"_s, u"$GWS:YCOORD$"_s, u"$WST:WASSPNN$"_s}));
    ASSERT_NE(run.InputTable(), nullptr);
    EXPECT_EQ(run.InputTable()->TableData()->RecordCount(), 2);
    // BuildInput also writes the data file, in the US form of the template: comma between items,
    // point in numbers, CR LF at the line ends.
    EXPECT_EQ(ReadFileBytes(run.DataFile()), QByteArray("3500000.5,5600000,117.25\r\n3500100,5600100,0\r\n"));
}

TEST(InterpolationRun, OnlyTheFirstPlaceholderIsReplacedAndTheRootEverywhere)
{
    const QString script = u"A=$%CSVFileName$\nB=$%csvfilename$\nC=$%DXFFileName$ $%DXFFileName$\n"
                           "D=$%GRDFileName$\nE=$%BORLEXROOT$x $%borlexroot$y\n"_s;
    // File names are put in quotes, and a second use of the same placeholder stays as it is, as
    // line C shows. The root is inserted bare, everywhere and in any letter case, so that script
    // text can follow it directly: $%BORLEXROOT$x gives /pd/x.
    EXPECT_EQ(TSurferExportRun::ScriptText(script, u"/tmp/in.csv"_s, u"/tmp/out.dxf"_s, u"/tmp/out.grd"_s, u"/pd/"_s),
              u"A=\"/tmp/in.csv\"\nB=$%csvfilename$\nC=\"/tmp/out.dxf\" $%DXFFileName$\nD=\"/tmp/out.grd\"\n"
              "E=/pd/x /pd/y\n"_s);
}

TEST(InterpolationRun, TheDataFileTakesTheTemplatesNumberForm)
{
    auto table = InputTable({"3500323.83,5600150.85,117.16", "3500650.5,0,-2"});
    EXPECT_EQ(TSurferExportRun::DataFileText(*table, false),
              u"3500323.83,5600150.85,117.16\r\n3500650.5,0,-2\r\n"_s);
    {
        // The block ends the German settings before the English ones are installed further down.
        TWFormatSettings german;
        german.DecimalSeparator = u',';
        german.ThousandSeparator = u'.';
        TWFormatSettingsScope scope(german);
        // With true the file follows the user's settings. A decimal comma would clash with a comma
        // between the items, so the semicolon separates them. The thousand separator is not used:
        // 3500323,83 has no points.
        EXPECT_EQ(TSurferExportRun::DataFileText(*table, true),
                  u"3500323,83;5600150,85;117,16\r\n3500650,5;0;-2\r\n"_s);
        // The US form does not follow the user's settings.
        EXPECT_EQ(TSurferExportRun::DataFileText(*table, false),
                  u"3500323.83,5600150.85,117.16\r\n3500650.5,0,-2\r\n"_s);
    }
    TWFormatSettings english;
    english.DecimalSeparator = u'.';
    english.ThousandSeparator = u',';
    TWFormatSettingsScope scope(english);
    // With a decimal point the user's form is the same as the US form, including the comma between
    // the items.
    EXPECT_EQ(TSurferExportRun::DataFileText(*table, true), u"3500323.83,5600150.85,117.16\r\n3500650.5,0,-2\r\n"_s);
}

TEST(InterpolationRun, CalculateNeedsTheHostATemplateAndTwoRecords)
{
    auto templates = Templates(QStringLiteral(BORLEX_GRIDHOST), ShippedScript());
    const TWClass_CommandScript* script = templates->ScriptContainer()->Scripts()->Script(0);
    TSurferExportRun run;
    // One record is too few to calculate, but the data file is written all the same.
    run.SetInputTable(InputTable({"3500000,5600000,1"}), script);
    EXPECT_FALSE(run.CanCalculate(*templates, script));
    EXPECT_EQ(ReadFileBytes(run.DataFile()), QByteArray("3500000,5600000,1\r\n"));
    // The new table replaces the old one, and two records are the smallest number that passes.
    run.SetInputTable(InputTable({"3500000,5600000,1", "3500100,5600100,2"}), script);
    EXPECT_TRUE(run.CanCalculate(*templates, script));
    EXPECT_FALSE(run.CanCalculate(*templates, nullptr));
    // Same run and same script as in the check that passed, so only the host path can make this
    // one fail.
    auto missingHost = Templates(u"/nonexistent/scripter.exe"_s, ShippedScript());
    EXPECT_FALSE(run.CanCalculate(*missingHost, script));
    // Without a template the data file is made but holds nothing yet.
    run.SetInputTable(WaterLevels(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(run.DataFile()));
    EXPECT_EQ(QFileInfo(run.DataFile()).size(), 0);
}

TEST(InterpolationRun, TheShippedTemplateGridsTheWaterLevelsWithTheHost)
{
    auto templates = Templates(QStringLiteral(BORLEX_GRIDHOST), ShippedScript());
    const TWClass_CommandScript* script = templates->ScriptContainer()->Scripts()->Script(0);
    TSurferExportRun run;
    run.SetInputTable(WaterLevels(), script);
    ASSERT_TRUE(run.CanCalculate(*templates, script));
    // The start text tells a callback that never came from one with an empty file name, which
    // stands for a run without results.
    QString result = u"not called"_s;
    run.OnFinished = [&result](const QString& contourFile) { result = contourFile; };
    run.Run(*templates, *script);
    EXPECT_TRUE(run.Running());
    EXPECT_EQ(run.Program(), QStringLiteral(BORLEX_GRIDHOST));
    EXPECT_EQ(run.Arguments(), (QStringList{u"-x"_s, run.ScriptFile()}));
    // Waiting this way processes events, and the end of the host process arrives as an event. A
    // plain sleep would block it, and the run would never finish.
    ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.Running(); }, 60000));
    EXPECT_EQ(result, run.ContourFile());
    // The whole list is compared, so an additional or reordered status text fails the test.
    EXPECT_EQ(run.StatusTexts(), (QStringList{u"Preparing Surfer script"_s, u"Starting Surfer"_s,
                                              u"Waiting for results"_s, u"Interpolation finished"_s}));

    // An independent reader checks the contour file: it must open as a vector file and contain
    // lines.
    const TOutsideToolRun lines =
        RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, u"-geom=SUMMARY"_s, run.ContourFile()});
    ASSERT_TRUE(OutsideToolSucceeded(lines));
    EXPECT_TRUE(lines.Output.contains(u"LINESTRING"_s)) << lines.Output.toStdString();
    // The grid: 50 by 50 nodes over the points, as GDAL reads it after the ESRI conversion.
    TSurferObj settings;
    ASSERT_TRUE(settings.ConvertGrid_Srf2ArcInfo(run.GridFile(), run.GridFile() + u".asc"_s));
    const TOutsideToolRun info = RunOutsideTool(u"gdalinfo"_s, {u"-stats"_s, run.GridFile() + u".asc"_s});
    // Removed before the assertion, so that a failed check leaves no files behind. The second file
    // is the side file in which gdalinfo keeps its statistics.
    QFile::remove(run.GridFile() + u".asc"_s);
    QFile::remove(run.GridFile() + u".asc.aux.xml"_s);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(u"Size is 50, 50"_s)) << info.Output.toStdString();
    // Inverse distance stays within the measured levels (106.28 .. 119.73 in the fixture).
    const QRegularExpressionMatch range =
        QRegularExpression(u"Minimum=([-0-9.]+), Maximum=([-0-9.]+)"_s).match(info.Output);
    ASSERT_TRUE(range.hasMatch()) << info.Output.toStdString();
    // The limits leave some room around the measured range, about 6 below and 5 above. They catch
    // wrong columns or stray fill values without depending on the exact result.
    EXPECT_GE(range.captured(1).toDouble(), 100.0);
    EXPECT_LE(range.captured(2).toDouble(), 125.0);
}

TEST(InterpolationRun, AKrigingTemplateEndsWithNoResults)
{
    QString script = ShippedScript();
    // Only the method name changes, so the failure below comes from the method and not from the
    // data or the rest of the script.
    script.replace(u"srfInverseDistance"_s, u"srfKriging"_s);
    auto templates = Templates(QStringLiteral(BORLEX_GRIDHOST), script);
    const TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->Script(0);
    TSurferExportRun run;
    run.SetInputTable(WaterLevels(), item);
    QString result = u"not called"_s;
    run.OnFinished = [&result](const QString& contourFile) { result = contourFile; };
    run.Run(*templates, *item);
    ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.Running(); }, 60000));
    // The callback does come, with an empty name; otherwise the start text would still be there.
    EXPECT_TRUE(result.isEmpty());
    const QStringList texts = run.StatusTexts();
    EXPECT_TRUE(texts.contains(u"The gridding program ended with exit code 3."_s)) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.last(), u"No results"_s);
    // The status texts also name the method that failed, so the user sees more than the exit code.
    EXPECT_TRUE(texts.join(u'|').contains(u"srfKriging"_s)) << texts.join(u'|').toStdString();
    // QFileInfo gives size 0 for an empty file and for a missing one, so this only says that no
    // contours are there.
    EXPECT_EQ(QFileInfo(run.ContourFile()).size(), 0);
}

// A host that takes its time and then leaves a contour file behind.
QString SlowHost(const QTemporaryDir& dir)
{
    const QString host = dir.filePath(u"slowhost"_s);
    QFile file(host);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The pause keeps the process alive long enough for a test to act during the run. With exec
    // the host takes the place of the shell, so its exit code is the one that is seen, and the
    // quoted "$@" passes arguments with blanks unchanged.
    file.write("#!/bin/sh\nsleep 1\nexec \"" BORLEX_GRIDHOST "\" \"$@\"\n");
    // Must be closed before it is started: the text has to be on disk, and Linux refuses to
    // execute a file that is still open for writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return host;
}

TEST(InterpolationRun, StopKeepsTheRunningLookUntilTheHostEndsAndLoadsNothing)
{
    QTemporaryDir dir;
    auto templates = Templates(SlowHost(dir), ShippedScript());
    const TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->Script(0);
    TSurferExportRun run;
    run.SetInputTable(WaterLevels(), item);
    bool called = false;
    run.OnFinished = [&called](const QString&) { called = true; };
    run.Run(*templates, *item);
    // Called directly after the start, while the host is still in its one-second pause, so the
    // checks that follow do not depend on the host's speed.
    run.Stop();
    EXPECT_TRUE(run.Running());
    EXPECT_TRUE(run.Canceled());
    ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.Running(); }, 60000));
    EXPECT_FALSE(called);
    EXPECT_FALSE(run.StatusTexts().contains(u"Interpolation finished"_s));
}

TEST(InterpolationRun, AClosedWindowsCompletionIsDropped)
{
    QTemporaryDir dir;
    auto templates = Templates(SlowHost(dir), ShippedScript());
    const TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->Script(0);
    // Both variables live outside the block, because they are examined after the run has been
    // destroyed. A late callback would still find a valid flag to set.
    bool called = false;
    QString dataFile;
    {
        TSurferExportRun run;
        run.SetInputTable(WaterLevels(), item);
        run.OnFinished = [&called](const QString&) { called = true; };
        run.Run(*templates, *item);
        ASSERT_TRUE(run.Running());
        dataFile = run.DataFile();
    }
    // The temporary files go with the window; the host's end reaches nobody.
    EXPECT_FALSE(QFile::exists(dataFile));
    // Longer than the pause of the host and spent in the event loop, so a completion that was
    // still connected would have time to arrive and set the flag.
    QTest::qWait(2500);
    EXPECT_FALSE(called);
}

TEST(InterpolationRun, AHostThatDoesNotStartIsNamed)
{
    QTemporaryDir dir;
    // Nothing is created under this name. Its blanks also show that the path appears in the
    // message as it is.
    auto templates = Templates(dir.filePath(u"no host here"_s), ShippedScript());
    const TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->Script(0);
    TSurferExportRun run;
    run.SetInputTable(WaterLevels(), item);
    QString message;
    // A host that cannot be started is reported through this callback, so it has to be set before
    // Run.
    run.OnStartError = [&message](const QString& text) { message = text; };
    run.Run(*templates, *item);
    ASSERT_TRUE(QTest::qWaitFor([&run] { return !run.Running(); }, 10000));
    // The message begins with the command line, program and switch joined by a blank, and further
    // text follows after a line break.
    EXPECT_TRUE(message.startsWith(dir.filePath(u"no host here"_s) + u" -x "_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"\r\n"_s));
}

// An error raised while the host's end is handled stays in the event loop: it reaches the
// application's error handler, and the run is over.
TEST(InterpolationRun, AnErrorInTheHandlingOfTheHostsEndGoesToTheErrorHandler)
{
    struct TCase {
        const char* Name;
        bool HostStarts;
    };
    for (const TCase& c : {TCase{"finished", true}, TCase{"failed to start", false}}) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        auto templates = Templates(c.HostStarts ? QStringLiteral(BORLEX_GRIDHOST) : dir.filePath(u"no host here"_s),
                                   ShippedScript());
        const TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->Script(0);
        QStringList shown;
        // The hook is global and its lambda refers to the local list, so it must be replaced
        // before the list goes out of scope at the end of this pass.
        const TApplicationExceptionHook previous =
            SetApplicationExceptionHook([&shown](const std::exception& e) { shown.append(QString::fromUtf8(e.what())); });
        {
            TSurferExportRun run;
            run.SetInputTable(WaterLevels(), item);
            // Both callbacks throw, each with its own text, so the collected list also tells which
            // of them was called.
            run.OnFinished = [](const QString&) { throw std::runtime_error("the contour file cannot be loaded"); };
            run.OnStartError = [](const QString&) { throw std::runtime_error("the message cannot be shown"); };
            run.Run(*templates, *item);
            // Not a fatal check on purpose of the clean-up: leaving the test here would skip
            // putting the previous hook back.
            EXPECT_TRUE(QTest::qWaitFor([&run] { return !run.Running(); }, 60000));
            // Read inside the block because the texts go with the run. The status must be complete
            // although the callback threw.
            const QString last = run.StatusTexts().isEmpty() ? QString() : run.StatusTexts().last();
            if (c.HostStarts)
                EXPECT_EQ(last, u"Interpolation finished"_s);
            else
                EXPECT_TRUE(last.startsWith(dir.filePath(u"no host here"_s))) << last.toStdString();
        }
        SetApplicationExceptionHook(previous);
        // Exactly one entry is expected, so an error that is reported twice fails as well as one
        // that is lost.
        EXPECT_EQ(shown, QStringList{c.HostStarts ? u"the contour file cannot be loaded"_s
                                                  : u"the message cannot be shown"_s});
    }
}

} // namespace InterpolationRunTest
