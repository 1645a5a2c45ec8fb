/*
 * Ties a stored query to its file and derives the entry's display name and compare key from the
 * file name.
 */
#include "querymodel/TW_WQSystemQuery.h"

#include "querymodel/TW_WQQuery.h"

#include <QFileInfo>

BORLEX_CLASS_IMPL(TWClass_WQSystemQuery, TW_Borlex)

void TWClass_WQSystemQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WQQuery>(1, 1);
}

void TWClass_WQSystemQuery::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* entry = dynamic_cast<const TWClass_WQSystemQuery*>(source))
        FileName = entry->FileName;
}

QString TWClass_WQSystemQuery::GetUserClassName() const
{
    // Only the last extension is cut: "Q\Wells.v2.WSQ" gives "Wells.v2".
    return QFileInfo(QString(FileName).replace(u'\\', u'/')).completeBaseName();
}

bool TWClass_WQSystemQuery::CollectionCompareItemID(TWVariant& id) const
{
    // The folder is not part of the id, so equally named files in different sub-folders compare as
    // equal.
    id = TWVariant(GetUserClassName().toUpper());
    return true;
}

TWClass_WQQuery* TWClass_WQSystemQuery::GetWQQuery() const
{
    return ChildAs<TWClass_WQQuery>(1);
}
