// Data packages sent by mail: the archive handed to a recording "xdg-email" put first on PATH,
// read back with python3's zipfile and the packed database with sqlite3.
#include "../objects/ObjectLifeCycleSupport.h"

#include "DatabaseClientRows.h"
#include "FakePublicationNode.h"
#include "MessageDialogRecorder.h"
#include "TW_OutsideTools.h"

#include "export/publications/TW_PublicationMethodSendData.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TTempFileList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SendDataTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// Puts a recording "xdg-email" first on PATH while it lives: the script writes its arguments one
// a line and copies each attachment into the record folder, as a mail program would read it.
class TRecordingMailProgram
{
public:
    // The old PATH is saved in the initialiser, before the body changes it. Make the object right
    // before the run under test, since PATH holds for the whole process while it lives.
    explicit TRecordingMailProgram(bool present = true) : FOldPath(qgetenv("PATH"))
    {
        if (present) {
            QFile script(FBin.filePath(u"xdg-email"_s));
            script.open(QIODevice::WriteOnly);
            // The first command empties "args" and so creates it even for a call without
            // arguments, which Called relies on. After "--attach" the next argument is noted and
            // its file copied, and an extra shift steps over it: "--attach /tmp/a.ZIP" gives two
            // lines and a copy a.ZIP. The copy is made during the call, so it outlasts the
            // original.
            script.write("#!/bin/sh\nout='" + FRecord.path().toUtf8() +
                         "'\n: > \"$out/args\"\nwhile [ $# -gt 0 ]; do\n  printf '%s\\n' \"$1\" >> \"$out/args\"\n"
                         "  if [ \"$1\" = \"--attach\" ]; then printf '%s\\n' \"$2\" >> \"$out/args\"; "
                         "cp \"$2\" \"$out/\"; shift; fi\n  shift\ndone\nexit 0\n");
            script.close();
            // Without the execute permission the search through PATH would pass over the script.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // Put in front and not in place of the old PATH: the script still needs cp, and the
            // tests need python3 while the object lives.
            qputenv("PATH", FBin.path().toUtf8() + ':' + FOldPath);
        } else {
            // Nothing but an empty folder: no mail program to be found.
            qputenv("PATH", FBin.path().toUtf8());
        }
    }
    // As the destructor does this, PATH comes back even when an ASSERT or an exception ends the
    // test early.
    ~TRecordingMailProgram() { qputenv("PATH", FOldPath); }

    bool Called() const { return QFile::exists(FRecord.filePath(u"args"_s)); }
    // Gives an empty list when the mail program was not called. Empty arguments are dropped, and
    // an argument with a line break would count as two.
    QStringList Arguments() const
    {
        QFile file(FRecord.filePath(u"args"_s));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The copy of an attachment as the mail program got it.
    QString Received(const QString& attachment) const
    {
        // The script copies all attachments into one folder, so they are told apart by file name
        // alone. The path is built without a look at whether the copy exists.
        return FRecord.filePath(QFileInfo(attachment).fileName());
    }

private:
    QByteArray FOldPath;
    QTemporaryDir FBin;
    QTemporaryDir FRecord;
};

// The arguments reach the script as sys.argv[1] and on. A failing script is reported but does not
// stop the test; the result then is whatever was printed. Trimming takes off the line break that
// print adds.
QString Python(const QString& script, const QStringList& arguments)
{
    const TOutsideToolRun run = RunOutsideTool(u"python3"_s, QStringList{u"-c"_s, script} + arguments);
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return run.Output.trimmed();
}

// "name:size" of every entry, and whether python finds them all sound.
QString ZipListing(const QString& archive)
{
    // testzip reads every entry and gives the name of the first damaged one or None, so the assert
    // makes python fail for a damaged archive, which Python() reports. An archive with a.txt of 5
    // bytes and b.txt of 7 gives "a.txt:5;b.txt:7".
    return Python(u"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
                  "print(';'.join(i.filename + ':' + str(i.file_size) for i in z.infolist()))"_s,
                  {archive});
}

// The entry extracted into the folder; its path.
QString Extract(const QString& archive, const QString& entry, const QString& folder)
{
    // Called for its effect, as the script prints nothing. The entry keeps its name below the
    // folder, so the path can be put together from the two.
    Python(u"import sys, zipfile\nzipfile.ZipFile(sys.argv[1]).extract(sys.argv[2], sys.argv[3])"_s,
           {archive, entry, folder});
    return folder + u'/' + entry;
}

// A message as the dialog shows it, its lines joined again.
QStringList Unwrapped(const QStringList& texts)
{
    // simplified() turns each run of white space, line breaks included, into one blank: "a\n b"
    // becomes "a b". Expected texts go through here as well, so both sides are compared in the
    // same form.
    QStringList joined;
    for (const QString& text : texts)
        joined.append(text.simplified());
    return joined;
}

// The rows of the packed database as sqlite3 gives them.
QStringList Sqlite(const QString& file, const QString& sql)
{
    // The package is an SQLite file whichever backend the test runs on, so the client is fixed
    // here.
    return DatabaseClientRows(TTestBackend::SQLite, file, sql);
}

// Fixture with a query, a fake node and the method list made from them. A test stores objects,
// picks the method through Method, runs it under a recording mail program and then reads the
// copies that program received.
class SendData : public TObjectLifeCycleTest
{
protected:
    void TearDown() override
    {
        // What the program deletes when it ends.
        TempFilesToDelete().DeleteFiles();
        // The base comes last, after the packages are gone. TearDown also runs for a failed test,
        // so its archives do not stay behind in the temporary folder.
        TObjectLifeCycleTest::TearDown();
    }

    // The kind of the node decides what is sent. invID names the project or the object and stays
    // empty for a database or a query.
    TWClass_PublicationMethodSendData& Method(TWClass_Database& database, IBorlexPublicationNode::TKind kind,
                                              const QString& caption, const QString& invID = QString())
    {
        FNode.NodeKind = kind;
        // The caption comes back in the names of the archive and its database and in the subject
        // of the mail.
        FNode.NodeCaption = caption;
        FNode.SendData = true;
        FNode.InvID = invID;
        FNode.NodeDatabase = &database;
        // The node refers to the query, so results may be listed before or after this call, as
        // long as that happens before the run.
        FNode.NodeQuery = FQuery.get();
        FMethods->SetupMethods(&database, FNode);
        // Null for a missing method as well as for one of another type, so one check is enough.
        auto* method = dynamic_cast<TWClass_PublicationMethodSendData*>(FMethods->FindMethod(1272));
        if (!method)
            throw EBorlexError::CreateStr(u"no send-data method"_s);
        return *method;
    }

    // Lists objects in the result without storing them. The order is kept for the copy, and an id
    // that was never stored makes the copy fail.
    void AddResults(std::initializer_list<int32_t> ids)
    {
        for (int32_t id : ids)
            FQuery->QueryResult()->Objects()->AddLocationObject(Project, id, u"Borehole "_s + QString::number(id));
    }

    // The received data archive's database, extracted.
    QString PackedDatabase(const TRecordingMailProgram& mail, const QString& archive, const QString& entry)
    {
        // Works on the copy the mail program took, so it checks what was handed over and not what
        // lies on disk afterwards.
        const QString received = mail.Received(archive);
        // The listing reads "name:size"; the part before the first colon is the name. The size is
        // left out because it depends on the content.
        EXPECT_EQ(ZipListing(received).section(u':', 0, 0), entry);
        const QString file = Extract(received, entry, FOut.path());
        // For a sound file SQLite answers this with the single row "ok".
        EXPECT_EQ(Sqlite(file, u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
        return file;
    }

    QTemporaryDir FOut;
    // Declared before the node and the method list, so it is destroyed after them and their
    // pointers to it stay valid to the end.
    std::unique_ptr<TWClass_WQQuery> FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TFakePublicationNode FNode;
    std::unique_ptr<TWClass_PublicationMethods> FMethods = TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
};

// Adds nothing to SendData. The name of its own lets these tests be instantiated for SQLite alone,
// while those of SendData run on all backends.
class SendDataSQLite : public SendData
{
};

TEST_P(SendData, TheModeFollowsTheNode)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    using TKind = IBorlexPublicationNode::TKind;
    // Each kind of node with the mode it must lead to; the other properties checked in the loop
    // are the same for all four.
    const std::pair<TKind, TSendDataMode> cases[] = {{TKind::Database, tsdm_Database},
                                                     {TKind::Project, tsdm_Project},
                                                     {TKind::ObjectQuery, tsdm_Query},
                                                     {TKind::Object, tsdm_Location}};
    for (const auto& [kind, mode] : cases) {
        // The same list is set up again for each kind, so the mode must follow the node and not
        // keep the value of the round before.
        TWClass_PublicationMethodSendData& method = Method(database, kind, u"Node"_s);
        EXPECT_EQ(method.DataSendMode, mode) << int(kind);
        EXPECT_EQ(method.MethodVUID(), 33);
        EXPECT_EQ(method.MethodHelpClassID(), 97);
        EXPECT_TRUE(method.GetExecuteEnabled());
        EXPECT_FALSE(method.CanUseLayout);
    }
}

TEST_P(SendData, AnObjectGoesIntoAFreshDatabaseOfItsOwn)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // Two objects are stored and just the first is sent, so anything of number 9 in the package
    // would be an error.
    StoreFullObject(Access(), 7);
    StoreFullObject(Access(), 9);
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::Object, u"Borehole 7"_s, Project + u"0007"_s);
    // Asked for, but no graphics window handed a layout over: no layout archive.
    method.IncludeLayout = true;
    TRecordingMailProgram mail;
    method.Run();

    ASSERT_EQ(method.Attachments().size(), 1);
    const QString archive = method.Attachments().first();
    EXPECT_EQ(QFileInfo(archive).fileName(), u"Borehole 7.ZIP"_s);
    // No recipient: the user types it in the mail program.
    EXPECT_EQ(mail.Arguments(), (QStringList{u"--utf8"_s, u"--subject"_s, u"Borlex: Borehole 7"_s, u"--attach"_s,
                                             QFileInfo(archive).absoluteFilePath()}));
    const QString packed = PackedDatabase(mail, archive, u"Borehole 7.sqlite"_s);
    // The project name and the long name read the same but come from different places: the first
    // from the caption of the node, the second from the stored object.
    EXPECT_EQ(Sqlite(packed, u"SELECT PRJ_NAME FROM LOCPRMGR"_s), QStringList{u"Borehole 7"_s});
    EXPECT_EQ(Sqlite(packed, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG"_s), QStringList{u"Borehole 7"_s});
    // Three layers for the one object; the project test finds six for two.
    EXPECT_EQ(Sqlite(packed, u"SELECT COUNT(*) FROM BORLEX_LOC_BHLAYER"_s), QStringList{u"3"_s});
    // The package's database is gone; the archive stays for the mail program until the program ends.
    EXPECT_FALSE(QFile::exists(QFileInfo(archive).path() + u"/Borehole 7.sqlite"_s));
    EXPECT_TRUE(QFile::exists(archive));
    // Stands for the end of the program here. The folder made for the package has to go along with
    // the archive.
    TempFilesToDelete().DeleteFiles();
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(archive).path()));
}

TEST_P(SendData, AProjectIsDuplicatedWithItsIdAndObjects)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    StoreFullObject(Access(), 7);
    StoreFullObject(Access(), 9);
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::Project, u"Project one"_s, Project);
    TRecordingMailProgram mail;
    method.Run();
    ASSERT_EQ(method.Attachments().size(), 1);
    const QString packed = PackedDatabase(mail, method.Attachments().first(), u"Project one.sqlite"_s);
    // A project keeps its own id in the package, and below its objects keep theirs, 7 and 9.
    EXPECT_EQ(Sqlite(packed, u"SELECT PRJ_ID FROM LOCPRMGR"_s), QStringList{Project});
    EXPECT_EQ(Sqlite(packed, u"SELECT LOCID || ':' || LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LOCID"_s),
              (QStringList{u"7:Borehole 7"_s, u"9:Borehole 9"_s}));
    // Three layers for each of the two objects.
    EXPECT_EQ(Sqlite(packed, u"SELECT COUNT(*) FROM BORLEX_LOC_BHLAYER"_s), QStringList{u"6"_s});
}

TEST_P(SendData, AQueryToSupportWithLayoutAndConfiguration)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    StoreFullObject(Access(), 7);
    StoreFullObject(Access(), 8);
    StoreFullObject(Access(), 9);
    // Object 8 is stored but not listed, so it must stay out of the package. Listing 9 before 7
    // shows in the progress that the copy follows the result and not the ids.
    AddResults({9, 7});
    // With Support set, the mail goes to this address.
    BorlexConfig()->WriteString(u"System"_s, u"SupportMailAddress"_s, u"support@example.invalid"_s);
    // The value carries a marker that is searched for in the packed configuration at the end.
    BorlexConfig()->WriteString(u"Database"_s, u"Password"_s, u"CryptPwd:secret"_s);
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::ObjectQuery, u"Query: deep/wells"_s);
    method.Support = true;
    method.IncludeConfig = true;
    method.IncludeLayout = true;
    // This time a graphic is really handed over, so IncludeLayout leads to an archive of its own,
    // named after the description.
    method.WGrafik().GraphicData = TW_Borlex::CreateRoot<TWClass_Graphic>();
    method.WGrafik().GraphicData->SetDescription(u"Site plan"_s);
    QStringList steps;
    // Keeps each report as "done/count text", such as "1/3 Borehole 9". The lambda holds a
    // reference to steps, so the method must not run after steps is gone.
    method.OnExportProgress = [&](int32_t done, int32_t count, const QString& text) {
        steps.append(QString::number(done) + u'/' + QString::number(count) + u' ' + text);
    };
    TRecordingMailProgram mail;
    method.Run();

    // The caption's characters not allowed in file names became "_".
    ASSERT_EQ(method.Attachments().size(), 3);
    // The order is fixed: the data, then the layout, then the configuration. In the first name the
    // colon and the slash of "Query: deep/wells" are both replaced, which gives "Query_
    // deep_wells".
    const QStringList names = {QFileInfo(method.Attachments()[0]).fileName(),
                               QFileInfo(method.Attachments()[1]).fileName(),
                               QFileInfo(method.Attachments()[2]).fileName()};
    EXPECT_EQ(names, (QStringList{u"Query_ deep_wells.ZIP"_s, u"Site plan.ZIP"_s,
                                  LocalizedString(2712) + u".ZIP"_s}));
    const QStringList arguments = mail.Arguments();
    ASSERT_GE(arguments.size(), 4);
    // Index 2 follows "--utf8" and "--subject". A mail to support also names the build of the
    // program in its subject.
    EXPECT_EQ(arguments[2], u"Borlex: Query_ deep_wells; Borlex-Build: "_s + QCoreApplication::applicationVersion());
    EXPECT_EQ(arguments.count(u"--attach"_s), 3);
    // The recipient comes after all the attachments.
    EXPECT_EQ(arguments.last(), u"support@example.invalid"_s);
    for (const QString& attachment : method.Attachments())
        EXPECT_TRUE(QFile::exists(attachment)) << attachment.toStdString();
    // Looks for single reports and not for the full sequence, so further steps in between do no
    // harm.
    EXPECT_TRUE(steps.contains(u"1/3 "_s + LocalizedString(2482)));
    EXPECT_TRUE(steps.contains(u"1/3 Borehole 9"_s));
    EXPECT_TRUE(steps.contains(u"2/3 Borehole 7"_s));

    const QString packed = PackedDatabase(mail, method.Attachments()[0], u"Query_ deep_wells.sqlite"_s);
    // Inside the database the caption keeps its colon and slash, as the replacement concerns file
    // names alone.
    EXPECT_EQ(Sqlite(packed, u"SELECT PRJ_NAME FROM LOCPRMGR"_s), QStringList{u"Query: deep/wells"_s});
    EXPECT_EQ(Sqlite(packed, u"SELECT LONGNAME FROM BORLEX_LOC_LOCREG ORDER BY LONGNAME"_s),
              (QStringList{u"Borehole 7"_s, u"Borehole 9"_s}));
    // The layout as one stored document.
    const QString layout = mail.Received(method.Attachments()[1]);
    EXPECT_EQ(ZipListing(layout).section(u':', 0, 0), u"Site plan.WLO"_s);
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Read back with the program's own class, which shows that the packed file is a complete
    // document and not just an entry of the right name.
    reread->ReadFromFile(Extract(layout, u"Site plan.WLO"_s, FOut.path()));
    EXPECT_EQ(reread->Description(), u"Site plan"_s);
    // The configuration without its secrets.
    const QString ini = Python(
        u"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
        "print([n for n in z.namelist() if n.upper().endswith('BORLEX.INI')][0])"_s,
        {mail.Received(method.Attachments()[2])});
    const QString iniText = Python(u"import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())"_s,
                                   {mail.Received(method.Attachments()[2]), ini});
    // Proves that the text really is the written configuration; without it an empty file would
    // pass the check for the missing secret as well.
    EXPECT_TRUE(iniText.contains(u"SupportMailAddress"_s));
    EXPECT_FALSE(iniText.contains(u"CryptPwd:"_s));

    // All three archives are on the list of files to delete, not just the one with the data.
    TempFilesToDelete().DeleteFiles();
    for (const QString& attachment : method.Attachments())
        EXPECT_FALSE(QFile::exists(attachment)) << attachment.toStdString();
}

TEST_P(SendData, AFailingCopySendsNothingAndLeavesNoDatabase)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    StoreFullObject(Access(), 7);
    // Object 77 is listed by the query, but not stored.
    AddResults({7, 77});
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::ObjectQuery, u"Broken"_s);
    TRecordingMailProgram mail;
    try {
        method.Run();
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // The last line is the general message, and the lines before it tell the cause; more than
        // one line shows that the cause was not replaced.
        const QStringList lines = ErrorLines(e);
        EXPECT_EQ(lines.last(), LocalizedString(6030));
        EXPECT_GT(lines.size(), 1) << "the cause's lines are kept";
    }
    EXPECT_FALSE(mail.Called());
    EXPECT_TRUE(method.Attachments().isEmpty());
    // Folders of other runs may match as well, so just files named after this test's caption are
    // looked for in them. Keep the caption "Broken" unique among the tests.
    const QStringList temporary = QDir(QDir::tempPath()).entryList({u"borlex-mail-*"_s}, QDir::Dirs);
    for (const QString& folder : temporary)
        EXPECT_TRUE(QDir(QDir::tempPath() + u'/' + folder).entryList({u"Broken.*"_s}, QDir::Files).isEmpty())
            << folder.toStdString();
}

TEST_P(SendData, ACancelDuringTheCopySendsNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    StoreFullObject(Access(), 7);
    StoreFullObject(Access(), 8);
    AddResults({7, 8});
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::ObjectQuery, u"Cancelled"_s);
    // The count alone would not do, since a report with done at 1 can also carry a general text,
    // as the support test shows. With the name added, the cancel falls exactly on the first
    // object.
    method.OnExportProgress = [&](int32_t done, int32_t, const QString& text) {
        if (done == 1 && text == u"Borehole 7"_s)
            method.Cancel = true;
    };
    TRecordingMailProgram mail;
    method.Run();
    // A cancel is no error: Run returns normally, and the flag tells the caller what happened.
    EXPECT_TRUE(method.Cancel);
    EXPECT_FALSE(mail.Called());
    EXPECT_TRUE(method.Attachments().isEmpty());
}

TEST_P(SendDataSQLite, TheQuerySizeIsCheckedBeforeTheRun)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::ObjectQuery, u"Large"_s);
    struct TCase
    {
        // The total number of results for the case and not an addition to the case before.
        int32_t Results;
        bool Runs;
        QString Warning;
    };
    // The border lies between 9998, which runs, and 9999, which is refused with its number in the
    // text. An empty result is refused with a text of its own.
    const TCase cases[] = {{0, false, LocalizedString(5480)},
                           {9998, true, QString()},
                           {9999, false, LocalizedStringFmt(8352, {u"9999"_s})}};
    int32_t listed = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Results);
        // Just adds what is missing, first 9998 objects and then one more, so the cases must stay
        // in rising order.
        while (listed < c.Results)
            FQuery->QueryResult()->Objects()->AddLocationObject(Project, ++listed, u"B"_s);
        // A new recorder for each round, so the texts belong to this case alone.
        TMessageDialogRecorder dialogs;
        // Starts as false, so the case that may run passes only if the check sets it.
        bool canExecute = false;
        method.CheckBeforeRun(canExecute);
        EXPECT_EQ(canExecute, c.Runs);
        // The first case leaves Cancel set and the second expects it cleared, so the check must
        // write the flag both ways.
        EXPECT_EQ(method.Cancel, !c.Runs);
        EXPECT_EQ(Unwrapped(dialogs.Texts()), c.Warning.isEmpty() ? QStringList() : Unwrapped({c.Warning}));
        if (!c.Warning.isEmpty())
            EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(5950)});
    }
    // The run asks the same: refused, nothing handed over.
    TRecordingMailProgram mail;
    // The query still lists 9999 objects from the last case. None of them is stored, but the
    // refusal comes before any copy.
    TMessageDialogRecorder dialogs;
    method.Run();
    EXPECT_FALSE(mail.Called());
    EXPECT_EQ(Unwrapped(dialogs.Texts()), Unwrapped({LocalizedStringFmt(8352, {u"9999"_s})}));
}

TEST_P(SendDataSQLite, AClosedDatabaseGoesAsItsOwnFile)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    StoreFullObject(Access(), 7);
    // The path is taken while the database is still open; the size and the bytes are compared
    // later, after it was closed.
    const QString file = QFileInfo(database.WDODatabase()->DesktopDBFileName()).absoluteFilePath();
    database.BorlexClose();
    // The star is not allowed in the archive's name and becomes "_". The entry inside keeps the
    // name of the database file and not the caption.
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::Database, u"Life*"_s);
    TRecordingMailProgram mail;
    method.Run();
    ASSERT_EQ(method.Attachments().size(), 1);
    EXPECT_EQ(QFileInfo(method.Attachments().first()).fileName(), u"Life_.ZIP"_s);
    const QString received = mail.Received(method.Attachments().first());
    // The full listing is compared, so the archive holds this one entry and nothing else, with the
    // size of the file on disk.
    EXPECT_EQ(ZipListing(received), QFileInfo(file).fileName() + u':' + QString::number(QFileInfo(file).size()));
    // The same bytes as the database file.
    EXPECT_EQ(Python(u"import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                     "print(z.read(z.namelist()[0]) == open(sys.argv[2], 'rb').read())"_s,
                     {received, file}),
              u"True"_s);
}

TEST_P(SendDataSQLite, ACancelWhilePackingLeavesNoArchive)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // A closed database is packed as its file, so the abort meets the packing and not a copy of
    // objects.
    database.BorlexClose();
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::Database, u"Life"_s);
    // The hook holds for the whole program and answers yes at the first question. The one before
    // is kept to be put back.
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([] { return true; });
    TRecordingMailProgram mail;
    // Also catches an exception, so the next line puts the hook back in any case; otherwise later
    // tests would be aborted too.
    EXPECT_NO_THROW(method.Run());
    SetUserAbortRequestedHook(previous);
    EXPECT_TRUE(method.Cancel);
    EXPECT_FALSE(mail.Called());
    EXPECT_TRUE(method.Attachments().isEmpty());
}

TEST_P(SendDataSQLite, WithoutAMailProgramTheArchiveIsKeptAndNamed)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    StoreFullObject(Access(), 7);
    TWClass_PublicationMethodSendData& method =
        Method(database, IBorlexPublicationNode::TKind::Object, u"Borehole 7"_s, Project + u"0007"_s);
    // While this lives, PATH leads to an empty folder, so python3 and sqlite3 are out of reach as
    // well. The archive is therefore checked by its existence and not read.
    TRecordingMailProgram none(false);
    try {
        method.Run();
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        // Unlike after a failed copy, the list keeps the archive: the package is complete and just
        // could not be handed over.
        ASSERT_EQ(method.Attachments().size(), 1);
        // The message gives the full path, so the user can find the archive and send it by hand.
        EXPECT_EQ(e.Message(), LocalizedStringFmt(11595, {QFileInfo(method.Attachments().first()).absoluteFilePath()}));
    }
    EXPECT_TRUE(QFile::exists(method.Attachments().first()));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(SendData);
// Written out by hand because the shared macro covers all backends. The function at the end names
// each test after its backend instead of a running number.
INSTANTIATE_TEST_SUITE_P(SQLite, SendDataSQLite, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace SendDataTest
