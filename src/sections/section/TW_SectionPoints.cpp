/*
 * Keeps the vertices of a section line as a typed collection and answers questions about them:
 * their extent, an exact lookup and an export to a file. Reads go through Point, which yields null
 * for an entry of another class, so the loops here skip such entries instead of failing.
 */
#include "sections/section/TW_SectionPoints.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "sections/section/TW_SectionPoint.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_SectionPoints, TW_Borlex)

namespace TWSectionPointsDetail {
constexpr uint16_t TextLineOfSection = 2776;
constexpr double NoExtentMin = 1e27;
} // namespace TWSectionPointsDetail

void TWClass_SectionPoints::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SectionPoint::StaticClass());
}

void TWClass_SectionPoints::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7398;
}

QString TWClass_SectionPoints::GetUserClassName() const
{
    return LocalizedString(TWSectionPointsDetail::TextLineOfSection);
}

void TWClass_SectionPoints::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SectionPoint::StaticClass();
}

void TWClass_SectionPoints::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// The class check is what makes the static_cast valid. An entry of another class and a null item
// both come back as null, so callers have to test the result.
TWClass_SectionPoint* TWClass_SectionPoints::Point(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_SectionPoint::StaticClass())
               ? static_cast<TWClass_SectionPoint*>(item)
               : nullptr;
}

TWClass_SectionPoint* TWClass_SectionPoints::AddPoint(double x, double y, int32_t papX, int32_t papY,
                                                      const QString& projectID, int16_t locationID)
{
    auto* point = AddClassToCollection<TWClass_SectionPoint>();
    point->SetXCoord(x);
    point->SetYCoord(y);
    point->SetProjectID(projectID);
    point->SetLocationID(locationID);
    // StartDistance is not set here and stays 0; whoever needs segment lengths fills it in
    // afterwards.
    point->PapX = papX;
    point->PapY = papY;
    return point;
}

void TWClass_SectionPoints::GetMaxLineKoord(double& minR, double& minH, double& maxR, double& maxH) const
{
    using TWSectionPointsDetail::NoExtentMin;
    // Inverted start values let the first vertex replace all four: (10, 5) followed by (4, 8) ends
    // with R from 4 to 10 and H from 5 to 8.
    minR = minH = NoExtentMin;
    maxR = maxH = -NoExtentMin;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SectionPoint* point = Point(i);
        if (!point)
            continue;
        minR = std::min(minR, point->XCoord());
        maxR = std::max(maxR, point->XCoord());
        minH = std::min(minH, point->YCoord());
        maxH = std::max(maxH, point->YCoord());
    }
}

TWClass_SectionPoint* TWClass_SectionPoints::FindSectionPoint(double x, double y) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SectionPoint* point = Point(i);
        // A plain == on doubles: a search for 0.3 misses a vertex stored as 0.1 + 0.2.
        if (point && point->XCoord() == x && point->YCoord() == y)
            return point;
    }
    return nullptr;
}

void TWClass_SectionPoints::SaveAsUngenerateLin(const QString& fileName) const
{
    // The vertices as the world points of an open polyline.
    auto points = CreateRoot<TWClass_PolyPoints>();
    // An entry that Point rejects is left out, which joins its neighbours directly.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_SectionPoint* point = Point(i))
            points->AddPoint(0, 0, point->XCoord(), point->YCoord(), false);
    points->SaveToUngenerate(fileName, true, false);
}
