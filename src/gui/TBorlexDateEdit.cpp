/*
 * Both methods run the typed text through the editor's own validate, and only Acceptable counts,
 * so a half-typed date leaves the stored value alone.
 */
#include "gui/TBorlexDateEdit.h"

#include <QLineEdit>

TBorlexDateEdit::TBorlexDateEdit(QWidget* parent) : TBorlexCxDateEdit(parent) {}

void TBorlexDateEdit::ValidateSilently()
{
    QString text = lineEdit()->text();
    int position = 0;
    if (validate(text, position) == QValidator::Acceptable)
        setDateTime(dateTimeFromText(text));
}

bool TBorlexDateEdit::TextIsDate() const
{
    QString text = lineEdit()->text();
    int position = 0;
    return validate(text, position) == QValidator::Acceptable;
}
