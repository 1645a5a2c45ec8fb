/*
 * Translates file names between their stored form with alias texts and their real folders; the
 * name passes through the entries one after another, so each replacement works on the result of
 * the previous one and list order matters.
 */
#include "documents/TADCAliasNames.h"

TADCAliasName* TADCAliasNames::GetAlias(const QString& alias) const
{
    for (TADCAliasName* entry : *this) {
        if (entry->Alias.compare(alias, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}

TADCAliasName* TADCAliasNames::AddAlias(const QString& alias, const QString& folder)
{
    auto* entry = new TADCAliasName;
    entry->Alias = alias;
    entry->Param = folder;
    Insert(entry);
    return entry;
}

QString TADCAliasNames::ResolveAliases(const QString& storedName) const
{
    QString name = storedName;
    for (const TADCAliasName* entry : *this) {
        if (!entry->Alias.isEmpty())
            name.replace(entry->Alias, entry->Param, Qt::CaseInsensitive);
    }
    return name;
}

QString TADCAliasNames::ApplyAliases(const QString& fileName) const
{
    QString name = fileName;
    for (const TADCAliasName* entry : *this) {
        // QString::replace with an empty search text inserts the replacement around every
        // character, so an entry without a folder is skipped.
        if (!entry->Param.isEmpty())
            name.replace(entry->Param, entry->Alias, Qt::CaseInsensitive);
    }
    return name;
}
