#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The call of the outside program that shows an object's location on a map (configured in the
// main INI file, section "Zorid", value "ZoridShowLocation"). The configured line is split into a
// program and its arguments first (blanks separate, double quotes group, three double quotes stand
// for one literal quote, as everywhere else the program splits command lines); the place holders
// are then replaced inside the single arguments, so that no value can add or split an argument,
// and the program is started without a shell.
class TZoridCall
{
public:
    // The arguments of the line (program first); raises an EBorlexError naming the line when a
    // quote is not closed.
    static QStringList SplitCommandLine(const QString& commandLine);
    // The arguments with "$%BORLEXROOT$", "*PRJ_ID*" and "*LOC_ID*" replaced (ignoring case).
    static QStringList Arguments(const QString& commandLine, const QString& programDataFolder,
                                 const QString& projectID, int32_t objectID);
    // Starts the program detached; a start failure raises with the line and the system's reason.
    static void Start(const QString& commandLine, const QString& programDataFolder, const QString& projectID,
                      int32_t objectID);
};
