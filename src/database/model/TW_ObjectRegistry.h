#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Units.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

struct TObjectLOCRegistry;

// One cached row of the object registry.
class TObjectLOCRegistryItem
{
public:
    int32_t ObjectID = 0;
    QString INVID;
    QString ObjectType;
    QString CreaDate;
    int32_t ObjectOpt = 0;

    bool ObjectReadOnly() const { return (ObjectOpt & 1) != 0; }
    bool ObjectNoDelete() const { return (ObjectOpt & 2) != 0; }
    bool CanDeleteObject() const { return (ObjectOpt & 3) == 0; }
    // The object's values are stored in imperial units.
    bool OldFlag_ImperialUnit() const { return (ObjectOpt & 4) != 0; }
    // The object's values are shown in imperial units.
    bool OldFlag_ShowImperialUnit() const { return (ObjectOpt & 8) != 0; }
    void SetOldFlag_ShowImperialUnit(bool value);
};

// The cached objects of one project, ordered by object id.
class TObjectLOCRegistryProject
{
public:
    explicit TObjectLOCRegistryProject(const QString& projectID) : ProjectID(projectID) {}

    // None when the object is not cached.
    TObjectLOCRegistryItem* FindItem(int32_t objectID) const;

    QString ProjectID;
    std::vector<std::unique_ptr<TObjectLOCRegistryItem>> Items;
};

// The cache of the object registry of one database, grouped by project, so that the object
// manager, the commands and the object loader learn an object's type, INVID and option flags
// without a round trip. Projects are kept in ordinal order of their ids and objects in numeric
// order; every look-up is a binary search. A project is cached only while it has objects: it
// comes with its first object and goes with its last, so a project without registry rows is read
// again on every request. Callers add only keys that are not cached yet.
//
// The cache is not refreshed when another program changes the registry.
class TWClass_ObjectRegistry : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectRegistry)

    // The cache starts empty.
    void InitRuntimeFields() override;

    TObjectLOCRegistryItem* FindObjectLOCRegistryItem(const QString& projectID, int32_t objectID) const;
    // The project id and object number taken from the INVID (characters 1-6 and 7-10); none when
    // the number part is missing or no integer.
    TObjectLOCRegistryItem* FindObjectLOCRegistryItem(const QString& invid) const;
    // The item of the row, its project entry made when missing.
    TObjectLOCRegistryItem* AddObjectLOCRegistryItem(const TObjectLOCRegistry& record);
    // The items of rows of one project, as one AddObjectLOCRegistryItem each for the numbers not
    // cached yet (the first of a number counts): a project's registry read at once.
    void AddProjectLOCRegistryItems(const QString& projectID,
                                    std::vector<std::unique_ptr<TObjectLOCRegistryItem>> items);
    // Frees the item, and the project entry with its last item.
    void DeleteLOCRegistryItem(const QString& projectID, int32_t objectID);
    bool HasProject(const QString& projectID) const;
    void DeleteProject(const QString& projectID);
    qsizetype ProjectCount() const { return static_cast<qsizetype>(FSearcher.size()); }

    // The unit type to show: the loaded one, except tuc_locreg, which becomes the unit system the
    // object is shown in.
    static TUnitType OldFlag_GetDstUnitType(const TObjectLOCRegistryItem& item, TUnitType loadedUnitType);
    // The conversion from the stored values to the unit type.
    static TUnitConversionType OldFlag_GetConversionType(const TObjectLOCRegistryItem& item,
                                                         TUnitType loadedUnitType);

private:
    using TProjects = std::vector<std::unique_ptr<TObjectLOCRegistryProject>>;
    TProjects::const_iterator LowerBound(const QString& projectID) const;
    TObjectLOCRegistryProject* FindProject(const QString& projectID) const;

    TProjects FSearcher;
};
