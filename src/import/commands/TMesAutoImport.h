#pragma once

#include <QString>
#include <QStringList>

// The unattended measurement import: a job text names the database, the data type, the source
// file and the links; the run imports without any window or question and keeps a protocol, which
// it saves (CR LF lines, missing folders created, written atomically) only when the job names a
// report file ("ImpRepFile"). The password of the job text is used for the login only.
class TMesAutoImport
{
public:
    // Runs the job on the registered database the job text names and returns the protocol.
    // Nothing of the run raises: every failure is a protocol line.
    static QStringList Run(const QString& jobText);
};
