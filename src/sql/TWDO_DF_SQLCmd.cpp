/*
 * Flattens a copy of the statement; CR LF becomes two blanks.
 */
#include "sql/TWDO_DF_SQLCmd.h"

QString TWDO_DF_SQLCmd::SQLCmdText() const
{
    QString text = SQLCmd;
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}
