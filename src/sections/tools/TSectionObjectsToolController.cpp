/*
 * Adds query results to one section's object list, lists and removes those objects, and sets how
 * their coordinates are treated. The public methods that work on the section share FSection, a raw
 * pointer that may be null, and test it first. Settings go into the section's SectionParams before
 * the section is asked to recompute. FMapCalculations rises by one after each CalcMap call made
 * here, so a caller can compare it to see whether to repaint.
 */
#include "sections/tools/TSectionObjectsToolController.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"

#include <algorithm>

using namespace Qt::StringLiterals;

bool TSectionObjectsToolController::AddResult(const TWClass_WQResult& result, const TProgress& progress)
{
    if (!FSection)
        return false;
    bool added = false;
    const TWClass_WQResultObjects* objects = result.Objects();
    // The map follows what was added, also when a failure ends the run.
    struct TMapAfter
    {
        TSectionObjectsToolController& Tool;
        const bool& Added;
        // Runs on a normal return, a cancel and an exception alike. Added is a reference and shows
        // the state at that moment: two objects added and a failure at the third still give one
        // CalcMap.
        ~TMapAfter()
        {
            if (Added && Tool.FSection) {
                Tool.FSection->CalcMap();
                ++Tool.FMapCalculations;
            }
        }
    } mapAfter{*this, added};
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        const TWClass_WQResultObject* object = objects->Item(i);
        if (!object)
            continue;
        // The name is told before the section decides, so an object that AddQueryResult then
        // refuses has been announced too.
        if (progress && !progress(object->VisName()))
            break;
        if (FSection->AddQueryResult(result, *object))
            added = true;
    }
    return added;
}

std::vector<TWClass_SectionObject*> TSectionObjectsToolController::ListedObjects() const
{
    std::vector<TWClass_SectionObject*> listed;
    if (!FSection)
        return listed;
    const TWClass_SectionObjects* objects = FSection->SectionObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SectionObject* object = objects->Object(i))
            listed.push_back(object);
    // Objects with equal names keep the order they have in the section.
    std::stable_sort(listed.begin(), listed.end(), [](const TWClass_SectionObject* a, const TWClass_SectionObject* b) {
        return QString::localeAwareCompare(a->LongName(), b->LongName()) < 0;
    });
    return listed;
}

TSectionObjectsToolController::TObjectInfo
TSectionObjectsToolController::ObjectInfo(const TWClass_SectionObject* object) const
{
    if (!object)
        return {};
    const auto pair = [](double value, double calculated) -> QString {
        return Ext_FloatToStrFixed(value, 5) + u" ("_s + Ext_FloatToStrFixed(calculated, 5) + u')';
    };
    // The values must follow the field order of TObjectInfo, since they are assigned by position.
    return {pair(object->XCoord(), object->XCalcCoord()), pair(object->YCoord(), object->YCalcCoord()),
            Ext_FloatToStrFixed(object->ZCoordB(), 3), Ext_FloatToStrFixed(object->ZCoordE(), 3)};
}

bool TSectionObjectsToolController::RemoveObjects(const std::vector<TWClass_SectionObject*>& objects,
                                                  const TConfirmRemove& confirm)
{
    if (!FSection)
        return false;
    bool changed = false;
    for (TWClass_SectionObject* object : objects) {
        if (!object)
            continue;
        const TSectionPositionType type = object->PositionType();
        // An unused object goes without a question. With an empty confirm callback a used one
        // stays.
        if (type != TSectionPositionType::spt_none && !(confirm && confirm(object->LongName())))
            continue;
        // Vertices refer to an object by project and location ID, not by pointer. The loop does
        // not stop at the first match, so several vertices tied to the same object are all set
        // free.
        if (type == TSectionPositionType::spt_direct) {
            TWClass_SectionPoints* points = FSection->SectionPoints();
            for (qsizetype i = 0; i < points->Count(); ++i) {
                TWClass_SectionPoint* point = points->Point(i);
                if (point && point->ProjectID() == object->ProjectID() && point->LocationID() == object->LocationID()) {
                    point->SetProjectID(QString());
                    point->SetLocationID(-1);
                }
            }
        }
        if (type != TSectionPositionType::spt_none)
            changed = true;
        // This call needs the object itself, so it has to come before FreeI.
        FSection->CheckRemoveGraphicObjects(*object);
        FSection->SectionObjects()->FreeI(object);
    }
    // Removing unused objects alone gives false, although the list did change.
    return changed;
}

// Needs a section: the callers make sure of it by testing params, which is null without one. The
// transformation comes first so that the map is calculated from the new coordinates.
void TSectionObjectsToolController::RecalcMap()
{
    FSection->TransformCoordinates();
    FSection->CalcMap();
    ++FMapCalculations;
}

bool TSectionObjectsToolController::ChooseCoordinateHandling(TCoordinateHandlingMode mode)
{
    TWClass_SectionParams* params = FSection ? FSection->SectionParams() : nullptr;
    if (!params || params->CoordinateHandlingMode() == mode)
        return false;
    params->SetCoordinateHandlingMode(mode);
    // Cleared before RecalcMap, so the calculation already sees it. Choosing another mode later
    // does not bring the flag back.
    if (mode == TCoordinateHandlingMode::chm_UseEPSG)
        params->SetSouthernHemisphere(false);
    RecalcMap();
    return true;
}

void TSectionObjectsToolController::SetSouthernHemisphere(bool southern)
{
    TWClass_SectionParams* params = FSection ? FSection->SectionParams() : nullptr;
    if (!params)
        return;
    params->SetSouthernHemisphere(southern);
    // Unlike a new mode or EPSG code, this does not run TransformCoordinates.
    FSection->CalcMap();
    ++FMapCalculations;
}

void TSectionObjectsToolController::SetCoordFactor(double factor)
{
    TWClass_SectionParams* params = FSection ? FSection->SectionParams() : nullptr;
    if (!params)
        return;
    params->SetCoordFactor(factor);
    // CalcMap is not called here, so MapCalculations() stays as it was.
    FSection->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
}

void TSectionObjectsToolController::SetEPSG(uint32_t code)
{
    TWClass_SectionParams* params = FSection ? FSection->SectionParams() : nullptr;
    if (!params)
        return;
    params->SetEPSG(code);
    RecalcMap();
}
