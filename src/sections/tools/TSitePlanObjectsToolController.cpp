/*
 * Edits the objects, meridian and map limits of one site plan. A change is first stored in the
 * plan, its objects or its SitePlanParams, then the limits are brought up to date where needed,
 * and last the plan is told through a CheckSitePlan call whose flag names the kind of change. That
 * order matters, because the plan should find the final objects and limits when it is told.
 * Without a plan the methods return false, empty or -1 results and change nothing.
 */
#include "sections/tools/TSitePlanObjectsToolController.h"

#include "database/schema/TW_ProjectParams.h"
#include "foundation/text/Ext_Numbers.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"

#include <algorithm>
#include <iterator>
#include <memory>

using namespace Qt::StringLiterals;

bool TSitePlanObjectsToolController::AddResult(const TWClass_WQResult& result, const TProgress& progress)
{
    if (!FPlan)
        return false;
    TWClass_SitePlanObjects* objects = FPlan->SitePlanObjects();
    // Taken before the loop, because the count no longer tells this once an object has been added.
    const bool hadNone = objects->Count() == 0;
    bool added = false;
    // The plan takes what was added, also when a failure ends the run.
    struct TAfter
    {
        TWClass_SitePlan& Plan;
        const bool& Added;
        bool HadNone;
        // Runs at each exit, also on a cancel or an exception, and does nothing when no object was
        // added. The work is done once for the whole run: first the object list, then the limits
        // that depend on it, then the report. HadNone is a copy of the state before the run, Added
        // a reference to the state at its end.
        ~TAfter()
        {
            if (!Added)
                return;
            Plan.SitePlanObjects()->HandleObjectsChange();
            if (HadNone || Plan.SitePlanParams()->AutoFrame())
                Plan.SetFrameToObjectMax();
            Plan.CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_AddObjects);
        }
    } after{*FPlan, added, hadNone};
    const TWClass_WQResultObjects* resultObjects = result.Objects();
    for (qsizetype i = 0; resultObjects && i < resultObjects->Count(); ++i) {
        const TWClass_WQResultObject* object = resultObjects->Item(i);
        if (!object)
            continue;
        if (progress && !progress(object->VisName()))
            break;
        // Also catches an object the result lists twice, since the first one is in the plan by
        // then. Its name has already gone to progress.
        if (objects->ReturnBrg(object->PRJID(), object->LocationID()))
            continue;
        const TW_Borlex* entry = result.FindProject(object->PRJID());
        if (!entry)
            continue;
        // Built anew for each object and destroyed at the end of this pass.
        const std::unique_ptr<TWClass_ProjectParams> project = TWClass_ProjectParams::FromProjectEntry(*entry);
        if (FPlan->AddSitePlanObject(*project, object->LocationID()))
            added = true;
    }
    return added;
}

std::vector<TWClass_SitePlanObject*> TSitePlanObjectsToolController::ListedObjects() const
{
    std::vector<TWClass_SitePlanObject*> listed;
    if (!FPlan)
        return listed;
    const TWClass_SitePlanObjects* objects = FPlan->SitePlanObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TWClass_SitePlanObject* object = objects->Object(i))
            listed.push_back(object);
    // Sorts the returned copy of the list; the order inside the plan stays. Equal names keep that
    // order.
    std::stable_sort(listed.begin(), listed.end(), [](const TWClass_SitePlanObject* a, const TWClass_SitePlanObject* b) {
        return QString::localeAwareCompare(a->LongName(), b->LongName()) < 0;
    });
    return listed;
}

TSitePlanObjectsToolController::TObjectInfo
TSitePlanObjectsToolController::ObjectInfo(const TWClass_SitePlanObject* object) const
{
    if (!object)
        return {};
    // The stored coordinate comes first, the calculated one in brackets.
    const auto pair = [](double value, double calculated) -> QString {
        return Ext_FloatToStrFixed(value, 5) + u" ("_s + Ext_FloatToStrFixed(calculated, 5) + u')';
    };
    return {pair(object->XCoord(), object->XCalcCoord()), pair(object->YCoord(), object->YCalcCoord())};
}

bool TSitePlanObjectsToolController::RemoveObjects(const std::vector<TWClass_SitePlanObject*>& objects)
{
    if (!FPlan)
        return false;
    bool freed = false;
    bool hadElements = false;
    for (TWClass_SitePlanObject* object : objects) {
        if (!object)
            continue;
        if (object->IsInFinalPlan) {
            // Has to run while the object still exists, so before FreeI.
            FPlan->CheckRemoveSceneGraphicObjects(*object);
            hadElements = true;
        }
        FPlan->SitePlanObjects()->FreeI(object);
        freed = true;
    }
    if (!freed)
        return false;
    // Done once after the loop, not per object. With automatic limits the plan is told of a new
    // frame, whether or not graphic elements went. With user-defined limits it is told only when
    // they did: removing two objects that are not in the final plan returns true without a
    // CheckSitePlanObjects call.
    FPlan->SitePlanObjects()->HandleObjectsChange();
    if (FPlan->SitePlanParams()->AutoFrame()) {
        FPlan->SetFrameToObjectMax();
        FPlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
    } else if (hadElements) {
        FPlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_DeleteObjects);
    }
    return true;
}

int TSitePlanObjectsToolController::MeridianIndex() const
{
    if (!FPlan)
        return -1;
    const double meridian = FPlan->SitePlanParams()->Meridian();
    // Compared exactly, which works because these small whole numbers have exact double values. A
    // meridian of 9 gives 2, one of 10.5 gives -1.
    const auto found = std::find(std::begin(Meridians), std::end(Meridians), meridian);
    return found == std::end(Meridians) ? -1 : int(found - std::begin(Meridians));
}

bool TSitePlanObjectsToolController::ChooseMeridian(int index)
{
    // The lower bound also turns away the -1 that MeridianIndex gives for a meridian outside the
    // list.
    if (!FPlan || index < 0 || index >= int(std::size(Meridians)))
        return false;
    TWClass_SitePlanParams* params = FPlan->SitePlanParams();
    if (params->Meridian() == Meridians[index])
        return false;
    params->SetMeridian(Meridians[index]);
    // The coordinates are recomputed before the limits are taken from them. The limits are set
    // here even when AutoFrame is off, since the old ones belong to the coordinates of the
    // previous strip.
    FPlan->TransGauss();
    FPlan->SitePlanObjects()->HandleObjectsChange();
    FPlan->SetFrameToObjectMax();
    FPlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_ChangeMeridian);
    return true;
}

void TSitePlanObjectsToolController::SetSouthernHemisphere(bool southern)
{
    if (!FPlan)
        return;
    FPlan->SitePlanParams()->SetSouthernHemisphere(southern);
    FPlan->CheckSitePlanPositions(TSitePlanChangeFlag::sitecfl_ChangeHemisphere);
}

bool TSitePlanObjectsToolController::SetFrameValue(TFrameField field, double value)
{
    if (!FPlan)
        return false;
    TWClass_SitePlanParams* params = FPlan->SitePlanParams();
    // X is held in the RP limits and Y in the HP limits.
    switch (field) {
    case TFrameField::MinX:
        params->SetMinRP(value);
        break;
    case TFrameField::MinY:
        params->SetMinHP(value);
        break;
    case TFrameField::MaxX:
        params->SetMaxRP(value);
        break;
    case TFrameField::MaxY:
        params->SetMaxHP(value);
        break;
    case TFrameField::RoundStep:
        params->SetRoundStep(value);
        break;
    case TFrameField::CoordFactor:
        params->SetCoordFactor(value);
        break;
    }
    bool moved = false;
    // Both pairs are tested after any field, and equal limits count as wrong too. The maximum is
    // the one that gives way, even when it was the value just typed: with MinX 300, a MaxX of 100
    // becomes 301 and the method returns true.
    if (params->MinHP() >= params->MaxHP()) {
        params->SetMaxHP(params->MinHP() + 1);
        moved = true;
    }
    if (params->MinRP() >= params->MaxRP()) {
        params->SetMaxRP(params->MinRP() + 1);
        moved = true;
    }
    FPlan->FrameChanged();
    FPlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
    return moved;
}

void TSitePlanObjectsToolController::SetRoundMapLimits(bool round)
{
    if (!FPlan)
        return;
    FPlan->SitePlanParams()->SetRoundMapLimits(round);
    FPlan->FrameChanged();
    FPlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
}

void TSitePlanObjectsToolController::SetToMaximum()
{
    if (!FPlan)
        return;
    FPlan->SetFrameToObjectMax();
    FPlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
}

void TSitePlanObjectsToolController::SetAutoFrame(bool automatic)
{
    if (!FPlan)
        return;
    FPlan->SitePlanParams()->SetAutoFrame(automatic);
    // Switching automatic limits off keeps the current numbers as the starting point for the user.
    // The plan is told in both cases.
    if (automatic)
        FPlan->SetFrameToObjectMax();
    FPlan->CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_CoordFrame);
}

TSitePlanObjectsToolController::TControlStates TSitePlanObjectsToolController::ControlStates() const
{
    if (!FPlan)
        return {};
    return {!FPlan->SitePlanParams()->AutoFrame(), FPlan->AllowRoundCorners()};
}
