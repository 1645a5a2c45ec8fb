#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// The object of a multi-object frame a log column draws: its data source names it by the frame's
// number, counted from 1; without a data source the column draws the first object.
template <class TSource> int32_t LogFrameObjectIndex(const TSource* source)
{
    return source ? int32_t(source->MFrameObjIndex()) - 1 : 0;
}

// Adds the frame's number of the column's object to the numbers, once, when the column is part of
// a multi-object frame and has a data source.
template <class TSource>
void AddLogFrameObjectNumber(const TWClass_GraphicElementar& column, const TSource* source,
                             std::vector<int32_t>& objectNumbers)
{
    if (!column.INFO_IsPartOfMFrame() || !source)
        return;
    const int32_t number = source->MFrameObjIndex();
    if (std::find(objectNumbers.begin(), objectNumbers.end(), number) == objectNumbers.end())
        objectNumbers.push_back(number);
}
