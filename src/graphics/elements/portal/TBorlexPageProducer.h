#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Produces an HTML page from a template whose tags start with "<#" and end with ">": a tag name,
// then blank-separated parameters (a parameter in double quotes may hold blanks). Each tag is
// replaced by what the tag handler gives for it, nothing without a handler; the rest of the
// template is copied as it stands, an unterminated tag as well. Settings carries the name=value
// settings the page builders put in before producing.
class TBorlexPageProducer
{
public:
    using THTMLTagHandler =
        std::function<void(const QString& tagName, const QStringList& tagParams, QString& replaceText)>;

    QString HTMLDoc;
    QStringList Settings;
    THTMLTagHandler OnHTMLTag;

    QString Content() const;

    // The parameters of a tag's text after its name.
    static QStringList SplitTagParams(const QString& text);
};
