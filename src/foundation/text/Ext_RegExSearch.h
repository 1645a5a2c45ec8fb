#pragma once

#include <QString>
#include <QStringList>

// Searches of a text with a regular expression (PCRE through QRegularExpression, default options:
// case-sensitive, no multi-line or extended syntax). Each search goes on from the end of the
// previous match; an empty match moves on by one character. Positions count characters from 1.
// A pattern that does not compile raises an EBorlexError with the library's message.

// The text of the first match; empty when there is none.
QString RegExFirstMatch(const QString& subject, const QString& pattern);
// Appends the text of every match to the list (emptied first when clearList is set, also when
// nothing matches); false when the pattern does not match at all.
bool RegExAllMatches(const QString& subject, const QString& pattern, QStringList& list, bool clearList);
// The text of the last match whose last character stands at endPos; empty when no match ends there.
QString RegexMatchEndingAt(const QString& subject, const QString& pattern, int endPos);
