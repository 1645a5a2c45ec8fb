#pragma once

#include <QString>

// One SQL statement of a command. The caller sets the text; the connection runs SQLCmdText.
class TWDO_DF_SQLCmd
{
public:
    TWDO_DF_SQLCmd() = default;

    void Clear() { SQLCmd.clear(); }
    void Assign(const TWDO_DF_SQLCmd& source) { SQLCmd = source.SQLCmd; }
    // The text with every CR and every LF replaced by a blank, so that drivers that refuse line
    // breaks accept it.
    QString SQLCmdText() const;

    QString SQLCmd;
};
