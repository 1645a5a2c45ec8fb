#include "../registry/RegistryTestSupport.h"
#include "BorlexTestSupport.h"
#include "MailLauncherFake.h"
#include "TextTestPrinters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ErrorReport.h"
#include "foundation/errors/TW_MailSending.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/util/Ext_Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace MailSendingTestDetail {

EBorlexError ThreeLineError()
{
    EBorlexError e = EBorlexError::CreateStr(u"disk full"_s);
    e.AddLine(u"cannot write\nthe table"_s);
    e.AddLine(u"export failed\r\nat row 3"_s);
    return e;
}

void SetEnv(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace MailSendingTestDetail

TEST(MailSending, ResultCodesGiveTheirTexts)
{
    const struct
    {
        int Result;
        QString Text;
    } cases[] = {
        {0, u"The email was handed to the mail program."_s},
        {1, u"Transmission interrupted"_s},
        {2, u"MAPI_E_FAILURE"_s},
        {6, u"MAPI_E_ACCESS_DENIED"_s},
        {7, u"General error. Possibly there is no E-Mail client installed."_s},
        {8, u"MAPI_E_TOO_MANY_SESSIONS"_s},
        {11, u"MAPI_E_ATTACHMENT_NOT_FOUND"_s},
        {26, u"MAPI_E_NOT_SUPPORTED"_s},
        {27, u"General error. Possibly there is no E-Mail client installed."_s},
        {-1, u"General error. Possibly there is no E-Mail client installed."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailResultText(c.Result), c.Text) << c.Result;
}

TEST(MailSending, ExitCodesOfTheMailStarterAreReported)
{
    const QString general = u"General error. Possibly there is no E-Mail client installed."_s;
    const struct
    {
        int ExitCode; // -1: did not end normally
        int Result;
        QString Text;
        int DialogType;
    } cases[] = {
        {0, 0, u"The email was handed to the mail program."_s, 2},
        {1, 2, u"MAPI_E_FAILURE"_s, 1},
        {2, 11, u"MAPI_E_ATTACHMENT_NOT_FOUND"_s, 1},
        {3, -1, general, 1},
        {4, -1, general, 1},
        {5, 12, u"MAPI_E_ATTACHMENT_OPEN_FAILURE"_s, 1},
        {-1, -1, general, 1},
    };
    for (const auto& c : cases) {
        TSystemHooksFake hooks;
        TMailLauncherFake launcher({true, c.ExitCode});
        EXPECT_EQ(SendMailWithAttachment(u"S"_s, QString(), QString(), QString(), u"a@b.example"_s, QString(),
                                         QString()),
                  c.Result)
            << c.ExitCode;
        ASSERT_EQ(hooks.Messages.size(), 1u) << c.ExitCode;
        EXPECT_EQ(hooks.Messages[0].Text, c.Text) << c.ExitCode;
        EXPECT_EQ(hooks.Messages[0].DialogType, c.DialogType) << c.ExitCode;
        EXPECT_EQ(hooks.Messages[0].Caption, c.DialogType == 2 ? u"Send data by email"_s : u"Error"_s);
        EXPECT_TRUE(hooks.OpenedUrls.empty());
    }
}

TEST(MailSending, TheStarterGetsAnArgumentList)
{
    TSystemHooksFake hooks;
    TMailLauncherFake launcher;
    const QString relative = u"report one.txt"_s;
    MAPISendMail(u"Error & more"_s, u"line 1\nline 2"_s, u"Me"_s, {relative, u"/tmp/b.txt"_s},
                 u"support@borlex.example"_s, u"BorlexSupport"_s, u"me@borlex.example"_s);
    ASSERT_EQ(launcher.Calls.size(), 1u);
    EXPECT_EQ(launcher.Calls[0].Program, u"xdg-email"_s);
    EXPECT_EQ(launcher.Calls[0].Arguments,
              QStringList({u"--utf8"_s, u"--subject"_s, u"Error & more"_s, u"--body"_s, u"line 1\nline 2"_s,
                           u"--attach"_s, QDir::current().absoluteFilePath(relative), u"--attach"_s,
                           u"/tmp/b.txt"_s, u"support@borlex.example"_s}));

    // Nothing given, nothing passed; an address that would read as an option goes as a URL.
    MAPISendMail(QString(), QString(), QString(), {}, QString(), QString(), QString());
    MAPISendMail(QString(), QString(), QString(), {}, u"-x@y.example"_s, QString(), QString());
    ASSERT_EQ(launcher.Calls.size(), 3u);
    EXPECT_EQ(launcher.Calls[1].Arguments, QStringList{u"--utf8"_s});
    EXPECT_EQ(launcher.Calls[2].Arguments, QStringList({u"--utf8"_s, u"mailto:-x%40y.example"_s}));
}

TEST(MailSending, WithoutTheStarterAMailtoUrlIsOpenedAndTheFileNamed)
{
    TSystemHooksFake hooks;
    TMailLauncherFake launcher({false, -1});
    EXPECT_EQ(SendMailWithAttachment(u"Error & more"_s, u"a=b"_s, QString(), u"/tmp/r.TXT"_s,
                                     u"support@borlex.example"_s, QString(), QString()),
              0);
    ASSERT_EQ(hooks.OpenedUrls.size(), 1u);
    const QUrl url = hooks.OpenedUrls[0];
    EXPECT_EQ(url.scheme(), u"mailto"_s);
    EXPECT_EQ(url.path(), u"support@borlex.example"_s);
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), u"Error & more"_s);
    EXPECT_EQ(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), u"a=b"_s);
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].DialogType, 2);
    EXPECT_EQ(hooks.Messages[0].Text, LocalizedStringFmt(5365, {u"/tmp/r.TXT"_s}));

    // No program for mailto: either.
    SetShellOpenURLHook([](const QUrl&) { return false; });
    EXPECT_EQ(SendMailWithAttachment(u"S"_s, QString(), QString(), u"/tmp/r.TXT"_s, u"a@b.example"_s,
                                     QString(), QString()),
              -1);
    ASSERT_EQ(hooks.Messages.size(), 2u);
    EXPECT_EQ(hooks.Messages[1].Text, u"General error. Possibly there is no E-Mail client installed."_s);
    EXPECT_EQ(hooks.Messages[1].DialogType, 1);
}

TEST(MailSending, RequiredAttachmentsAreNeverDroppedForAMailtoUrl)
{
    TSystemHooksFake hooks;
    {
        // No starter: an error naming the files, no mail without them.
        TMailLauncherFake launcher({false, -1});
        try {
            SendMailWithAttachments(u"Borlex: B1"_s, {u"/tmp/B1.ZIP"_s, u"/tmp/Plan.ZIP"_s}, QString());
            FAIL() << "no error";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.Message(), LocalizedStringFmt(11595, {u"/tmp/B1.ZIP, /tmp/Plan.ZIP"_s}));
        }
        EXPECT_TRUE(hooks.OpenedUrls.empty());
        EXPECT_TRUE(hooks.Messages.empty());
    }
    {
        // With the starter: the attachments in their order and no recipient; the outcome shown.
        TMailLauncherFake launcher({true, 0});
        EXPECT_EQ(SendMailWithAttachments(u"Borlex: B1"_s, {u"/tmp/B1.ZIP"_s, u"/tmp/Plan.ZIP"_s}, QString()), 0);
        ASSERT_EQ(launcher.Calls.size(), 1u);
        EXPECT_EQ(launcher.Calls[0].Arguments,
                  (QStringList{u"--utf8"_s, u"--subject"_s, u"Borlex: B1"_s, u"--attach"_s, u"/tmp/B1.ZIP"_s,
                               u"--attach"_s, u"/tmp/Plan.ZIP"_s}));
        ASSERT_EQ(hooks.Messages.size(), 1u);
        EXPECT_EQ(hooks.Messages[0].Text, LocalizedString(5364));
    }
}

TEST(MailSending, TheDefaultLauncherRunsTheStarterFromThePath)
{
    // A stand-in "xdg-email" early in the search path writes its arguments and fails as the real
    // one does without a mail program.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString argumentsFile = bin.filePath(u"arguments"_s);
    QFile script(bin.filePath(u"xdg-email"_s));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(argumentsFile) + "\"\nexit 3\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    MailSendingTestDetail::SetEnv("PATH", QFile::encodeName(bin.path()) + ':' + path);

    TSystemHooksFake hooks;
    const int result = SendMailWithAttachment(u"Sub ject"_s, QString(), QString(), QString(),
                                              u"a@b.example"_s, QString(), QString());
    MailSendingTestDetail::SetEnv("PATH", path);

    EXPECT_EQ(result, -1);
    QFile written(argumentsFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("--utf8\n--subject\nSub ject\na@b.example\n"));
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].Text, u"General error. Possibly there is no E-Mail client installed."_s);
}

TEST(ErrorReport, LinesNewestFirstEndedByCrLf)
{
    EXPECT_EQ(ErrorReportText(MailSendingTestDetail::ThreeLineError()),
              u"export failed\r\nat row 3\r\ncannot write\r\nthe table\r\ndisk full\r\n"_s);
    EXPECT_EQ(ErrorReportText(std::runtime_error("plain")), u"plain\r\n"_s);

    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"report.txt"_s);
    SaveErrorReport(fileName, EBorlexError::CreateStr(u"Gr\u00f6\u00dfe"_s));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Gr\xf6\xdf"
                                         "e\r\n"));
    // A folder that is not there: the message of a file that cannot be written, naming the file,
    // with the system's reason.
    const QString missing = folder.filePath(u"missing/report.txt"_s);
    try {
        SaveErrorReport(missing, std::runtime_error("x"));
        ADD_FAILURE() << "nothing raised";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1709);
        EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(ErrorReport, SupportMailCarriesTheReportInAFileOfItsOwn)
{
    TSystemHooksFake hooks;
    TMailLauncherFake launcher;
    std::unique_ptr<QTemporaryFile> file = SendErrorReportToSupport(MailSendingTestDetail::ThreeLineError());
    ASSERT_TRUE(file);
    const QString fileName = file->fileName();
    EXPECT_TRUE(fileName.endsWith(u".TXT"_s));
    EXPECT_TRUE(QFileInfo::exists(fileName));

    ASSERT_EQ(launcher.Calls.size(), 1u);
    const QStringList& arguments = launcher.Calls[0].Arguments;
    EXPECT_EQ(arguments.value(arguments.indexOf(u"--subject"_s) + 1), ErrorReportMailSubject());
    // The subject names the program and its version and dates them by the program file.
    const QString subject = ErrorReportMailSubject();
    const QString program =
        QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u" from: "_s;
    ASSERT_TRUE(subject.startsWith(program)) << subject.toStdString();
    const double built = Ext_StrToDateTimeLocal(subject.mid(program.size()));
    // The subject shows whole minutes only.
    EXPECT_LE(std::abs(Ext_SecondsBetween(built, GetFileDate(QCoreApplication::applicationFilePath()))), 60)
        << subject.toStdString();
    EXPECT_EQ(arguments.value(arguments.indexOf(u"--attach"_s) + 1), fileName);
    EXPECT_EQ(arguments.last(), BorlexSupportMailAddress());
    EXPECT_FALSE(arguments.contains(u"--body"_s));
    ASSERT_EQ(launcher.Calls[0].Attachments.size(), 1u);
    EXPECT_EQ(launcher.Calls[0].Attachments[0],
              QByteArray("export failed\r\nat row 3\r\ncannot write\r\nthe table\r\ndisk full\r\n"));

    // Two reports never share a file; each goes with its owner.
    std::unique_ptr<QTemporaryFile> second = SendErrorReportToSupport(std::runtime_error("x"));
    EXPECT_NE(second->fileName(), fileName);
    file.reset();
    EXPECT_FALSE(QFileInfo::exists(fileName));
}
