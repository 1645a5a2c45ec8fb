/*
 * Passes the spell-check setup and the insertion at the caret on to the global functions of the
 * same names, with itself as the edit.
 */
#include "gui/TBorlexPxButtonEdit.h"

TBorlexPxButtonEdit::TBorlexPxButtonEdit(QWidget* parent) : TBorlexButtonEdit(parent) {}

void TBorlexPxButtonEdit::SetSpellCheckHandler(bool enable, const TOnSpellCheck& handler)
{
    ::SetSpellCheckHandler(this, this, enable, handler);
}

void TBorlexPxButtonEdit::InsertTextAtCursor(const QString& text, int length)
{
    ::InsertTextAtCursor(this, text, length);
}
