#pragma once

#include "schema/objecttypes/TTableTypeSet.h"

#include <cstdint>
#include <functional>

class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_WQQuery;
class TWClass_WQResultObject;

// Each location object of the executed query in the result's order, loaded with the tables given
// as it is stored, its display name the step of the progress window of the caption; the loop ends
// when the user cancels.
void ImportForEachQueryObject(
    TWClass_Database& database, const TWClass_WQQuery& query, uint16_t progressCaption, const TTableTypeSet& tables,
    const std::function<void(TWClass_BorlexObject& object, const TWClass_WQResultObject& result)>& work);
