#include "automation/links/TW_WLQuery.h"

#include "automation/links/TW_WLQueryParam.h"
#include "automation/links/TW_WLQueryParams.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WLQuery, TW_Borlex)

void TWClass_WLQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropQueryName);
    InitBorlexClass<TWClass_WLQueryParams>(PropQueryParams, 1);
    InitProperty<TW_PropertyString>(PropExtendedParams);
}

QString TWClass_WLQuery::GetUserClassName() const
{
    return QueryName().isEmpty() ? LocalizedString(2384) : QueryName();
}

TWClass_WLQueryParams* TWClass_WLQuery::QueryParams() const
{
    return ChildAs<TWClass_WLQueryParams>(PropQueryParams);
}

QString TWClass_WLQuery::URLText(qsizetype number, const std::function<QString(const QString&)>& value) const
{
    const auto valueText = [&](const QString& text) { return value ? value(text) : text; };
    QString text = u"&Query"_s + QString::number(number) + u'=' + valueText(QueryName());
    if (const TWClass_WLQueryParams* params = QueryParams()) {
        for (qsizetype i = 0; i < params->Count(); ++i) {
            const TWClass_WLQueryParam* param = params->Item(i);
            if (param && param->IsDefined())
                text += u"~Param"_s + QString::number(i + 1) + u'=' + valueText(param->Param());
        }
    }
    if (!ExtendedParams().isEmpty())
        text += u'~' + valueText(ExtendedParams());
    return text;
}
