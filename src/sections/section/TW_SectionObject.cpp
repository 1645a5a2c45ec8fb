/*
 * Models one location object on a cross section. Identity, coordinates and scene data live in
 * properties, while the page frame is a borrowed runtime pointer that is cleared on setup and
 * teardown. Position type and frame together decide whether the object can be used for
 * construction, and distances to other objects come from the calculated coordinates, not the
 * registered ones.
 */
#include "sections/section/TW_SectionObject.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "sections/section/TW_SectionObjectScenePositions.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_SectionObject, TW_Borlex)

void TWClass_SectionObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropProjectID);
    InitProperty<TW_PropertyInt16>(PropLocationID);
    InitProperty<TW_PropertyString>(PropShortName);
    InitProperty<TW_PropertyString>(PropLongName);
    InitProperty<TW_PropertyReal>(PropXCoord);
    InitProperty<TW_PropertyReal>(PropYCoord);
    InitProperty<TW_PropertyReal>(PropZCoordB);
    InitProperty<TW_PropertyReal>(PropZCoordE);
    InitProperty<TW_PropertyReal>(PropXCalcCoord);
    InitProperty<TW_PropertyReal>(PropYCalcCoord);
    InitProperty<TW_PropertyReal>(PropXIntersectCoord);
    InitProperty<TW_PropertyReal>(PropYIntersectCoord);
    // Marks the object as assigned to no part of the line; 0 would be indistinguishable from a
    // first index.
    if (InitProperty<TW_PropertyInt16>(PropLineSection))
        SetLineSection(-1);
    InitProperty<TW_PropertyByte>(PropPositionType);
    InitBorlexClass<TWClass_IDList>(PropSceneIDs);
    InitProperty<TW_PropertyInt16>(PropGraphicLayerID);
    InitBorlexClass<TWClass_SectionObjectScenePositions>(PropScenePositions);
    InitProperty<TW_PropertyWord32>(PropEPSG);
}

void TWClass_SectionObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ObjectFrame = nullptr;
}

void TWClass_SectionObject::DoneRuntimeFields()
{
    // Dropped before the base teardown runs, so nothing called from there can reach the frame
    // through this object.
    ObjectFrame = nullptr;
    TW_Borlex::DoneRuntimeFields();
}

TSectionPositionType TWClass_SectionObject::PositionType() const
{
    return SectionEnumOf(GetPVByte(PropPositionType), TSectionPositionType::spt_projection);
}

TWClass_IDList* TWClass_SectionObject::SceneIDs() const
{
    return ChildAs<TWClass_IDList>(PropSceneIDs);
}

TWClass_SectionObjectScenePositions* TWClass_SectionObject::ScenePositions() const
{
    return ChildAs<TWClass_SectionObjectScenePositions>(PropScenePositions);
}

bool TWClass_SectionObject::CanUsedForConstruction() const
{
    // The order matters: the frame pointer is tested before DATA_FirstObject is called on it, and
    // an unpositioned object is turned down without touching the frame.
    return Positioned() && ObjectFrame && ObjectFrame->DATA_FirstObject();
}

double TWClass_SectionObject::CalcDistanceBetween(const TWClass_SectionObject& other) const
{
    // Calculated coordinates of (0, 0) and (3, 4) give 5. Elevation plays no part, and swapping
    // the two objects gives the same result.
    return std::hypot(XCalcCoord() - other.XCalcCoord(), YCalcCoord() - other.YCalcCoord());
}
