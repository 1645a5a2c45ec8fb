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
