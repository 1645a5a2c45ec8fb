/*
 * Keeps the collection of areas and finds the one a chart value falls in. PrepareRegions1000 must
 * run before AreaOfValue, as it builds the regions tested there and picks NullPoly, the fallback.
 * Points changed afterwards need a new preparation, since the lookup reads only the prepared
 * regions.
 */
#include "graphics/elements/lines/TW_UserPolyLines.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"

BORLEX_CLASS_IMPL(TWClass_UserPolyLines, TW_Borlex)

void TWClass_UserPolyLines::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UserPolyLine::StaticClass());
}

void TWClass_UserPolyLines::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_UserPolyLine::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 201;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_UserPolyLines::GetUserClassName() const
{
    return LocalizedString(3457);
}

TWClass_UserPolyLine* TWClass_UserPolyLines::Area(qsizetype index) const
{
    // Gives null for an index out of range as well as for an item of another class.
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_UserPolyLine*>(At(index)) : nullptr;
}

TWClass_UserPolyLine* TWClass_UserPolyLines::AddArea()
{
    return static_cast<TWClass_UserPolyLine*>(
        InsertClassToCollection(Count(), TWClass_UserPolyLine::StaticClass()));
}

void TWClass_UserPolyLines::PrepareRegions1000()
{
    // Cleared first, so that an area chosen in an earlier run is not kept once it has points.
    NullPoly = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_UserPolyLine* area = Area(i);
        TWClass_PolyPoints* points = area ? area->PolyPoints() : nullptr;
        if (!points)
            continue;
        points->CreatePolyRegion1000();
        // Only the first area without points is taken; later ones are ignored.
        if (!NullPoly && points->Count() == 0)
            NullPoly = area;
    }
}

void TWClass_UserPolyLines::DeleteRegions1000()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_UserPolyLine* area = Area(i); area && area->PolyPoints())
            area->PolyPoints()->FreePolyRegion1000();
}

TWClass_UserPolyLine* TWClass_UserPolyLines::AreaOfValue(double x, double y) const
{
    // The value must be scaled by the same 1000 as the regions: x = 12.3456 is tested as 12346.
    const QPoint value(Ext_RoundEven32(x * 1000), Ext_RoundEven32(y * 1000));
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_UserPolyLine* area = Area(i);
        const TWClass_PolyPoints* points = area ? area->PolyPoints() : nullptr;
        // Where areas overlap, the lowest index wins. An area without a prepared region is passed
        // over.
        if (points && points->PolyRegion1000 && points->PolyRegion1000->containsPoint(value, Qt::OddEvenFill))
            return area;
    }
    return NullPoly;
}
