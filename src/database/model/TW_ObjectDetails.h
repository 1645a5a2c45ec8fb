#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// A measuring point of an object: characters 11-16 of its INVID.
class TObjectDetailsMesPoint
{
public:
    explicit TObjectDetailsMesPoint(const QString& mesPointID) : MesPointID(mesPointID) {}
    QString MesPointID;
};

// An object with registered INVIDs; IsObject when its own INVID ("000") is one of them.
class TObjectDetailsObject
{
public:
    explicit TObjectDetailsObject(int32_t objectID) : ObjectID(objectID) {}

    int32_t ObjectID = 0;
    bool IsObject = false;
    // Ordinal, case-sensitive order.
    std::vector<std::unique_ptr<TObjectDetailsMesPoint>> MesPoints;
};

class TObjectDetailsProject
{
public:
    explicit TObjectDetailsProject(const QString& projectID) : ProjectID(projectID) {}

    QString ProjectID;
    // Numeric order.
    std::vector<std::unique_ptr<TObjectDetailsObject>> Objects;
};

// An in-memory index of the INVIDs that have measurements (or archive documents) in one database,
// so that the object manager shows measurement and document nodes only where there is something,
// without a query per node. Projects, objects and measuring points are kept sorted (project and
// measuring-point ids in ordinal order, objects by number) and found by binary search.
//
// Only INVIDs of exactly 16 characters are taken. Every project has an object and every object a
// measuring point, except a project entry left empty by an INVID whose location part is no number.
class TWClass_ObjectDetails : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectDetails)

    // The index starts empty and not initialised.
    void InitRuntimeFields() override;

    void AddINVID(const QString& invid);
    // AddINVID for each, then Initialized.
    void Initialize(const QStringList& invids);
    // AddINVID unless the INVID is there already.
    void CheckAddINVID(const QString& invid);
    bool HasINVID(const QString& invid) const;
    // Some INVID of the object is registered.
    bool HasObject(const QString& projectID, int32_t objectID) const;
    // The object's own INVID is registered.
    bool HasObjectINVID(const QString& projectID, int32_t objectID) const;
    // Removes the measuring point (and clears IsObject for "000"); an object without measuring
    // points and a project without objects go with it.
    void DeleteINVID(const QString& invid);
    void DeleteObject(const QString& projectID, int32_t objectID);
    void DeleteProject(const QString& projectID);
    qsizetype ProjectCount() const { return static_cast<qsizetype>(FSearcher.size()); }

    bool Initialized = false;

private:
    using TProjects = std::vector<std::unique_ptr<TObjectDetailsProject>>;
    TProjects::iterator LowerBound(const QString& projectID);
    TObjectDetailsProject* FindProject(const QString& projectID) const;
    TObjectDetailsObject* FindObject(const QString& projectID, int32_t objectID) const;

    TProjects FSearcher;
};
