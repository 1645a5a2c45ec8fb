// Report plug-ins: the list the main INI file configures, and the call of a plug-in program whose
// answer becomes a report's content. The programs are small shell scripts the tests write.
#include "DatabaseTestServers.h"
#include "ObjectTestSupport.h"
#include "ReportTestSupport.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_RootFolder.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/element/TReportPluginCall.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GReportCells.h"
#include "reports/element/TW_GReportLine.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "reports/element/TW_ReportPlugin.h"
#include "reports/element/TW_ReportPlugins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportTestSupport;

namespace ReportPluginTestDetail {

// A file that cannot be opened reads as empty bytes, so a missing recording and an empty one look
// alike here. Tests that must know whether the program ran at all ask QFile::exists instead.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The assertion returns from this helper only: the test is marked as failed, but the caller goes
// on. It also forces the void return type.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList PluginNames(const TWClass_ReportPlugins& plugins)
{
    QStringList names;
    for (qsizetype i = 0; i < plugins.Count(); ++i)
        names.append(plugins.Plugin(i)->PluginName());
    return names;
}

// Five entries become three plug-ins. NoServer has a section without a Server and Missing has no
// section, so both are dropped, while First is named twice and therefore yields Alpha twice.
TEST(ReportPlugins, TheMainIniFileNamesThePluginsInItsOrder)
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(u"BORLEX.INI"_s);
    WriteAll(ini, "[ReportPlugins]\r\n1=First\r\n2=NoServer\r\n3=First\r\n4=Second\r\n5=Missing\r\n"
                  "[First]\r\nName=Alpha\r\nServer=alpha\r\nModule=M1\r\nExecuteWithoutData=true\r\n"
                  "[NoServer]\r\nName=Beta\r\n"
                  "[Second]\r\nName=Gamma\r\nServer=/opt/gamma\r\nExecuteWithoutData=1\r\n");
    auto plugins = TW_Borlex::CreateRoot<TWClass_ReportPlugins>();
    // An entry from before the read. It is absent from the expected names, so reading replaces the
    // list and does not append to it.
    plugins->AddClassToCollection<TWClass_ReportPlugin>()->SetPluginName(u"Old"_s);
    plugins->ReadFromConfig(ini);
    ASSERT_EQ(PluginNames(*plugins), (QStringList{u"Alpha"_s, u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(plugins->Plugin(0)->PluginServer(), u"alpha"_s);
    EXPECT_EQ(plugins->Plugin(0)->PluginModul(), u"M1"_s);
    EXPECT_TRUE(plugins->Plugin(0)->ExecuteWithoutData());
    EXPECT_EQ(plugins->Plugin(2)->PluginModul(), QString());
    // The second section writes the option as 1, which reads as false; the word true in the first
    // section is what switches it on.
    EXPECT_FALSE(plugins->Plugin(2)->ExecuteWithoutData());
    // The lookup ignores letter case. The fixture below relies on this, as its report asks for
    // "tables" and the list holds "Tables".
    EXPECT_EQ(plugins->FindPlugin(u"gAMMA"_s), plugins->Plugin(2));
    EXPECT_EQ(plugins->FindPlugin(u"Beta"_s), nullptr);
    QStringList items;
    plugins->GetItems(items);
    // Text 3343 stands ahead of the names, so a plug-in's index in these items is one higher than
    // its index in the list.
    EXPECT_EQ(items, (QStringList{LocalizedString(3343), u"Alpha"_s, u"Alpha"_s, u"Gamma"_s}));
    // A copy through the class stream keeps every setting.
    auto copy = TW_Borlex::CreateRoot<TWClass_ReportPlugins>();
    copy->LoadFromBytes(plugins->SaveToBytes());
    ASSERT_EQ(PluginNames(*copy), PluginNames(*plugins));
    EXPECT_TRUE(copy->Plugin(0)->ExecuteWithoutData());
}

// A layout with an object frame and a plug-in report element; the plug-in program is a script in
// the program-data folder's "PLUGINS/" that records its input, arguments and environment.
class ReportPlugin : public ::testing::Test
{
protected:
    // The folder must exist before the program-data scope points to it, and the plug-in list is
    // set up before a test adds entries. The frame gets one loaded borehole but no database, so a
    // test that needs one sets it itself.
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        // The trailing slash matters: paths in this fixture and inside the script are made by
        // plain concatenation with Root.
        Root = Folder.path() + u'/';
        ProgramData = std::make_unique<TProgramDataFolderScope>(Root);
        ASSERT_TRUE(QDir(Root).mkpath(u"PLUGINS"_s));
        // The setter hands back the limit that was in force, which TearDown needs. Twenty seconds
        // leave a slow machine time to start a shell.
        SavedTimeout = TReportPluginCall::SetTimeoutMs(20000);
        InitReportPlugins();
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Frame = Graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        Frame->SetElementPosition(100, 100, 1800, 2500);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(TestBorehole().release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
        Report = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
        Report->SetElementPosition(200, 200, 100, 2000);
        Report->Report()->SetReportType(TGrfReportType::grfrp_plugin);
        Report->Report()->SetPluginName(u"tables"_s);
    }
    // The plug-in list and the time limit are shared by the whole process, so both are undone
    // here; otherwise the next test would start with this one's settings.
    void TearDown() override
    {
        DoneReportPlugins();
        TReportPluginCall::SetTimeoutMs(SavedTimeout);
    }

    // A plug-in named "Tables" whose program runs the script's last lines after recording.
    void AddPlugin(bool withoutData, const QString& behaviour, const QString& server = u"tables"_s)
    {
        auto* plugin = ReportPlugins()->AddClassToCollection<TWClass_ReportPlugin>();
        plugin->SetPluginName(u"Tables"_s);
        plugin->SetPluginServer(server);
        plugin->SetPluginModul(u"M"_s);
        plugin->SetExecuteWithoutData(withoutData);
        // Reading standard input to its end comes first, so stdin.txt exists as soon as the script
        // has run, whatever the behaviour does later. One arg call fills all three places of %1.
        // The behaviour is appended after that call, so its own text is not searched for markers.
        const QString script = u"#!/bin/sh\n"
                               "cat > '%1stdin.txt'\n"
                               "printf '%s\\n' \"$0\" \"$@\" > '%1args.txt'\n"
                               "env > '%1env.txt'\n"_s.arg(Root) +
                               behaviour + u'\n';
        // The script keeps this file name whatever server the entry names. The failure cases use
        // that to configure a server that has no program behind it.
        const QString path = Root + u"PLUGINS/tables"_s;
        WriteAll(path, script.toUtf8());
        // Without the owner's execute permission the script could not be started as a program.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A content of two lines, its first cell with a design of its own, as class XML.
    QByteArray AnswerXML()
    {
        auto columns = TW_Borlex::CreateRoot<TWClass_ReportCols>();
        SetColumns(*columns, {300, 300});
        std::unique_ptr<TWClass_GraphicDrawReport> answer =
            DrawReportOf({{u"a1"_s, u"b1"_s}, {u"a2"_s, u"b2"_s}}, *columns);
        // Creates the design that this cell would otherwise lack, so that the test can see a
        // design arrive with the answer.
        answer->Line(0)->Cells()->Cell(0)->CellDesignNeeded();
        return answer->SaveToClassXMLString().toUtf8();
    }
    QString Recorded(const QString& name) const { return QString::fromUtf8(ReadAll(Root + name)); }
    // Text 3548 with the name as spelt in the plug-in list, then a colon and a blank line. What
    // follows in LastPluginError is the reason, which tests cut off by the length of this start.
    QString FailureStart() const { return LocalizedStringFmt(3548, {u"Tables"_s}) + u":\n\n"_s; }

    // Members are destroyed in reverse order, so the folder, declared first, is removed last,
    // after the scope and the layout that use it.
    QTemporaryDir Folder;
    QString Root;
    std::unique_ptr<TProgramDataFolderScope> ProgramData;
    int32_t SavedTimeout = 0;
    std::unique_ptr<TWClass_Graphic> Graphic;
    // This and Report point to objects that live in Graphic's tree; they are valid only as long as
    // Graphic is.
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawReport* Report = nullptr;
};

// Without database the request is the module alone; the answer's lines and designs are the
// content.
TEST_F(ReportPlugin, WithoutDatabaseTheModuleAloneGoesInAndTheAnswerIsTheContent)
{
    // The answer goes through a file that the script prints, which spares quoting the XML for the
    // shell.
    WriteAll(Root + u"answer.xml"_s, AnswerXML());
    AddPlugin(true, u"cat '%1answer.xml'"_s.arg(Root));
    Report->CreateElementPictures();
    // Compared byte for byte: one section with the module, no line break at the end and no objects
    // section.
    EXPECT_EQ(ReadAll(Root + u"stdin.txt"_s), QByteArray("[Params]\r\nModule=M"));
    EXPECT_EQ(Report->LastPluginError, QString());
    ASSERT_NE(Report->GraphicDrawReport, nullptr);
    EXPECT_EQ(LineTexts(*Report->GraphicDrawReport), (QStringList{u"a1|b1"_s, u"a2|b2"_s}));
    EXPECT_NE(Report->GraphicDrawReport->Line(0)->Cells()->Cell(0)->CellDesign(), nullptr);
    // Only the program's own path, no argument.
    EXPECT_EQ(Recorded(u"args.txt"_s), Root + u"PLUGINS/tables\n"_s);
}

// The progress window waits for the plug-in with its name, without cancel.
TEST_F(ReportPlugin, TheProgressWindowWaitsWithThePluginsName)
{
    AddPlugin(true, u"exit 0"_s);
    QStringList shown;
    // Each setter returns the hook that was installed before, kept here so that it can be put
    // back.
    TProgressStartHook start = SetProgressStartHook([&shown](uint16_t caption, int32_t steps, bool cancel) {
        shown.append(u"start %1 %2 %3"_s.arg(caption).arg(steps).arg(cancel));
    });
    TProgressStepHook step = SetProgressStepHook([&shown](const QString& text) { shown.append(text); });
    TProgressStopHook stop = SetProgressStopHook([&shown] { shown.append(u"stop"_s); });
    Report->CreateElementPictures();
    // The hooks refer to the local list of shown texts, so they must be taken out before that list
    // goes out of scope.
    SetProgressStartHook(start);
    SetProgressStepHook(step);
    SetProgressStopHook(stop);
    // Caption text 3545, two steps, and cancel as false, which is formatted as 0. One step carries
    // the plug-in's name, then the window stops.
    EXPECT_EQ(shown, (QStringList{u"start 3545 2 0"_s, u"Tables"_s, u"stop"_s}));
}

// The plug-in demands data and the frame has no database. The missing stdin.txt proves that the
// program was not started, and the skipped call is not reported as a problem.
TEST_F(ReportPlugin, WithoutDatabaseAndWithoutTheOptionNothingIsCalled)
{
    AddPlugin(false, u"exit 0"_s);
    Report->CreateElementPictures();
    EXPECT_FALSE(QFile::exists(Root + u"stdin.txt"_s));
    EXPECT_EQ(Report->GraphicDrawReport, nullptr);
    EXPECT_EQ(Report->LastPluginError, QString());
}

// Here stdin.txt does exist, so the call took place. Exit code 0 with no output is accepted as
// having nothing to show and is not handed on as broken XML.
TEST_F(ReportPlugin, AnEmptyAnswerIsNoContentAndNoProblem)
{
    AddPlugin(true, u"exit 0"_s);
    Report->CreateElementPictures();
    EXPECT_TRUE(QFile::exists(Root + u"stdin.txt"_s));
    EXPECT_EQ(Report->GraphicDrawReport, nullptr);
    EXPECT_EQ(Report->LastPluginError, QString());
}

TEST_F(ReportPlugin, AnUnknownPluginNameIsAProblemWithoutCall)
{
    AddPlugin(true, u"exit 0"_s);
    Report->Report()->SetPluginName(u"Other"_s);
    Report->CreateElementPictures();
    EXPECT_FALSE(QFile::exists(Root + u"stdin.txt"_s));
    // The bare text without colon and reason, since no program was run that could give one.
    EXPECT_EQ(Report->LastPluginError, LocalizedStringFmt(3548, {u"Other"_s}));
    // A report without a plug-in name is no problem, and this second run also shows that the error
    // of the first one is cleared.
    Report->Report()->SetPluginName(QString());
    Report->CreateElementPictures();
    EXPECT_EQ(Report->LastPluginError, QString());
}

// Every failure of the program leaves no content and names the plug-in and the reason.
TEST_F(ReportPlugin, AFailingProgramNamesThePluginAndTheReason)
{
    struct TCase
    {
        const char* Name;
        QString Behaviour;
        QString Server;
        // Left empty when the reader of the class XML words the refusal; the expected text is then
        // taken from loading Answer directly.
        QString Reason;
        QByteArray Answer;
    };
    // The class XML reader's own refusal of an answer.
    const auto ReaderRefusal = [](const QByteArray& answer) {
        // Loads the same bytes without any plug-in and returns the reader's own message, so the
        // test need not repeat its wording.
        auto content = TW_Borlex::CreateRoot<TWClass_GraphicDrawReport>();
        try {
            content->LoadFromClassXMLVariant(QVariant(answer));
        } catch (const EBorlexError& error) {
            return error.Message();
        }
        return QString();
    };
    // The time-out case sleeps for 30 seconds and would otherwise hold the test for the fixture's
    // full 20. TearDown restores the limit saved in SetUp.
    TReportPluginCall::SetTimeoutMs(500);
    // Well-formed class XML, but of the column list and not of a drawn report, so the refusal
    // concerns the class and not the syntax.
    QByteArray otherClass = TW_Borlex::CreateRoot<TWClass_ReportCols>()->SaveToClassXMLString().toUtf8();
    WriteAll(Root + u"other.xml"_s, otherClass);
    // A server that leads out of the plug-in folder is reported with the same text as a program
    // that does not exist.
    const QString notFound = LocalizedStringFmt(11040, {u"../tables"_s});
    // In the time-out case exec puts sleep in the place of the shell, so ending the process ends
    // the sleep itself and leaves no child holding the output open.
    const TCase cases[] = {
        {"exit code", u"exit 3"_s, u"tables"_s, LocalizedStringFmt(11043, {u"tables"_s, 3}), {}},
        {"time-out", u"exec sleep 30"_s, u"tables"_s, LocalizedStringFmt(11042, {u"tables"_s}), {}},
        {"no XML", u"printf 'no xml <'"_s, u"tables"_s, QString(), "no xml <"},
        {"another class", u"cat '%1other.xml'"_s.arg(Root), u"tables"_s, QString(), otherClass},
        {"outside the folder", u"exit 0"_s, u"../tables"_s, notFound, {}},
        {"missing program", u"exit 0"_s, u"missing"_s, LocalizedStringFmt(11040, {u"missing"_s}), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case adds an entry with the same name, so the earlier one has to go or the lookup
        // could find the wrong server.
        ReportPlugins()->FreeAll();
        AddPlugin(true, c.Behaviour, c.Server);
        Report->CreateElementPictures();
        EXPECT_EQ(Report->GraphicDrawReport, nullptr);
        // Must hold before the next line, which cuts the reason off by the length of this start.
        ASSERT_TRUE(Report->LastPluginError.startsWith(FailureStart())) << Report->LastPluginError.toStdString();
        const QString reason = Report->LastPluginError.mid(FailureStart().size());
        EXPECT_EQ(reason, c.Reason.isEmpty() ? ReaderRefusal(c.Answer) : c.Reason);
    }
}

// With a project database the request carries its connection (the password too) on standard
// input only; the problem of a failure offers the module check.
TEST_F(ReportPlugin, TheDatabasePasswordGoesToStandardInputOnly)
{
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLitePlugins"_s);
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, Folder.path(), whyNot)) << whyNot.toStdString();
    // Set once the connection is open, so opening does not depend on it and only the request can
    // carry it on.
    physical.SetPassword(u"Pl4gin-Secret"_s);
    Frame->Database = database.get();
    Frame->ProjectDatabase = &physical;
    // The plug-in demands data, which the database now allows. Exit code 7 comes after the
    // recording, so one run shows both the request and the problem of a failure.
    AddPlugin(false, u"exit 7"_s);
    Report->CreateElementPictures();
    const QStringList request = Recorded(u"stdin.txt"_s).split(u"\r\n"_s);
    ASSERT_FALSE(request.isEmpty());
    EXPECT_EQ(request.first(), u"[Params]"_s);
    // The request was split into lines, so this asks for a whole line; the checks on arguments and
    // environment below search for the password anywhere in the text.
    EXPECT_TRUE(request.contains(u"Password=Pl4gin-Secret"_s));
    EXPECT_TRUE(request.contains(u"Module=M"_s));
    EXPECT_TRUE(request.contains(u"[Objects]"_s));
    EXPECT_FALSE(Recorded(u"args.txt"_s).contains(u"Pl4gin-Secret"_s));
    // Guards the next check: a missing recording reads as empty and would pass as free of the
    // password.
    EXPECT_FALSE(Recorded(u"env.txt"_s).isEmpty());
    EXPECT_FALSE(Recorded(u"env.txt"_s).contains(u"Pl4gin-Secret"_s));
    TWL_ProblemInfo problem;
    Report->CalcOK = false;
    Report->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblemStr, FailureStart() + LocalizedStringFmt(11043, {u"tables"_s, 7}));
    EXPECT_EQ(problem.TheLoesung, 3549);
}

} // namespace ReportPluginTestDetail
