#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

// The program's save dialog. It asks before overwriting, needs an existing folder, and takes the
// default extension from the selected filter (again whenever the user picks another file type):
// a name typed without extension gets it, and a name with another extension is refused with a
// message and the dialog shown again, unless ExtensionDifferent is set. The folder of the chosen
// name is remembered under BorlexRegKey and offered the next time no name is given.
class TEIO_SaveName
{
public:
    // One entry "description|pattern" per line (patterns separated by ";"); a line without "|"
    // is a pattern list alone.
    QStringList Filters;
    // 1-based; on OK the filter the user chose.
    int FilterIndex = 1;
    // The name shown first; on OK the chosen name.
    QString FileName;
    // The purpose the folder is remembered for; empty remembers nothing.
    QString BorlexRegKey;
    // Whether a name with another extension than the filter's is accepted.
    bool ExtensionDifferent = false;

    // Shows the dialog until the user chooses an acceptable name (true) or cancels (false).
    bool Execute();
    // The dialog while it is shown; none otherwise.
    QFileDialog* FSDlg() const { return FFSDlg; }

private:
    QFileDialog* FFSDlg = nullptr;
};
