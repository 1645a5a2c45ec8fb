/*
 * Keeps a plan's objects sorted and finds them by number or by preview point. After the properties
 * are checked, the collection is sorted and ObjectsExtent worked out; objects or calculated
 * coordinates changed later need another call of HandleObjectsChange. CalcFinalPosition works from
 * limits passed in, not from ObjectsExtent, and resets the label state of the objects that pass
 * the test.
 */
#include "sections/siteplan/TW_SitePlanObjects.h"

#include "foundation/resources/LocalizedString.h"
#include "sections/siteplan/TW_SitePlanObject.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_SitePlanObjects, TW_Borlex)

namespace TWSitePlanObjectsDetail {
constexpr uint16_t TextObjects = 1408;
constexpr double NoExtent = 1e27;
constexpr double SinglePointMargin = 50;
} // namespace TWSitePlanObjectsDetail

void TWClass_SitePlanObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SitePlanObject::StaticClass());
}

void TWClass_SitePlanObjects::InitRuntimeFields()
{
    using namespace TWSitePlanObjectsDetail;
    TW_Borlex::InitRuntimeFields();
    // The inverted range lets the first object set both ends: for 4500, min(1e27, 4500) and
    // max(-1e27, 4500) both give 4500.
    ObjectsExtent = {NoExtent, -NoExtent, NoExtent, -NoExtent};
}

void TWClass_SitePlanObjects::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    HandleObjectsChange();
}

QString TWClass_SitePlanObjects::GetUserClassName() const
{
    return LocalizedString(TWSitePlanObjectsDetail::TextObjects);
}

TWClass_SitePlanObject* TWClass_SitePlanObjects::Object(qsizetype index) const
{
    // Null for an entry of another type, so the loops in this class test the result before they
    // use it.
    return dynamic_cast<TWClass_SitePlanObject*>(CollectionItemClass(index));
}

void TWClass_SitePlanObjects::HandleObjectsChange()
{
    // The order follows the easting as read, the extent the calculated coordinates, so the first
    // and last objects need not mark its ends.
    SortDown(false);
    CalcObjectsMinMax();
}

bool TWClass_SitePlanObjects::CalcObjectsMinMax()
{
    using namespace TWSitePlanObjectsDetail;
    ObjectsExtent = {NoExtent, -NoExtent, NoExtent, -NoExtent};
    bool any = false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_SitePlanObject* object = Object(i);
        if (!object)
            continue;
        any = true;
        ObjectsExtent.MinR = std::min(ObjectsExtent.MinR, object->XCalcCoord());
        ObjectsExtent.MaxR = std::max(ObjectsExtent.MaxR, object->XCalcCoord());
        ObjectsExtent.MinH = std::min(ObjectsExtent.MinH, object->YCalcCoord());
        ObjectsExtent.MaxH = std::max(ObjectsExtent.MaxH, object->YCalcCoord());
    }
    if (!any)
        return false;
    // Compared exactly: one object at 4500, or several sharing that value, gives 4450 to 4550,
    // while a tiny difference stays as it is.
    if (ObjectsExtent.MinR == ObjectsExtent.MaxR) {
        ObjectsExtent.MinR -= SinglePointMargin;
        ObjectsExtent.MaxR += SinglePointMargin;
    }
    if (ObjectsExtent.MinH == ObjectsExtent.MaxH) {
        ObjectsExtent.MinH -= SinglePointMargin;
        ObjectsExtent.MaxH += SinglePointMargin;
    }
    return true;
}

TWClass_SitePlanObject* TWClass_SitePlanObjects::ReturnBrg(const QString& projectID, int32_t locationID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SitePlanObject* object = Object(i);
        if (object && object->ProjectID() == projectID && object->LocationID() == locationID)
            return object;
    }
    return nullptr;
}

TWClass_SitePlanObject* TWClass_SitePlanObjects::FirstInRect(const QPoint& point, int32_t w, qsizetype& index) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SitePlanObject* object = Object(i);
        // With x = 100 and w = 5 the values 95 to 104 match; a w of 0 matches nothing. Without a
        // match index keeps its old value, so only the pointer tells whether something was found.
        if (object && object->MapPapX >= point.x() - w && object->MapPapX < point.x() + w &&
            object->MapPapY >= point.y() - w && object->MapPapY < point.y() + w) {
            index = i;
            return object;
        }
    }
    return nullptr;
}

void TWClass_SitePlanObjects::CalcFinalPosition(const TSitePlanLimits& limits, double scale, double coordFactor,
                                                int32_t planX, int32_t planY, bool southernHemisphere)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SitePlanObject* object = Object(i);
        if (!object || !object->CheckObjectInFinalPlan(limits, scale, coordFactor, planX, planY, southernHemisphere))
            continue;
        // SymbolDimension is relative to the page position: a Left of -10 with FinalPapX 500
        // becomes 490. For objects that fail the test this loop sets no rectangles.
        const TWRect& d = object->SymbolDimension;
        object->SymbolRect = {d.Left + object->FinalPapX, d.Top + object->FinalPapY, d.Right + object->FinalPapX,
                              d.Bottom + object->FinalPapY};
        object->TextRect = TWRect();
        object->TextPosCalculated = false;
        object->HasRemovedGraphicElements = false;
    }
}

void TWClass_SitePlanObjects::ChangeSitePlanPosition(int32_t offsetX, int32_t offsetY)
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_SitePlanObject* object = Object(i))
            object->ChangeSitePlanPosition(offsetX, offsetY);
}
