#pragma once

#include "foundation/text/TW_Variant.h"

#include <QString>

#include <vector>

// The values of a bound statement: each value a condition hands over gets the next placeholder
// ":P0", ":P1", ... in the text, so that no entered value ever becomes part of the SQL text.
class TWQ_SQLArgs
{
public:
    // The placeholder of the appended value.
    QString Add(const TWVariant& value);
    const std::vector<TWVariant>& Values() const { return FValues; }
    qsizetype Count() const { return static_cast<qsizetype>(FValues.size()); }
    void Clear() { FValues.clear(); }

private:
    std::vector<TWVariant> FValues;
};
