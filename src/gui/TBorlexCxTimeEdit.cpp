/*
 * Edits hours and minutes and exchanges them as text, with midnight standing for "no time", so
 * that an entered 00:00 reads back as empty.
 */
#include "gui/TBorlexCxTimeEdit.h"

using namespace Qt::StringLiterals;

TBorlexCxTimeEdit::TBorlexCxTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(u"HH:mm"_s);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

void TBorlexCxTimeEdit::SetTimeText(const QString& text)
{
    // Takes "7:05" as well as "07:05"; text that is no time becomes 00:00.
    const QTime time = QTime::fromString(text.trimmed(), u"H:mm"_s);
    setTime(text.trimmed().isEmpty() || !time.isValid() ? QTime(0, 0) : time);
}

QString TBorlexCxTimeEdit::GetTimeText() const
{
    return time() == QTime(0, 0) ? QString() : time().toString(u"HH:mm"_s);
}
