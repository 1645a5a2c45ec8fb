/*
 * Counts the list entries that hold a child object and passes over those without one.
 */
#include "schema/fields/TW_ParameterViews.h"

BORLEX_CLASS_IMPL(TWClass_ParameterViews, TW_BorlexLoaded)

qsizetype TWClass_ParameterViews::ViewCount() const
{
    qsizetype count = 0;
    for (const auto& item : Items()) {
        if (item->AsBorlex())
            ++count;
    }
    return count;
}
