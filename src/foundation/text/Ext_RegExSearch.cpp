#include "foundation/text/Ext_RegExSearch.h"

#include "foundation/errors/EBorlexError.h"

#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace ExtRegExSearchDetail {

QRegularExpression Compiled(const QString& pattern)
{
    QRegularExpression expression(pattern);
    if (!expression.isValid())
        throw EBorlexError::CreateStr(expression.errorString() + u" ("_s + pattern + u", "_s +
                                      QString::number(expression.patternErrorOffset() + 1) + u')');
    return expression;
}

// Calls visit with each match in order until it returns false.
void ForEachMatch(const QString& subject, const QString& pattern,
                  const std::function<bool(const QRegularExpressionMatch&)>& visit)
{
    const QRegularExpression expression = Compiled(pattern);
    qsizetype offset = 0;
    while (offset <= subject.size()) {
        const QRegularExpressionMatch match = expression.match(subject, offset);
        if (!match.hasMatch() || !visit(match))
            return;
        offset = match.capturedEnd() + (match.capturedLength() == 0 ? 1 : 0);
    }
}

} // namespace ExtRegExSearchDetail

QString RegExFirstMatch(const QString& subject, const QString& pattern)
{
    QString result;
    ExtRegExSearchDetail::ForEachMatch(subject, pattern, [&](const QRegularExpressionMatch& match) {
        result = match.captured();
        return false;
    });
    return result;
}

bool RegExAllMatches(const QString& subject, const QString& pattern, QStringList& list, bool clearList)
{
    if (clearList)
        list.clear();
    bool found = false;
    ExtRegExSearchDetail::ForEachMatch(subject, pattern, [&](const QRegularExpressionMatch& match) {
        found = true;
        list.append(match.captured());
        return true;
    });
    return found;
}

QString RegexMatchEndingAt(const QString& subject, const QString& pattern, int endPos)
{
    QString result;
    ExtRegExSearchDetail::ForEachMatch(subject, pattern, [&](const QRegularExpressionMatch& match) {
        // capturedEnd is the 0-based position after the match: the 1-based position of its last
        // character (of the one before it for an empty match). A later match ending there wins.
        if (match.capturedEnd() == endPos)
            result = match.captured();
        return match.capturedStart() <= endPos;
    });
    return result;
}
