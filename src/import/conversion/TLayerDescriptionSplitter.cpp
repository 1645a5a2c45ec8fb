#include "import/conversion/TLayerDescriptionSplitter.h"

#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

bool TLayerDescriptionSplitter::IsDelimiter(QChar c) const
{
    if (c == u';' || c == u',' || c == u'-')
        return true;
    return m_UseBrackets && (c == u'(' || c == u')');
}

void TLayerDescriptionSplitter::SetText(const QString& text)
{
    m_Codes.clear();
    m_Delimiters.clear();
    m_Semikolon = -1;
    if (text.isEmpty())
        return;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsDelimiter(text[i]))
            continue;
        m_Codes.append(text.mid(start, i - start));
        m_Delimiters.append(QString(text[i]));
        if (text[i] == u';')
            m_Semikolon = static_cast<int>(m_Delimiters.size() - 1);
        start = i + 1;
    }
    m_Codes.append(text.mid(start));
}

QString TLayerDescriptionSplitter::GetText() const
{
    QString text;
    for (qsizetype k = 0; k < m_Codes.size(); ++k) {
        text += m_Codes[k];
        if (k >= m_Delimiters.size())
            continue;
        // A closing bracket left behind a shortened code list is written too.
        if (k + 1 < m_Codes.size() || m_Delimiters[k] == u")"_s)
            text += m_Delimiters[k];
    }
    return text;
}

bool TLayerDescriptionSplitter::CheckMainRock(QStringList& actionList)
{
    if (m_Codes.isEmpty())
        return false;
    bool changed = false;
    auto toUpper = [&](qsizetype i) {
        const qsizetype k = m_Lowers.indexOf(m_Codes[i]);
        if (k < 0 || k >= m_Uppers.size())
            return;
        actionList.append(LocalizedStringFmt(9122, {m_Lowers[k], m_Uppers[k]}));
        m_Codes[i] = m_Uppers[k];
        changed = true;
    };
    if (m_Semikolon < 0) {
        toUpper(0);
        return changed;
    }
    for (qsizetype i = 0; i <= m_Semikolon && i < m_Codes.size(); ++i)
        toUpper(i);
    for (qsizetype i = m_Semikolon + 1; i < m_Codes.size(); ++i) {
        const qsizetype k = m_Uppers.indexOf(m_Codes[i]);
        if (k < 0 || k >= m_Lowers.size())
            break;
        actionList.append(LocalizedStringFmt(9271, {m_Uppers[k], m_Lowers[k]}));
        m_Codes[i] = m_Lowers[k];
        changed = true;
    }
    return changed;
}

bool TLayerDescriptionSplitter::CheckUebergang(QStringList& /*actionList*/)
{
    bool changed = false;
    const qsizetype count = m_Codes.size();
    auto delimiterIs = [&](qsizetype i, const QString& d) { return i < m_Delimiters.size() && m_Delimiters[i] == d; };
    for (qsizetype i = 0; i < count; ++i) {
        // An abbreviated transition: G2-3 is G2-G3.
        const QString& code = m_Codes[i];
        if (code.size() == 1 && code[0] >= u'0' && code[0] <= u'9' && i > 0 && delimiterIs(i - 1, u"-"_s)) {
            QString previous = m_Codes[i - 1];
            previous.removeIf([](QChar c) { return c >= u'1' && c <= u'9'; });
            m_Codes[i] = previous + code;
            changed = true;
        }
        QString& current = m_Codes[i];
        const bool hasNext = i + 1 < count;
        if (current.startsWith(u"Z:l:"_s)) {
            const bool bare = current.size() == 4;
            current = u"du("_s + current.mid(4);
            if (delimiterIs(i, u"-"_s) && hasNext) {
                m_Codes[i + 1] += u')';
                if (bare) {
                    m_Codes[i] = u"duh("_s;
                    m_Delimiters[i].clear();
                }
            } else {
                current += u')';
            }
            changed = true;
        } else if (current.startsWith(u"Z:FL:"_s) || current.startsWith(u"Z:Fl:"_s)) {
            current[4] = u'(';
            if (delimiterIs(i, u"-"_s) && hasNext)
                m_Codes[i + 1] += u')';
            else
                current += u')';
            changed = true;
        } else if (current.indexOf(u':') == 1 && delimiterIs(i, u"-"_s) && hasNext &&
                   !m_Codes[i + 1].contains(u':')) {
            // A qualifier such as U: spreads over the transition.
            m_Codes[i + 1] = current.left(2) + m_Codes[i + 1];
            changed = true;
        }
    }
    return changed;
}

QString TLayerDescriptionSplitter::FindPreviousInAufz(const QString& code) const
{
    qsizetype position = m_Codes.indexOf(code);
    if (position <= 0)
        return QString();
    if (m_Codes[position - 1] == u"voe"_s)
        --position;
    if (position == 0)
        return QString();
    if (position - 1 < m_Delimiters.size() && m_Delimiters[position - 1] == u","_s)
        return m_Codes[position - 1];
    return QString();
}

void TLayerDescriptionSplitter::ChangeCode(const QString& oldCode, const QString& newCode)
{
    for (QString& code : m_Codes) {
        if (code == oldCode)
            code = newCode;
    }
}

void TLayerDescriptionSplitter::ClearDelimitersWhenOneCodeLeft()
{
    qsizetype nonEmpty = 0;
    QString kept;
    for (const QString& code : m_Codes) {
        if (!code.isEmpty()) {
            ++nonEmpty;
            kept = code;
        }
    }
    if (nonEmpty != 1)
        return;
    m_Codes = QStringList{kept};
    m_Delimiters.clear();
    m_Semikolon = -1;
}

void TLayerDescriptionSplitter::DeleteOne(qsizetype index)
{
    const bool enclosed = index > 0 && index < m_Delimiters.size() && m_Delimiters[index - 1] == u"("_s &&
                          m_Delimiters[index] == u")"_s;
    if (enclosed) {
        // The bracket pair held only this code: both go, and what stood behind the ")" joins the
        // code before the "(".
        m_Codes[index - 1] += m_Codes.value(index + 1);
        m_Codes.remove(index, qMin<qsizetype>(2, m_Codes.size() - index));
        m_Delimiters.remove(index - 1, 2);
    } else if (index > 0) {
        m_Codes.removeAt(index);
        m_Delimiters.removeAt(index - 1);
    } else {
        m_Codes.removeAt(0);
        if (!m_Delimiters.isEmpty())
            m_Delimiters.removeAt(0);
    }
    // An empty code left at the place goes with the delimiter before it.
    const qsizetype place = enclosed ? index - 1 : qMax<qsizetype>(index, 0);
    if (place < m_Codes.size() && m_Codes[place].isEmpty() && m_Codes.size() > 1) {
        m_Codes.removeAt(place);
        m_Delimiters.removeAt(place > 0 ? place - 1 : 0);
    }
}

void TLayerDescriptionSplitter::DeleteRange(const QString& firstCode, const QString& secondCode)
{
    const qsizetype first = m_Codes.indexOf(firstCode);
    if (first < 0)
        return;
    if (secondCode == DelOnlyOne) {
        DeleteOne(first);
        ClearDelimitersWhenOneCodeLeft();
        return;
    }
    // The end: the first code equal to secondCode outside the brackets opened inside the range;
    // brackets closed in the range that were opened before it are counted.
    qsizetype end = m_Codes.size();
    int depth = 0;
    int closedOutside = 0;
    for (qsizetype j = first + 1; j < m_Codes.size(); ++j) {
        const QString& before = m_Delimiters[j - 1];
        if (before == u"("_s) {
            ++depth;
        } else if (before == u")"_s) {
            if (depth > 0)
                --depth;
            else
                ++closedOutside;
        }
        if (!secondCode.isEmpty() && depth == 0 && m_Codes[j] == secondCode) {
            end = j;
            break;
        }
    }
    if (first > 0) {
        m_Codes.remove(first, end - first);
        m_Delimiters.remove(first - 1, end - first);
    } else {
        m_Codes.remove(0, end);
        m_Delimiters.remove(0, qMin(end, m_Delimiters.size()));
        if (m_Codes.isEmpty())
            m_Delimiters.clear();
    }
    // A ")" removed with the range takes its "(" before the range along: the codes on both sides
    // of that "(" join.
    for (qsizetype k = qMin(first - 1, m_Delimiters.size() - 1); k >= 0 && closedOutside > 0; --k) {
        if (m_Delimiters[k] != u"("_s)
            continue;
        m_Codes[k] += m_Codes.value(k + 1);
        m_Codes.removeAt(k + 1);
        m_Delimiters.removeAt(k);
        --closedOutside;
    }
    m_Semikolon = static_cast<int>(m_Delimiters.lastIndexOf(u";"_s));
    ClearDelimitersWhenOneCodeLeft();
}
