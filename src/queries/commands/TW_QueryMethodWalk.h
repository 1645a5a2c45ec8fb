#pragma once

#include "schema/objecttypes/TTableTypeSet.h"

#include <cstdint>
#include <functional>

class TObjectDatabaseAccess;
class TWClass_BorlexObject;
class TWClass_WQQuery;
class TWClass_WQResultObject;

// Walks the result objects of the query in order under the progress window (captioned by the text
// number, cancel allowed): each one is loaded afresh with the tables of the set and handed to the
// step, and freed before the next. cancelled tells that the user's cancel ended the walk after the
// object at hand.
void WalkQueryObjects(TObjectDatabaseAccess& access, const TWClass_WQQuery& query, uint16_t progressText,
                      const TTableTypeSet& tables, bool& cancelled,
                      const std::function<void(const TWClass_WQResultObject&, TWClass_BorlexObject&)>& step);
