#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of this start. The main block parses it before anything else; the
// configuration root takes the "-af" folder from it.
struct BORLEX_StartInfo
{
    // "-service": the background service instance; it changes only the instance name.
    bool StartAsService = false;
    // An argument beginning "-ti": start hidden with a tray icon.
    bool StartAsTray = false;
    // "-automation" (any case): started by the session bus for a call of an automation client;
    // the main window starts hidden.
    bool StartByAutomation = false;
    // The folder after "-af" (absolute, with a trailing "/"), also one that does not exist yet: the
    // first start installs into it. Empty when none was given or it names a file.
    QString AF_Folder;
    // The last argument that names an existing file: a graphic file to open.
    QString LoadGraphicFile;
    // The text after "-em", unchanged: name=value pairs joined by "&" that may hold a user name and
    // a password. It is handed to the running instance in memory and never written anywhere.
    QString ExecuteMethod;
    // The full path of the program file (argument 0).
    QString ApplicationEXE;
};

// Fills the record from the arguments (argument 0 the program file). Each argument is unquoted
// first (one leading and one trailing single quote, then one leading and one trailing double
// quote), then tested in this order, the first match deciding: "-service" (any case),
// "-automation" (any case), begins with "-ti", begins with "-af" (the rest a folder), begins with
// "-em" (the rest the command text), names an existing file. Anything else is ignored.
void ParseCommandLine(const QStringList& arguments, BORLEX_StartInfo& info);

// The name that only one running instance may hold: "BorlexServiceInstance" for a service start,
// else "BorlexInstance".
QString BorlexInstanceName(const BORLEX_StartInfo& info);
