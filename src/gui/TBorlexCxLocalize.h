#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The texts the controls bring with them (Qt's own: context menus of the editors, the calendar,
// dialog buttons, date words) in the user's language: one translator fed from the program's text
// table, keyed by the controls' English texts. Installed before the first window and replaced on
// each language switch. Main thread only.

// Installs a translator for the current user language in place of the previous one.
void LocalizeCxTexts();
// Removes it again.
void UnlocalizeCxTexts();
// The program's text for a control's English text ("&Copy" gives text 1669 without its key);
// empty when the table does not list it.
QString LocalizedCxText(const QString& englishText);

// The dates of the words a date field understands besides dates (compared ignoring case):
// "Ostern" Easter Sunday of this year, "Himmelfahrt" and "Pfingsten" 39 and 49 days later,
// "Borlex" 8 October 2018, "jd" 3 January of this year up to that day, else of the next year.
// False for any other text; the value is then untouched.
bool SpecialDateWordToDate(const QString& text, QDate& value);
// True when the text begins one of the words (ignoring case), so that a date field takes it
// while it is typed.
bool IsSpecialDateWordPrefix(const QString& text);
// The clock of the date words ("today"); the system clock unless replaced (tests). Returns the
// clock it replaces; an empty clock restores the system clock.
using TDateWordClock = std::function<QDate()>;
TDateWordClock SetDateWordClock(TDateWordClock clock);
