#pragma once

#include <QString>

#include <cstdint>

// Calls fn(position, length, number) for every ":P" + digits placeholder of the statement (":p"
// too), outside quotes, not part of a "::" cast and not followed by more of a name. Values put in
// at these positions are never searched again, so neither ":P1" within ":P12" nor a placeholder
// text inside a value can be hit.
template <class F> void WDO_ForEachPlaceholder(const QString& sql, F fn)
{
    QChar quote;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
            continue;
        }
        if (c != u':' || i + 2 >= n || (sql[i + 1] != u'P' && sql[i + 1] != u'p') || !sql[i + 2].isDigit() ||
            (i > 0 && sql[i - 1] == u':'))
            continue;
        qsizetype end = i + 2;
        while (end < n && sql[end].isDigit())
            ++end;
        if (end < n && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
            continue;
        fn(i, end - i, sql.mid(i + 2, end - i - 2).toInt());
        i = end - 1;
    }
}
