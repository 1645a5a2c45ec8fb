#include "database/model/TW_ObjectRegistry.h"

#include "database/model/ObjectINVID.h"
#include "database/model/TObjectLOCRegistry.h"

#include <algorithm>
#include <iterator>

BORLEX_CLASS_IMPL(TWClass_ObjectRegistry, TW_Borlex)

void TObjectLOCRegistryItem::SetOldFlag_ShowImperialUnit(bool value)
{
    ObjectOpt = value ? ObjectOpt | 8 : ObjectOpt & ~8;
}

TObjectLOCRegistryItem* TObjectLOCRegistryProject::FindItem(int32_t objectID) const
{
    const auto it = std::lower_bound(Items.begin(), Items.end(), objectID,
                                     [](const auto& item, int32_t id) { return item->ObjectID < id; });
    return it != Items.end() && (*it)->ObjectID == objectID ? it->get() : nullptr;
}

void TWClass_ObjectRegistry::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FSearcher.clear();
}

TWClass_ObjectRegistry::TProjects::const_iterator
TWClass_ObjectRegistry::LowerBound(const QString& projectID) const
{
    // Ordinal, case-sensitive order of the project ids.
    return std::lower_bound(FSearcher.begin(), FSearcher.end(), projectID,
                            [](const auto& project, const QString& id) { return project->ProjectID < id; });
}

TObjectLOCRegistryProject* TWClass_ObjectRegistry::FindProject(const QString& projectID) const
{
    const auto it = LowerBound(projectID);
    return it != FSearcher.end() && (*it)->ProjectID == projectID ? it->get() : nullptr;
}

TObjectLOCRegistryItem* TWClass_ObjectRegistry::FindObjectLOCRegistryItem(const QString& projectID,
                                                                          int32_t objectID) const
{
    const TObjectLOCRegistryProject* project = FindProject(projectID);
    return project ? project->FindItem(objectID) : nullptr;
}

TObjectLOCRegistryItem* TWClass_ObjectRegistry::FindObjectLOCRegistryItem(const QString& invid) const
{
    int32_t objectID = 0;
    if (!INVID_TryObjectID(invid, objectID))
        return nullptr;
    return FindObjectLOCRegistryItem(INVID_ProjectID(invid), objectID);
}

TObjectLOCRegistryItem* TWClass_ObjectRegistry::AddObjectLOCRegistryItem(const TObjectLOCRegistry& record)
{
    auto projectIt = LowerBound(record.PRJ_ID);
    if (projectIt == FSearcher.end() || (*projectIt)->ProjectID != record.PRJ_ID)
        projectIt = FSearcher.insert(projectIt, std::make_unique<TObjectLOCRegistryProject>(record.PRJ_ID));
    auto& items = (*projectIt)->Items;
    auto item = std::make_unique<TObjectLOCRegistryItem>();
    item->ObjectID = record.LOCID;
    item->INVID = record.INVID;
    item->ObjectType = record.LOCTYPE;
    item->CreaDate = record.CREADATE;
    item->ObjectOpt = record.OPT_PARAM;
    const auto it = std::upper_bound(items.begin(), items.end(), record.LOCID,
                                     [](int32_t id, const auto& other) { return id < other->ObjectID; });
    return items.insert(it, std::move(item))->get();
}

void TWClass_ObjectRegistry::AddProjectLOCRegistryItems(
    const QString& projectID, std::vector<std::unique_ptr<TObjectLOCRegistryItem>> items)
{
    const auto byNumber = [](const auto& a, const auto& b) { return a->ObjectID < b->ObjectID; };
    // In numeric order, the first row of a number kept.
    std::stable_sort(items.begin(), items.end(), byNumber);
    items.erase(std::unique(items.begin(), items.end(),
                            [](const auto& a, const auto& b) { return a->ObjectID == b->ObjectID; }),
                items.end());
    if (items.empty())
        return;
    auto projectIt = LowerBound(projectID);
    if (projectIt == FSearcher.end() || (*projectIt)->ProjectID != projectID) {
        FSearcher.insert(projectIt, std::make_unique<TObjectLOCRegistryProject>(projectID))->get()->Items =
            std::move(items);
        return;
    }
    auto& cached = (*projectIt)->Items;
    std::vector<std::unique_ptr<TObjectLOCRegistryItem>> merged;
    merged.reserve(cached.size() + items.size());
    auto next = cached.begin();
    for (auto& item : items) {
        while (next != cached.end() && (*next)->ObjectID < item->ObjectID)
            merged.push_back(std::move(*next++));
        if (next == cached.end() || (*next)->ObjectID != item->ObjectID)
            merged.push_back(std::move(item));
    }
    std::move(next, cached.end(), std::back_inserter(merged));
    cached = std::move(merged);
}

void TWClass_ObjectRegistry::DeleteLOCRegistryItem(const QString& projectID, int32_t objectID)
{
    const auto projectIt = LowerBound(projectID);
    if (projectIt == FSearcher.end() || (*projectIt)->ProjectID != projectID)
        return;
    auto& items = (*projectIt)->Items;
    const auto it = std::lower_bound(items.begin(), items.end(), objectID,
                                     [](const auto& item, int32_t id) { return item->ObjectID < id; });
    if (it == items.end() || (*it)->ObjectID != objectID)
        return;
    items.erase(it);
    if (items.empty())
        FSearcher.erase(projectIt);
}

bool TWClass_ObjectRegistry::HasProject(const QString& projectID) const
{
    return FindProject(projectID) != nullptr;
}

void TWClass_ObjectRegistry::DeleteProject(const QString& projectID)
{
    const auto it = LowerBound(projectID);
    if (it != FSearcher.end() && (*it)->ProjectID == projectID)
        FSearcher.erase(it);
}

TUnitType TWClass_ObjectRegistry::OldFlag_GetDstUnitType(const TObjectLOCRegistryItem& item,
                                                         TUnitType loadedUnitType)
{
    if (loadedUnitType != tuc_locreg)
        return loadedUnitType;
    return item.OldFlag_ShowImperialUnit() ? tuc_imperial : tuc_metric;
}

TUnitConversionType TWClass_ObjectRegistry::OldFlag_GetConversionType(const TObjectLOCRegistryItem& item,
                                                                      TUnitType loadedUnitType)
{
    return Ext_GetUnitConversionType(item.OldFlag_ImperialUnit(), item.OldFlag_ShowImperialUnit(),
                                     loadedUnitType);
}
