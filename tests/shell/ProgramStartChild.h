#pragma once

#include "TBorlexWindowDriver.h"

#include "shell/start/TW_SystemLibraryLoad.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QTextStream>

// In a test child: the program's start as app/main.cpp runs it (its system-library steps, then its
// windows on a program-data folder of the driver's own). False, with a "start-up failed" line on
// out, when the start reported an error.
inline bool StartTheProgramInChild(TBorlexWindowDriver& driver, QTextStream& out)
{
    RegisterSystemLibrarySteps();
    TBorlexOM& window = driver.Start();
    if (window.StartupError().isEmpty())
        return true;
    out << "start-up failed\t" << window.StartupError() << Qt::endl;
    return false;
}
