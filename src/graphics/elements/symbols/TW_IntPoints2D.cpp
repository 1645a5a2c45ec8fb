/*
 * Keeps a collection of integer points and gives checked access to them by index. AddPoint creates
 * a point and fills in both coordinates, while the getters and setters all go through Point, so
 * the range and type checks sit in one place.
 */
#include "graphics/elements/symbols/TW_IntPoints2D.h"

#include "graphics/elements/symbols/TW_IntPoint2D.h"

BORLEX_CLASS_IMPL(TWClass_IntPoints2D, TW_Borlex)

void TWClass_IntPoints2D::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_IntPoint2D::StaticClass());
}

void TWClass_IntPoints2D::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_IntPoint2D::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 0;
}

TWClass_IntPoint2D* TWClass_IntPoints2D::AddPoint(int32_t x, int32_t y)
{
    auto* point = AddClassToCollection<TWClass_IntPoint2D>();
    point->SetX(x);
    point->SetY(y);
    return point;
}

TWClass_IntPoint2D* TWClass_IntPoints2D::Point(qsizetype index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    TW_Borlex* item = CollectionItemClass(index);
    // Items come back as base class pointers, so the class is tested before the cast; an item of
    // another class reads as no point.
    return item && item->InheritsFrom(TWClass_IntPoint2D::StaticClass())
               ? static_cast<TWClass_IntPoint2D*>(item)
               : nullptr;
}

int32_t TWClass_IntPoints2D::GetX(qsizetype index) const
{
    const TWClass_IntPoint2D* point = Point(index);
    // With two points, index 2 gives 0, which looks like a real coordinate 0; use Point where the
    // difference matters.
    return point ? point->X() : 0;
}

int32_t TWClass_IntPoints2D::GetY(qsizetype index) const
{
    const TWClass_IntPoint2D* point = Point(index);
    return point ? point->Y() : 0;
}

void TWClass_IntPoints2D::SetX(qsizetype index, int32_t value)
{
    if (TWClass_IntPoint2D* point = Point(index))
        point->SetX(value);
}

void TWClass_IntPoints2D::SetY(qsizetype index, int32_t value)
{
    if (TWClass_IntPoint2D* point = Point(index))
        point->SetY(value);
}
