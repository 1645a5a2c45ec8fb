#pragma once

#include "schema/objecttypes/TTableTypeSet.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TPJO_Database;
class TWClass_Database;
class TWClass_WQQuery;

// The query method that replaces a value in one field of one table of every object of a query.
// Each object is loaded, changed and saved (with its history) in a transaction of its own.
class TWClass_QueryMethod_SearchAndReplace
{
public:
    // The number of values replaced. withWildCard takes the search term as a mask of "*" and "?"
    // ("*" matches empty entries too, "* *" only empty ones), else codes are replaced within the
    // value. readOnlyCount counts the objects that, or whose table or field, may not be changed;
    // protocol receives "(nnnn)  name" per changed object. cancelled tells that the user's cancel
    // ended the walk after the object at hand.
    int32_t Execute(TPJO_Database& database, TWClass_Database* registered, TWClass_WQQuery& query,
                    bool withWildCard, int32_t& readOnlyCount, QStringList& protocol, const TTableTypeSet& tableTypes,
                    const QString& toReplace, const QString& toSearch, const QString& fieldName,
                    const QString& tableDescriptor, bool& cancelled);
};
