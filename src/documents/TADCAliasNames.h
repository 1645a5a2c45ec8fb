#pragma once

#include "documents/TADCAliasName.h"
#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>

// The folder aliases of one database, in table order; the list owns them.
class TADCAliasNames : public TBorlexObjectCollection<TADCAliasName>
{
public:
    TADCAliasNames() : TBorlexObjectCollection<TADCAliasName>(true) {}

    // The first alias whose text equals the text ignoring case; none.
    TADCAliasName* GetAlias(const QString& alias) const;
    bool HasAlias(const QString& alias) const { return GetAlias(alias) != nullptr; }
    // Appends a new alias and returns it.
    TADCAliasName* AddAlias(const QString& alias, const QString& folder);

    // Every occurrence of an alias text replaced by its folder, aliases in list order, ignoring
    // case; a name without aliases comes back unchanged.
    QString ResolveAliases(const QString& storedName) const;
    // The reverse: every occurrence of a folder replaced by its alias text.
    QString ApplyAliases(const QString& fileName) const;
};
