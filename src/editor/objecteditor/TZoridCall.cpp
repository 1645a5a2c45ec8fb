/*
 * Turns a configured command line into a program with arguments and starts it detached. The line
 * is split before the place holders are filled in, so a project id with blanks stays one argument.
 * Errors are raised with the configured line in front of the reason.
 */
#include "editor/objecteditor/TZoridCall.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_RootFolder.h"

#include <QCoreApplication>
#include <QProcess>

using namespace Qt::StringLiterals;

// Quotes are only counted when met and are judged at the next other character. One quote switches
// the quoting, two in a row leave it as it was, and three give a literal quote: a "b c" "" yields
// a, b c and an empty argument.
QStringList TZoridCall::SplitCommandLine(const QString& commandLine)
{
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    bool hasArgument = false;
    int quoteCount = 0;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        if (c == u'"') {
            ++quoteCount;
            if (quoteCount == 3) {
                // Three quotes in a row: one literal quote, the quoting as before the three.
                current.append(u'"');
                quoteCount = 0;
            }
            continue;
        }
        if (quoteCount > 0) {
            if (quoteCount == 1)
                inQuotes = !inQuotes;
            // Remembers that quotes were seen, so that an empty quoted argument is kept although
            // no character was collected.
            hasArgument = true;
            quoteCount = 0;
        }
        if (c.isSpace() && !inQuotes) {
            if (hasArgument || !current.isEmpty())
                arguments.append(current);
            current.clear();
            hasArgument = false;
            continue;
        }
        current.append(c);
    }
    // A quote at the very end has no character after it, so its count is settled here; otherwise a
    // closing quote there would be taken as missing.
    if (quoteCount == 1)
        inQuotes = !inQuotes;
    if (quoteCount > 0)
        hasArgument = true;
    if (inQuotes)
        throw EBorlexError::CreateStr(
            commandLine + u'\n' + QCoreApplication::translate("Zorid", "A quotation mark is not closed."));
    if (hasArgument || !current.isEmpty())
        arguments.append(current);
    return arguments;
}

QStringList TZoridCall::Arguments(const QString& commandLine, const QString& programDataFolder,
                                  const QString& projectID, int32_t objectID)
{
    QStringList arguments = SplitCommandLine(commandLine);
    for (QString& argument : arguments) {
        // The folder scope exists only around this one expansion and is left before the other
        // place holders are replaced.
        if (argument.contains(QStringView(BorlexRootMacro), Qt::CaseInsensitive)) {
            // The stored form may use either separator after the macro.
            TProgramDataFolderScope folder(programDataFolder);
            argument = ExpandRootFolderMacro(argument);
        }
        argument.replace(u"*PRJ_ID*"_s, projectID, Qt::CaseInsensitive);
        argument.replace(u"*LOC_ID*"_s, QString::number(objectID), Qt::CaseInsensitive);
    }
    return arguments;
}

void TZoridCall::Start(const QString& commandLine, const QString& programDataFolder, const QString& projectID,
                       int32_t objectID)
{
    const QStringList arguments = Arguments(commandLine, programDataFolder, projectID, objectID);
    // A line of two quotes gives one empty argument, so the program name is checked as well as the
    // list.
    if (arguments.isEmpty() || arguments.first().isEmpty())
        throw EBorlexError::CreateStr(commandLine + u'\n' +
                                      QCoreApplication::translate("QProcess", "No program defined"));
    QProcess process;
    process.setProgram(arguments.first());
    process.setArguments(arguments.mid(1));
    // The program outlives this call, so its standard streams go to the null device and not to
    // those of this process.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        throw EBorlexError::CreateStr(commandLine + u'\n' + process.errorString());
}
