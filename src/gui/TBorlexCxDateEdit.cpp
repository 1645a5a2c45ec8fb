#include "gui/TBorlexCxDateEdit.h"

#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexCxLocalize.h"

#include <QKeyEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TBorlexCxDateEditDetail {

// The empty state is the minimum, shown as a blank.
const QDateTime& NullDateTime()
{
    static const QDateTime null(QDate(100, 1, 1), QTime(0, 0));
    return null;
}

} // namespace TBorlexCxDateEditDetail

TBorlexCxDateEdit::TBorlexCxDateEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    setMinimumDateTime(TBorlexCxDateEditDetail::NullDateTime());
    setSpecialValueText(u" "_s);
    setDisplayFormat(u"dd.MM.yyyy"_s);
    setDateTime(TBorlexCxDateEditDetail::NullDateTime());
}

void TBorlexCxDateEdit::CxDateEditSetDateTimeKind()
{
    FDateTimeKind = true;
    setDisplayFormat(u"dd.MM.yyyy HH:mm:ss"_s);
}

bool TBorlexCxDateEdit::IsNull() const
{
    return dateTime() == TBorlexCxDateEditDetail::NullDateTime();
}

double TBorlexCxDateEdit::GetValue() const
{
    if (IsNull())
        return 0.0;
    const QDateTime shown = dateTime();
    double value = 0.0;
    const QTime time = FDateTimeKind ? shown.time() : QTime(0, 0);
    if (!Ext_EncodeDateTime(shown.date().year(), shown.date().month(), shown.date().day(), time.hour(),
                            time.minute(), time.second(), time.msec(), value))
        return 0.0;
    return value;
}

void TBorlexCxDateEdit::SetValue(double value)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (value <= 0.0 || !Ext_DecodeDateTime(value, year, month, day, hour, minute, second, msec)) {
        setDateTime(TBorlexCxDateEditDetail::NullDateTime());
        return;
    }
    const QTime time = FDateTimeKind ? QTime(hour, minute, second, msec) : QTime(0, 0);
    setDateTime(QDateTime(QDate(year, month, day), time));
}

void TBorlexCxDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        // The calendar opens on Alt+Down.
        QKeyEvent open(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
        QDateTimeEdit::keyPressEvent(&open);
        event->accept();
        return;
    }
    // The date words ("Ostern", "jd", ...) are typed over the date: letters that begin a word are
    // gathered, and the complete word sets its date.
    const QString typed = event->text();
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier) {
        if (typed.size() == 1 && typed.at(0).isLetter()) {
            const QString word = FDateWord + typed;
            if (IsSpecialDateWordPrefix(word)) {
                FDateWord = word;
                if (QDate date; SpecialDateWordToDate(word, date)) {
                    FDateWord.clear();
                    setDateTime(QDateTime(date, FDateTimeKind ? dateTime().time() : QTime(0, 0)));
                }
                event->accept();
                return;
            }
        }
    }
    FDateWord.clear();
    // A digit that fills its part moves on to the next part; the separator typed after it (as users
    // type "18.05.2024") belongs to that move and must not skip a part.
    // Only a printed separator goes: Backspace, Delete and Escape do what they always do.
    const bool separator = typed.size() == 1 && QStringView(u".,/-").contains(typed.at(0));
    if (separator && FPartFilled &&
        (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ShiftModifier)) {
        FPartFilled = false;
        event->accept();
        return;
    }
    // An empty editor shows a blank that takes no digits: the first digit starts from today at the
    // day, so that the date typed replaces it part by part.
    if (IsNull() && typed.size() == 1 && typed.at(0).isDigit() &&
        (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    const int part = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    FPartFilled = typed.size() == 1 && typed.at(0).isDigit() && currentSectionIndex() > part;
}
