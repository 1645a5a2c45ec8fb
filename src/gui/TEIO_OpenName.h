#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

// The program's open dialog: only an existing file can be chosen. It starts in the folder of
// FileName, or without one in the folder remembered under BorlexRegKey, and remembers the folder
// of the chosen file there.
class TEIO_OpenName
{
public:
    // The name whose folder the dialog starts in; on OK the chosen file.
    QString FileName;
    // One entry "description|pattern" per line (patterns separated by ";"); a line without "|"
    // is a pattern list alone.
    QStringList Filters;
    // 1-based; on OK the filter the user chose.
    int FilterIndex = 1;
    // The purpose the folder is remembered for; empty remembers nothing.
    QString BorlexRegKey;

    // True with FileName and FilterIndex set when the user chose a file; false on Cancel.
    bool Execute();
    // The dialog while it is shown; none otherwise.
    QFileDialog* FODlg() const { return FFODlg; }

private:
    QFileDialog* FFODlg = nullptr;
};
