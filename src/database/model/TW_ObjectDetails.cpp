#include "database/model/TW_ObjectDetails.h"

#include "database/model/ObjectINVID.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_ObjectDetails, TW_Borlex)

namespace TWObjectDetailsDetail {

template <class List> auto ObjectLowerBound(List& objects, int32_t objectID)
{
    return std::lower_bound(objects.begin(), objects.end(), objectID,
                            [](const auto& object, int32_t id) { return object->ObjectID < id; });
}

template <class List> auto MesPointLowerBound(List& points, const QString& mesPointID)
{
    return std::lower_bound(points.begin(), points.end(), mesPointID,
                            [](const auto& point, const QString& id) { return point->MesPointID < id; });
}

template <class List> auto ProjectLowerBound(List& projects, const QString& projectID)
{
    return std::lower_bound(projects.begin(), projects.end(), projectID,
                            [](const auto& project, const QString& id) { return project->ProjectID < id; });
}

} // namespace TWObjectDetailsDetail

using namespace TWObjectDetailsDetail;

void TWClass_ObjectDetails::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FSearcher.clear();
    Initialized = false;
}

TWClass_ObjectDetails::TProjects::iterator TWClass_ObjectDetails::LowerBound(const QString& projectID)
{
    return ProjectLowerBound(FSearcher, projectID);
}

TObjectDetailsProject* TWClass_ObjectDetails::FindProject(const QString& projectID) const
{
    const auto it = ProjectLowerBound(FSearcher, projectID);
    return it != FSearcher.end() && (*it)->ProjectID == projectID ? it->get() : nullptr;
}

TObjectDetailsObject* TWClass_ObjectDetails::FindObject(const QString& projectID, int32_t objectID) const
{
    const TObjectDetailsProject* project = FindProject(projectID);
    if (!project)
        return nullptr;
    const auto it = ObjectLowerBound(project->Objects, objectID);
    return it != project->Objects.end() && (*it)->ObjectID == objectID ? it->get() : nullptr;
}

void TWClass_ObjectDetails::AddINVID(const QString& invid)
{
    if (invid.size() != INVIDLength)
        return;
    const QString projectID = INVID_ProjectID(invid);
    auto projectIt = LowerBound(projectID);
    if (projectIt == FSearcher.end() || (*projectIt)->ProjectID != projectID)
        projectIt = FSearcher.insert(projectIt, std::make_unique<TObjectDetailsProject>(projectID));
    int32_t objectID = 0;
    if (!INVID_TryObjectID(invid, objectID))
        return;
    auto& objects = (*projectIt)->Objects;
    auto objectIt = ObjectLowerBound(objects, objectID);
    if (objectIt == objects.end() || (*objectIt)->ObjectID != objectID)
        objectIt = objects.insert(objectIt, std::make_unique<TObjectDetailsObject>(objectID));
    TObjectDetailsObject& object = **objectIt;
    if (INVID_IsObjectINVID(invid))
        object.IsObject = true;
    const QString mesPointID = INVID_MesPointID(invid);
    const auto pointIt = MesPointLowerBound(object.MesPoints, mesPointID);
    if (pointIt == object.MesPoints.end() || (*pointIt)->MesPointID != mesPointID)
        object.MesPoints.insert(pointIt, std::make_unique<TObjectDetailsMesPoint>(mesPointID));
}

void TWClass_ObjectDetails::Initialize(const QStringList& invids)
{
    for (const QString& invid : invids)
        AddINVID(invid);
    Initialized = true;
}

void TWClass_ObjectDetails::CheckAddINVID(const QString& invid)
{
    if (!HasINVID(invid))
        AddINVID(invid);
}

bool TWClass_ObjectDetails::HasINVID(const QString& invid) const
{
    int32_t objectID = 0;
    if (!INVID_TryObjectID(invid, objectID))
        return false;
    const TObjectDetailsObject* object = FindObject(INVID_ProjectID(invid), objectID);
    if (!object)
        return false;
    const QString mesPointID = INVID_MesPointID(invid);
    const auto it = MesPointLowerBound(object->MesPoints, mesPointID);
    return it != object->MesPoints.end() && (*it)->MesPointID == mesPointID;
}

bool TWClass_ObjectDetails::HasObject(const QString& projectID, int32_t objectID) const
{
    return FindObject(projectID, objectID) != nullptr;
}

bool TWClass_ObjectDetails::HasObjectINVID(const QString& projectID, int32_t objectID) const
{
    const TObjectDetailsObject* object = FindObject(projectID, objectID);
    return object && object->IsObject;
}

void TWClass_ObjectDetails::DeleteINVID(const QString& invid)
{
    int32_t objectID = 0;
    if (!INVID_TryObjectID(invid, objectID))
        return;
    const QString projectID = INVID_ProjectID(invid);
    const auto projectIt = LowerBound(projectID);
    if (projectIt == FSearcher.end() || (*projectIt)->ProjectID != projectID)
        return;
    auto& objects = (*projectIt)->Objects;
    const auto objectIt = ObjectLowerBound(objects, objectID);
    if (objectIt == objects.end() || (*objectIt)->ObjectID != objectID)
        return;
    TObjectDetailsObject& object = **objectIt;
    const QString mesPointID = INVID_MesPointID(invid);
    const auto pointIt = MesPointLowerBound(object.MesPoints, mesPointID);
    if (pointIt != object.MesPoints.end() && (*pointIt)->MesPointID == mesPointID)
        object.MesPoints.erase(pointIt);
    if (INVID_IsObjectINVID(invid))
        object.IsObject = false;
    if (!object.MesPoints.empty())
        return;
    objects.erase(objectIt);
    if (objects.empty())
        FSearcher.erase(projectIt);
}

void TWClass_ObjectDetails::DeleteObject(const QString& projectID, int32_t objectID)
{
    const auto projectIt = LowerBound(projectID);
    if (projectIt == FSearcher.end() || (*projectIt)->ProjectID != projectID)
        return;
    auto& objects = (*projectIt)->Objects;
    const auto objectIt = ObjectLowerBound(objects, objectID);
    if (objectIt != objects.end() && (*objectIt)->ObjectID == objectID)
        objects.erase(objectIt);
    if (objects.empty())
        FSearcher.erase(projectIt);
}

void TWClass_ObjectDetails::DeleteProject(const QString& projectID)
{
    const auto projectIt = LowerBound(projectID);
    if (projectIt != FSearcher.end() && (*projectIt)->ProjectID == projectID)
        FSearcher.erase(projectIt);
}
