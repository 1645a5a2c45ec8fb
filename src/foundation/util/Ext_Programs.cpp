/*
 * Turns command lines and file extensions into running programs and gives file types their
 * descriptions. To open a file, its extension becomes a MIME type, the type's default desktop
 * entry supplies an Exec value, and that value becomes a command line with "%1" where the file
 * goes. The command line is then split into arguments, and only after that is the file name put
 * in. Both ways of starting a program end in RunProgram, which raises on a failed start. Unknown
 * extensions and types without a program travel through these steps as empty strings.
 */
#include "foundation/util/Ext_Programs.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_DesktopEntries.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace ExtProgramsDetail {

// Number of the localized text that GetFileTypeDescription puts after the extension when the type
// has no description of its own.
constexpr uint16_t FileTextNumber = 2523;

// Field codes of an Exec value that stand for the file or files to open.
bool IsFileFieldCode(const QString& code)
{
    return code == u"%f"_s || code == u"%F"_s || code == u"%u"_s || code == u"%U"_s;
}

// An Exec argument with its field codes resolved: file codes become "%1", "%%" a "%", the
// others nothing.
QString ResolveFieldCodes(const QString& argument)
{
    QString result;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar c = argument.at(i);
        // A "%" at the very end has no code letter after it and stays as it is.
        if (c != u'%' || i + 1 >= argument.size()) {
            result.append(c);
            continue;
        }
        const QString code = argument.mid(i, 2);
        // Steps over the code letter so that it is not copied as text: "--icon=%i" becomes
        // "--icon=", and "50%%" becomes "50%".
        ++i;
        if (code == u"%%"_s)
            result.append(u'%');
        else if (IsFileFieldCode(code))
            result.append(u"%1"_s);
    }
    return result;
}

// An argument as QProcess::splitCommand reads it back.
QString QuotedArgument(const QString& argument)
{
    if (argument == u"%1"_s)
        return u"\"%1\""_s;
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || c.isSpace() || c == u'"';
    if (!needsQuotes)
        return argument;
    QString escaped = argument;
    // Three quotes are read back as one literal quote, so the argument say "hi" is written as "say
    // """hi"""".
    escaped.replace(u"\""_s, u"\"\"\""_s);
    return u'"' + escaped + u'"';
}

QString ExtensionMimeType(const QString& ext)
{
    if (ext.size() < 2 || !ext.startsWith(u'.'))
        return QString();
    // Only the name is looked at, so the made-up "file.txt" need not exist. An extension without a
    // match gives an empty list here, not a general fallback type; among several matches the first
    // counts.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(u"file"_s + ext);
    return types.isEmpty() ? QString() : types.first().name();
}

[[noreturn]] void RaiseStartFailure(const QString& commandLine, const QString& reason)
{
    throw EBorlexError::CreateStr(commandLine + u'\n' + reason);
}

void RunProgram(const QString& commandLine, const QStringList& arguments, bool wait)
{
    // An empty command line splits into no arguments, so a file type without a registered program
    // ends here.
    if (arguments.isEmpty() || arguments.first().isEmpty())
        RaiseStartFailure(commandLine, QCoreApplication::translate("QProcess", "No program defined"));
    QProcess process;
    process.setProgram(arguments.first());
    process.setArguments(arguments.mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    if (!wait) {
        // A detached process outlives this object; its output is discarded because nobody here
        // reads it.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        if (!process.startDetached())
            RaiseStartFailure(commandLine, process.errorString());
        return;
    }
    // The child writes straight to this program's own output and error streams, so nothing has to
    // be read while waiting.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1))
        RaiseStartFailure(commandLine, process.errorString());
    // Blocks without a time limit. The exit code is not examined: only a failed start raises.
    process.waitForFinished(-1);
}

} // namespace ExtProgramsDetail

void ExecuteProgram(const QString& commandLine, int32_t showWindow, bool wait)
{
    Q_UNUSED(showWindow);
    ExtProgramsDetail::RunProgram(commandLine, QProcess::splitCommand(commandLine), wait);
}

void OpenWithAssociatedProgram(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    const QString command = GetFileAssociationCommand(suffix.isEmpty() ? QString() : u'.' + suffix);
    // Splitting comes before the file name is put in, so "/tmp/my file.txt" stays one argument in
    // spite of its space.
    QStringList arguments = QProcess::splitCommand(command);
    for (QString& argument : arguments) {
        if (argument.contains(u"%1"_s)) {
            argument.replace(argument.indexOf(u"%1"_s), 2, fileName);
            break;
        }
    }
    // This copy with the file name filled in serves only as the text of a start error; the process
    // gets the argument list.
    QString commandLine = command;
    const qsizetype placeholder = commandLine.indexOf(u"%1"_s);
    if (placeholder >= 0)
        commandLine.replace(placeholder, 2, fileName);
    ExtProgramsDetail::RunProgram(commandLine, arguments, false);
}

QString GetFileAssociationCommand(const QString& ext)
{
    const QString mimeType = ExtProgramsDetail::ExtensionMimeType(ext);
    if (mimeType.isEmpty())
        return QString();
    QString entryFile = DefaultDesktopEntryFor(mimeType);
    if (entryFile.isEmpty()) {
        // A more general type's program opens it too (a C source as plain text).
        for (const QString& ancestor : QMimeDatabase().mimeTypeForName(mimeType).allAncestors()) {
            entryFile = DefaultDesktopEntryFor(ancestor);
            if (!entryFile.isEmpty())
                break;
        }
    }
    const std::optional<TDesktopEntry> entry =
        entryFile.isEmpty() ? std::nullopt : ReadDesktopEntry(entryFile);
    if (!entry)
        return QString();
    QStringList command;
    for (const QString& argument : DesktopExecArguments(entry->Exec)) {
        const QString resolved = ExtProgramsDetail::ResolveFieldCodes(argument);
        // An argument that held nothing but a dropped code, such as "%i", is left out instead of
        // reaching the program as an empty one.
        if (!resolved.isEmpty() || argument.isEmpty())
            command.append(ExtProgramsDetail::QuotedArgument(resolved));
    }
    return command.join(u' ');
}

QString GetFileTypeDescription(const QString& ext)
{
    if (ext.isEmpty())
        return QString();
    const QString dotted = ext.startsWith(u'.') ? ext : u'.' + ext;
    const QString mimeType = ExtProgramsDetail::ExtensionMimeType(dotted);
    if (mimeType.isEmpty())
        return QString();
    const QString description = QMimeDatabase().mimeTypeForName(mimeType).comment();
    if (!description.isEmpty())
        return description;
    return dotted.mid(1) + u'-' + LocalizedString(ExtProgramsDetail::FileTextNumber);
}
