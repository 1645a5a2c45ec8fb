#include "graphics/elements/base/TGO_PortalData.h"

#include "foundation/config/TExtMemIniFile.h"

using namespace Qt::StringLiterals;

namespace TGOPortalDataDetail {

// The values of the section's keys that begin with the prefix (ignoring case), in section order.
QStringList PrefixedValues(const TBorlexCustomIniFile& params, const QString& section, const QString& prefix)
{
    QStringList keys;
    params.ReadSection(section, keys);
    QStringList values;
    for (const QString& key : keys)
        if (key.startsWith(prefix, Qt::CaseInsensitive))
            values.append(params.ReadString(section, key, QString()));
    return values;
}

QStringList SplitParts(const QString& value)
{
    const QChar separator = value.contains(u'~') ? u'~' : u'+';
    QStringList parts;
    for (const QString& part : value.split(separator)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts;
}

} // namespace TGOPortalDataDetail

void TGO_PortalData::InitFromRequestString(const QString& request)
{
    TExtMemIniFile ini;
    ini.SetStringsFromString(request);
    InitFromParams(ini);
}

void TGO_PortalData::InitFromParams(const TBorlexCustomIniFile& params)
{
    using namespace TGOPortalDataDetail;
    DataBase = params.ReadString(u"Database"_s, u"Name"_s, QString());
    UserName = params.ReadString(u"Database"_s, u"Username"_s, QString());
    Password = params.ReadString(u"Database"_s, u"Password"_s, QString());
    ObjectIDs = PrefixedValues(params, u"Objects"_s, u"ObjectID"_s);
    PortalQueries.clear();
    for (const QString& value : PrefixedValues(params, u"QueryParams"_s, u"Query"_s)) {
        QStringList parts = SplitParts(value);
        if (parts.isEmpty())
            continue;
        TGO_PortalQuery query;
        query.QueryName = parts.takeFirst();
        query.QueryParams = parts;
        PortalQueries.append(query);
    }
    QLConfigs = PrefixedValues(params, u"QLConfigs"_s, u"QLConfig"_s);
    VersionName = params.ReadString(u"Params"_s, u"VersionName"_s, QString());
    Scale = params.ReadInteger(u"Params"_s, u"Scale"_s, 0);
    DocumentName = params.ReadString(u"DOCUMENT"_s, u"Name"_s, QString());
}

bool TGO_PortalData::ObjectIsSelectedWOMObject(const QString& request)
{
    InitFromRequestString(request);
    return !ObjectIDs.isEmpty() &&
           ObjectIDs.front().compare(u"SelectedWOMObject"_s, Qt::CaseInsensitive) == 0;
}

void TGO_PortalData::AssignPortalData(const TGO_PortalData& source)
{
    DataBase = source.DataBase;
    UserName = source.UserName;
    Password = source.Password;
    PortalQueries = source.PortalQueries;
    ObjectIDs.append(source.ObjectIDs);
    QLConfigs.append(source.QLConfigs);
    VersionName = source.VersionName;
    Scale = source.Scale;
}
