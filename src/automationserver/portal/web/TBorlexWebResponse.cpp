/*
 * Looks headers up by name ignoring case, so setting "content-type" after "Content-Type" replaces
 * the value in place and keeps the first spelling; an absent header reads as empty.
 */
#include "automationserver/portal/web/TBorlexWebResponse.h"

void TBorlexWebResponse::SetCustomHeader(const QString& name, const QString& value)
{
    for (auto& header : CustomHeaders) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    CustomHeaders.append({name, value});
}

QString TBorlexWebResponse::CustomHeader(const QString& name) const
{
    for (const auto& header : CustomHeaders) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QString();
}
