/*
 * Holds the objects of a cross section and answers searches, counts and extents over them by
 * linear scans. The scans go through Object, which gives null for an item of another class, so
 * each loop tests the pointer before using it. Methods concerned with the drawn section also
 * require Positioned, while the coordinate searches and CalcMinMax take every object. The scene
 * methods keep each object's scene ids and scene positions in step.
 */
#include "sections/section/TW_SectionObjects.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjectScenePositions.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_SectionObjects, TW_Borlex)

namespace TWSectionObjectsDetail {
constexpr uint16_t TextObjects = 1408;
// Start value for the extent search, far outside usual coordinates, so that the first object
// replaces it.
constexpr double NoExtentMin = 1e27;
// Half the width of the square in which a line vertex meets an object.
constexpr double OnPointTolerance = 0.009;
// A range of zero width is widened by this on both sides.
constexpr double ZeroRangeWidening = 50;
} // namespace TWSectionObjectsDetail

void TWClass_SectionObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SectionObject::StaticClass());
}

void TWClass_SectionObjects::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7396;
}

QString TWClass_SectionObjects::GetUserClassName() const
{
    return LocalizedString(TWSectionObjectsDetail::TextObjects);
}

void TWClass_SectionObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_SectionObject::StaticClass();
}

void TWClass_SectionObjects::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    // The requested class is ignored and the info goes back to its default-constructed state,
    // whatever the caller had put in it.
    info = TTW_ClipboardInfo();
}

TWClass_SectionObject* TWClass_SectionObjects::Object(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_SectionObject::StaticClass())
               ? static_cast<TWClass_SectionObject*>(item)
               : nullptr;
}

bool TWClass_SectionObjects::CalcMinMax(double& minR, double& minH, double& maxR, double& maxH) const
{
    using namespace TWSectionObjectsDetail;
    // The limits start inverted, minimum above maximum, so the first object sets all four. They
    // keep these values when the method returns false, so callers have to check the result before
    // using them.
    minR = minH = NoExtentMin;
    maxR = maxH = -NoExtentMin;
    bool any = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SectionObject* object = Object(i);
        if (!object)
            continue;
        any = true;
        minR = std::min(minR, object->XCalcCoord());
        maxR = std::max(maxR, object->XCalcCoord());
        minH = std::min(minH, object->YCalcCoord());
        maxH = std::max(maxH, object->YCalcCoord());
    }
    if (!any)
        return false;
    // Only exactly equal limits are widened, and each axis on its own. A single object at x 120
    // gives 70 to 170, while objects at 120 and 120.5 keep their range of 0.5.
    if (minR == maxR) {
        minR -= ZeroRangeWidening;
        maxR += ZeroRangeWidening;
    }
    if (minH == maxH) {
        minH -= ZeroRangeWidening;
        maxH += ZeroRangeWidening;
    }
    return true;
}

TWClass_SectionObject* TWClass_SectionObjects::FirstInRect(const QPoint& mapPoint, int32_t w) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SectionObject* object = Object(i);
        // With w 5 and a point at x 100 the square runs from 95 up to but not including 105. With
        // w 0 the two conditions exclude each other and nothing is found.
        if (object && object->MapPapX >= mapPoint.x() - w && object->MapPapX < mapPoint.x() + w &&
            object->MapPapY >= mapPoint.y() - w && object->MapPapY < mapPoint.y() + w)
            return object;
    }
    return nullptr;
}

TWClass_SectionObject* TWClass_SectionObjects::ReturnBrg(const QString& projectID, int32_t locationID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SectionObject* object = Object(i);
        // Both parts are needed for a match: the same location id under another project is a
        // different object.
        if (object && object->ProjectID() == projectID && object->LocationID() == locationID)
            return object;
    }
    return nullptr;
}

TWClass_SectionObject* TWClass_SectionObjects::FirstOnPnt(double rx, double ry) const
{
    using TWSectionObjectsDetail::OnPointTolerance;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SectionObject* object = Object(i);
        // Both edges are excluded here, unlike in FirstInRect. The axes are tested separately, so
        // an object 0.008 away in x and in y still matches although its direct distance is about
        // 0.011.
        if (object && object->XCalcCoord() - OnPointTolerance < rx &&
            rx < object->XCalcCoord() + OnPointTolerance && object->YCalcCoord() - OnPointTolerance < ry &&
            ry < object->YCalcCoord() + OnPointTolerance)
            return object;
    }
    return nullptr;
}

qsizetype TWClass_SectionObjects::SchnittBrgC() const
{
    // The result can be smaller than Count(), so it is no upper bound for an index into the list.
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_SectionObject* object = Object(i); object && object->Positioned())
            ++count;
    return count;
}

void TWClass_SectionObjects::ResetSceneIDs()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_SectionObject* object = Object(i)) {
            // Ids and positions are cleared together, because a position left behind would be
            // found again by a later scene with the same id.
            object->SceneIDs()->FreeAll();
            object->ScenePositions()->FreeAll();
        }
    }
}

void TWClass_SectionObjects::AddSceneID(uint32_t sceneID)
{
    // Only the id is recorded. No position entry is made, so GetPosition gives (0, 0) for the
    // scene until one is added.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_SectionObject* object = Object(i))
            object->SceneIDs()->AddNotExistingID(sceneID);
}

void TWClass_SectionObjects::DeleteSceneID(uint32_t sceneID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_SectionObject* object = Object(i)) {
            // Repeated until DeleteID reports nothing more to delete, so an id listed several
            // times disappears completely. The loop relies on DeleteID returning false once the id
            // is gone.
            while (object->SceneIDs()->DeleteID(sceneID)) {
            }
            object->ScenePositions()->DeletePosition(sceneID);
        }
    }
}

bool TWClass_SectionObjects::HasObjectsWithTableClassData() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SectionObject* object = Object(i);
        // This test has to stay ahead of the chain below, which follows ObjectFrame and its first
        // data object without further null checks.
        if (!object || !object->CanUsedForConstruction())
            continue;
        const TWClass_ObjectTypeDefinitions* definitions =
            object->ObjectFrame->DATA_FirstObject()->ObjectTypeDefinitions();
        if (definitions && definitions->HasTableStructureWithTableClassData())
            return true;
    }
    return false;
}

bool TWClass_SectionObjects::HasProjectedObjects() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SectionObject* object = Object(i);
        // A projected object that cannot be used for construction does not count.
        if (object && object->CanUsedForConstruction() &&
            object->PositionType() == TSectionPositionType::spt_projection)
            return true;
    }
    return false;
}

TWClass_SectionObject* TWClass_SectionObjects::FindSectionObjectByLayer(int32_t layerID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SectionObject* object = Object(i);
        // An object that is not positioned is passed over even when its layer id matches, so
        // IsLayerOfSection is false for a layer that only such objects use.
        if (object && object->Positioned() && object->GraphicLayerID() == layerID)
            return object;
    }
    return nullptr;
}

TWClass_SectionObject* TWClass_SectionObjects::FindPreviousObjectInSection(qsizetype currentIndex) const
{
    // The object at currentIndex itself is not considered. An index past the end is clamped: with
    // 4 objects, index 9 starts at 3. Index 0 or less gives null because the loop does not run.
    for (qsizetype i = std::min(currentIndex, Count()) - 1; i >= 0; --i)
        if (TWClass_SectionObject* object = Object(i); object && object->Positioned())
            return object;
    return nullptr;
}

TWClass_SectionObject* TWClass_SectionObjects::FindNextObjectInSection(qsizetype currentIndex) const
{
    // Index -1 starts at 0 and so asks for the first positioned object; lower values are clamped
    // to the same start. The last index gives null.
    for (qsizetype i = std::max<qsizetype>(currentIndex + 1, 0); i < Count(); ++i)
        if (TWClass_SectionObject* object = Object(i); object && object->Positioned())
            return object;
    return nullptr;
}

void TWClass_SectionObjects::GetObjectsStartEnd(int32_t& papXStart, int32_t& papXEnd) const
{
    papXStart = 0;
    papXEnd = 0;
    bool first = true;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SectionObject* object = Object(i);
        if (!object || !object->Positioned())
            continue;
        // The start is taken once and the end is overwritten by every further positioned object,
        // so both follow list order and not size. PapX values 500, 900, 700 give 500 and 700; a
        // single object gives its value twice.
        if (first)
            papXStart = object->PapX;
        first = false;
        papXEnd = object->PapX;
    }
}
