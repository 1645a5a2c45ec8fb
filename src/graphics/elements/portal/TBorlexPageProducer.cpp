/*
 * Fills an HTML template in one pass from left to right: Content finds each tag, splits it into
 * name and parameters and lets OnHTMLTag supply the replacement.
 */
#include "graphics/elements/portal/TBorlexPageProducer.h"

using namespace Qt::StringLiterals;

QString TBorlexPageProducer::Content() const
{
    QString result;
    result.reserve(HTMLDoc.size());
    qsizetype position = 0;
    while (position < HTMLDoc.size()) {
        const qsizetype start = HTMLDoc.indexOf(u"<#"_s, position);
        const qsizetype end = start < 0 ? -1 : HTMLDoc.indexOf(u'>', start + 2);
        if (end < 0) {
            result += QStringView(HTMLDoc).mid(position);
            break;
        }
        result += QStringView(HTMLDoc).mid(position, start - position);
        // In "a<#N x>b" start is 1 and end is 6, so the tag is the 3 characters "N x".
        const QString tag = HTMLDoc.mid(start + 2, end - start - 2);
        qsizetype nameEnd = 0;
        while (nameEnd < tag.size() && !tag.at(nameEnd).isSpace())
            ++nameEnd;
        QString replaceText;
        if (OnHTMLTag)
            OnHTMLTag(tag.left(nameEnd), SplitTagParams(tag.mid(nameEnd)), replaceText);
        result += replaceText;
        // Continues behind the tag in the template, so tags inside a replacement are not expanded.
        position = end + 1;
    }
    return result;
}

QStringList TBorlexPageProducer::SplitTagParams(const QString& text)
{
    QStringList params;
    QString current;
    bool quoted = false;
    // Set by a quote as well, so that "" counts as an empty parameter while a run of blanks adds
    // none.
    bool any = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any)
                params.append(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        params.append(current);
    return params;
}
