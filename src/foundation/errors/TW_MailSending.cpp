/*
 * Turns a mail request into one command line for "xdg-email" and, when that program cannot start,
 * into a "mailto:" URL. The public senders shape their arguments and meet in SendMail, which
 * launches the program, maps its exit code to a result code, shows the message box and returns
 * that code. The launch goes through a hook that SetMailProgramLauncher fills, so the way a
 * program is run can be replaced without touching the composing. A call returns after the launched
 * run is over and the outcome has been reported.
 */
#include "foundation/errors/TW_MailSending.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace TWMailSendingDetail {

constexpr uint16_t TextHandedOver = 5364;
constexpr uint16_t TextAttachByHand = 5365;
constexpr uint16_t TextCaption = 5359;
constexpr uint16_t TextErrorCaption = 2787;
constexpr uint16_t TextInterrupted = 5361;
constexpr uint16_t TextGeneralError = 5463;
constexpr uint16_t TextNoMailProgram = 11595;

// The named failures, codes 2 to 26; code 7 has no name.
constexpr std::array<const char16_t*, 25> NamedFailures = {
    u"MAPI_E_FAILURE",
    u"MAPI_E_LOGON_FAILURE",
    u"MAPI_E_DISK_FULL",
    u"MAPI_E_INSUFFICIENT_MEMORY",
    u"MAPI_E_ACCESS_DENIED",
    nullptr,
    u"MAPI_E_TOO_MANY_SESSIONS",
    u"MAPI_E_TOO_MANY_FILES",
    u"MAPI_E_TOO_MANY_RECIPIENTS",
    u"MAPI_E_ATTACHMENT_NOT_FOUND",
    u"MAPI_E_ATTACHMENT_OPEN_FAILURE",
    u"MAPI_E_ATTACHMENT_WRITE_FAILURE",
    u"MAPI_E_UNKNOWN_RECIPIENT",
    u"MAPI_E_BAD_RECIPTYPE",
    u"MAPI_E_NO_MESSAGES",
    u"MAPI_E_INVALID_MESSAGE",
    u"MAPI_E_TEXT_TOO_LARGE",
    u"MAPI_E_INVALID_SESSION",
    u"MAPI_E_TYPE_NOT_SUPPORTED",
    u"MAPI_E_AMBIGUOUS_RECIPIENT",
    u"MAPI_E_MESSAGE_IN_USE",
    u"MAPI_E_NETWORK_FAILURE",
    u"MAPI_E_INVALID_EDITFIELDS",
    u"MAPI_E_INVALID_RECIPS",
    u"MAPI_E_NOT_SUPPORTED",
};
// The code of entry 0 of NamedFailures, subtracted to get an index: code 11 is entry 9,
// MAPI_E_ATTACHMENT_NOT_FOUND. The nullptr for code 7 keeps the later entries in step.
constexpr int FirstNamedFailure = 2;
constexpr int FailureCode = 2;
constexpr int AttachmentNotFoundCode = 11;
constexpr int AttachmentOpenFailureCode = 12;

// Empty: the mail program is started and waited for.
constinit TBorlexFunctionHook<TMailProgramLauncher> LauncherHook(u"MailProgramLauncher");
const TBorlexHookRegistration LauncherHookRegistered(LauncherHook, bhd_Serves);

TMailProgramRun RunAndWait(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The output of the program goes straight to this process's own output, so nothing has to be
    // read here while waiting.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    // Started stays false here alone, and this is what sends SendMail on to the "mailto:" URL.
    if (!process.waitForStarted())
        return {};
    // An event loop needs an application object; without one the wait simply blocks the thread.
    if (QCoreApplication::instance()) {
        // The mail program may keep the starter running until the mail is done: the windows keep
        // painting, but take no input that could start something else meanwhile.
        QEventLoop loop;
        // Connected before the state is tested: a program that has already ended emits no further
        // finished signal, and a loop entered then would never quit.
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        process.waitForFinished(-1);
    }
    // A crash has no usable exit code; -1 falls to the default case of MailResultOfXdgEmailExit.
    if (process.exitStatus() != QProcess::NormalExit)
        return {true, -1};
    return {true, process.exitCode()};
}

TMailProgramRun Launch(const QString& program, const QStringList& arguments)
{
    // A copy: the launcher may be replaced while the program runs.
    const TMailProgramLauncher launcher = LauncherHook.Current();
    return launcher ? launcher(program, arguments) : RunAndWait(program, arguments);
}

QString Encoded(const QString& text)
{
    // Percent-encoding leaves ASCII only, so Latin-1 loses nothing. It also keeps "&" and "="
    // inside a value from splitting the fields: "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl MailtoUrl(const QString& subject, const QString& body, const QString& recipientAddress)
{
    // Empty fields are left out, and with none left the URL gets no "?". Subject "Hi" and body "A
    // b" give "?subject=Hi&body=A%20b".
    QStringList fields;
    if (!subject.isEmpty())
        fields.append(u"subject="_s + Encoded(subject));
    if (!body.isEmpty())
        fields.append(u"body="_s + Encoded(body));
    QString text = u"mailto:"_s + Encoded(recipientAddress);
    if (!fields.isEmpty())
        text += u'?' + fields.join(u'&');
    // The text is already encoded; strict mode takes it as it stands instead of trying to correct
    // it.
    return QUrl(text, QUrl::StrictMode);
}

// The information text is shown for a hand-over only; other codes bring their own text from
// MailResultText.
void Report(int result, const QString& informationText)
{
    if (result == MailResultHandedOver)
        MessageBoxText(informationText, LocalizedString(TextCaption), 2);
    else
        MessageBoxText(MailResultText(result), LocalizedString(TextErrorCaption), 1);
}

// The mail handed to "xdg-email"; without it a "mailto:" URL, unless the attachments are required.
int SendMail(const QString& subject, const QString& body, const QStringList& files,
             const QString& recipientAddress, bool attachmentsRequired)
{
    // Each value is an argument of its own and passes no shell, so blanks and quotes in a subject
    // or body need no escaping.
    QStringList arguments{u"--utf8"_s};
    if (!subject.isEmpty())
        arguments << u"--subject"_s << subject;
    if (!body.isEmpty())
        arguments << u"--body"_s << body;
    QStringList absoluteFiles;
    for (const QString& file : files) {
        // The absolute path does not depend on the working directory of the started program, and
        // the messages below show the user where the file lies.
        absoluteFiles.append(QFileInfo(file).absoluteFilePath());
        arguments << u"--attach"_s << absoluteFiles.last();
    }
    // An address is the last argument; one that starts like an option goes in URL form.
    if (recipientAddress.startsWith(u'-'))
        arguments.append(u"mailto:"_s + Encoded(recipientAddress));
    else if (!recipientAddress.isEmpty())
        arguments.append(recipientAddress);

    const TMailProgramRun run = Launch(u"xdg-email"_s, arguments);
    // Once the program has started, its result is final, failures included. The URL is not tried
    // afterwards, so the user does not face a second mail.
    if (run.Started) {
        const int result = MailResultOfXdgEmailExit(run.ExitCode);
        Report(result, LocalizedString(TextHandedOver));
        return result;
    }
    // An empty file list passes even when attachments are required, since nothing could get lost.
    if (attachmentsRequired && !absoluteFiles.isEmpty())
        throw EBorlexError::CreateResFmt(TextNoMailProgram, {absoluteFiles.join(u", "_s)});
    // No starter: a mail without the attachments, which the user adds by hand.
    const int result = Ext_ShellOpenURL(MailtoUrl(subject, body, recipientAddress)) ? MailResultHandedOver
                                                                                    : MailResultNoMailProgram;
    Report(result, absoluteFiles.isEmpty()
                       ? LocalizedString(TextHandedOver)
                       : LocalizedStringFmt(TextAttachByHand, {absoluteFiles.join(u", "_s)}));
    return result;
}

} // namespace TWMailSendingDetail

TMailProgramLauncher SetMailProgramLauncher(TMailProgramLauncher launcher)
{
    return TWMailSendingDetail::LauncherHook.Install(std::move(launcher));
}

int MailResultOfXdgEmailExit(int exitCode)
{
    using namespace TWMailSendingDetail;
    // Exit codes not listed, -1 among them, take the default branch.
    switch (exitCode) {
    case 0:
        return MailResultHandedOver;
    case 1: // bad command line
        return FailureCode;
    case 2: // an attachment does not exist
        return AttachmentNotFoundCode;
    case 5: // an attachment cannot be read
        return AttachmentOpenFailureCode;
    default: // 3: no mail program found, 4: it could not be started
        return MailResultNoMailProgram;
    }
}

QString MailResultText(int result)
{
    using namespace TWMailSendingDetail;
    if (result == MailResultHandedOver)
        return LocalizedString(TextHandedOver);
    if (result == 1)
        return LocalizedString(TextInterrupted);
    // Code 12 gives index 10, a name. Code 7 gives index 5, the nullptr, and -1 gives index -3;
    // both end at the general text.
    const int index = result - FirstNamedFailure;
    if (index >= 0 && index < int(NamedFailures.size()) && NamedFailures[size_t(index)])
        return QString::fromUtf16(NamedFailures[size_t(index)]);
    return LocalizedString(TextGeneralError);
}

int SendMailWithAttachment(const QString& subject, const QString& body, const QString& originatorName,
                           const QString& attachmentFile, const QString& recipientAddress,
                           const QString& recipientName, const QString& originatorAddress)
{
    QStringList files;
    if (!attachmentFile.isEmpty())
        files.append(attachmentFile);
    return MAPISendMail(subject, body, originatorName, files, recipientAddress, recipientName,
                        originatorAddress);
}

int MAPISendMail(const QString& subject, const QString& body, const QString& /*originatorName*/,
                 const QStringList& files, const QString& recipientAddress, const QString& /*recipientName*/,
                 const QString& /*originatorAddress*/)
{
    return TWMailSendingDetail::SendMail(subject, body, files, recipientAddress, false);
}

int SendMailWithAttachments(const QString& subject, const QStringList& files, const QString& recipientAddress)
{
    // The empty body leaves out the "--body" argument.
    return TWMailSendingDetail::SendMail(subject, QString(), files, recipientAddress, true);
}
