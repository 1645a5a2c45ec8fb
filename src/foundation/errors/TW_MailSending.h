#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Mail with attachments, handed to the desktop's mail program: "xdg-email" is started with an
// argument list; where it cannot be started, a "mailto:" URL is opened instead and the message
// names the files the user has to attach by hand. The mail program shows the composed mail for
// editing and sending, so a success only means that the mail was handed over, never that it was
// sent. The outcome is reported in a message box (TW_SystemUtils.h) and returned as a result
// code:
//   0 handed over, 1 transmission interrupted, 2 to 26 (except 7) the failures that have a name
//   of their own (MailResultText), every other value a general failure (-1: no mail program).

// One run of a program to its end.
struct TMailProgramRun
{
    bool Started = false; // false when the program could not be started at all
    int ExitCode = -1;    // -1 when it did not end normally
};
using TMailProgramLauncher =
    std::function<TMailProgramRun(const QString& program, const QStringList& arguments)>;

// Default: runs the program with QProcess and waits for its end, processing no user input in
// the meantime. Setting an empty launcher restores the default; returns the one it replaces.
TMailProgramLauncher SetMailProgramLauncher(TMailProgramLauncher launcher);

constexpr int MailResultHandedOver = 0;
constexpr int MailResultNoMailProgram = -1;

// The result code of an exit code of "xdg-email" (-1 for a run that did not end normally).
int MailResultOfXdgEmailExit(int exitCode);
// The message of a result code.
QString MailResultText(int result);

// One mail with at most one attachment (an empty file name means none).
int SendMailWithAttachment(const QString& subject, const QString& body, const QString& originatorName,
                           const QString& attachmentFile, const QString& recipientAddress,
                           const QString& recipientName, const QString& originatorAddress);
// The same with a list of attachment files. The mail program sends from the user's own account
// and takes plain addresses, so the originator and the recipient's display name are not passed.
int MAPISendMail(const QString& subject, const QString& body, const QString& originatorName,
                 const QStringList& files, const QString& recipientAddress, const QString& recipientName,
                 const QString& originatorAddress);
// A mail whose attachments are its point (a data package): as MAPISendMail, but where the mail
// program cannot be started, no mail without them is opened: 11595 is raised naming the files,
// which stay where they are for the user to attach by hand.
int SendMailWithAttachments(const QString& subject, const QStringList& files, const QString& recipientAddress);
