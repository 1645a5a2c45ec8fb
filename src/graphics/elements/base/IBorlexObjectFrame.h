#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TPJO_Database;
class TWClass_Database;
class TWClass_LoadedBorlexObject;
class TWClass_MesdataInvidList;
class TWClass_WQSingleQuery;

// The data of the object frame around an element: its project, database, objects and data-source
// queries. Elements find it as the nearest object up their parent chain that implements it; the
// single- and multi-object frames implement it. Every answer here is the neutral one of an element
// outside any frame. Objects are counted from 0.
class IBorlexObjectFrame
{
public:
    virtual ~IBorlexObjectFrame() = default;

    virtual TPJO_Database* DATA_PJODatabase() const { return nullptr; }
    virtual TWClass_Database* DATA_Database() const { return nullptr; }
    virtual QString DATA_ProjectID() const { return QString(); }
    virtual QString DATA_GetFirstINVID() const { return QString(); }
    virtual void DATA_GetObjectIDs(QStringList& /*list*/) const {}
    virtual QString DATA_GetSelectedObjectINVID() const { return QString(); }
    virtual int32_t DATA_ObjectCount() const { return 0; }
    virtual void DATA_GetObjectInvidInfo(int32_t /*objectIndex*/, bool& /*isMesPoint*/,
                                         QString& /*mesPointINVID*/, QString& /*invid*/) const
    {
    }
    virtual QString DATA_GetObjectName(int32_t /*objectIndex*/) const { return QString(); }
    virtual QString DATA_GetMessPointNameHint(int32_t /*dataSourceType*/, int32_t /*objectIndex*/,
                                              int32_t /*mesPointIndex*/) const
    {
        return QString();
    }
    virtual TWClass_LoadedBorlexObject* DATA_FirstObject() const { return nullptr; }
    virtual TWClass_MesdataInvidList* DATA_GetMesData() const { return nullptr; }
    virtual TWClass_LoadedBorlexObject* DATA_GetObject(int32_t /*objectIndex*/) const { return nullptr; }
    virtual TWClass_LoadedBorlexObject* DATA_TryLoadLocation(const QString& /*projectID*/,
                                                             int32_t /*locationID*/)
    {
        return nullptr;
    }
    virtual TWClass_LoadedBorlexObject* DATA_GetDBBorlexObject() const { return nullptr; }
    virtual void DATA_AddQueryDataSources(QStringList& /*list*/) const {}
    virtual TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& /*sourceName*/) const
    {
        return nullptr;
    }
    // The common elevation of the frame's objects; false when the frame has none.
    virtual bool DATA_FrameElevation(double& /*maxElevation*/) const { return false; }
};
