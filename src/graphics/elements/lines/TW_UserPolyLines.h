#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_UserPolyLine;

// The areas of a chart design. While a chart draws, each area's points are prepared as a region of
// real values times 1000; a value outside every area takes the fill of the first area without
// points (NullPoly).
class TWClass_UserPolyLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserPolyLines)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Areas".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_UserPolyLine* Area(qsizetype index) const;
    TWClass_UserPolyLine* AddArea();

    void PrepareRegions1000();
    void DeleteRegions1000();
    // The first area whose prepared region holds the value (x, y), else NullPoly (none without it).
    TWClass_UserPolyLine* AreaOfValue(double x, double y) const;

    // Run-time: the first area without points, set by PrepareRegions1000.
    TWClass_UserPolyLine* NullPoly = nullptr;
};
