#pragma once

#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"

#include "querymodel/TW_WQTypes.h"

#include <QStringList>

#include <memory>

class TWClass_LoadedBorlexObject;
class TWClass_ScaleParams;
class TWClass_Database;
class TPJO_Database;
class TWClass_MesdataInvidList;
class TWClass_ProjectParams;
class TWClass_WQFrameQueries;

// An object frame of tests: a group of the single-object frame kind with scale parameters of its
// own, an object count and a first loaded object the test sets. It stands for the frames that
// come with the multi-object and log frames.
class TW_TestObjectFrame : public TWClass_GraphicGroup, public IBorlexObjectFrame
{
    BORLEX_CLASS(TW_TestObjectFrame)

    TW_TestObjectFrame();
    ~TW_TestObjectFrame() override;

    void CheckPropertyValues() override;

    TWClass_ScaleParams* Scale() const { return FScaleParams.get(); }
    // A reload of the frame's data fails with this message when it is not empty.
    QString RefreshError;
    void DATA_Refresh(bool clearFrameQueryParams) override;
    int32_t ObjectCount = 0;
    // The frame's database (the test's).
    TWClass_Database* Database = nullptr;
    TPJO_Database* ProjectDatabase = nullptr;
    // The first loaded object the frame's data fields are read from; the frame owns it.
    void SetFirstObject(std::unique_ptr<TWClass_LoadedBorlexObject> object);

    TWClass_ScaleParams* INFO_GetScaleParams() const override { return FScaleParams.get(); }
    TWClass_ScaleParams* INFO_GetScaleParams() override { return FScaleParams.get(); }
    int32_t DATA_ObjectCount() const override { return ObjectCount; }
    TWClass_Database* DATA_Database() const override { return Database; }
    TPJO_Database* DATA_PJODatabase() const override { return ProjectDatabase; }
    TWClass_LoadedBorlexObject* DATA_TryLoadLocation(const QString& projectID, int32_t locationID) override
    {
        return TWClass_GraphicGroup::DATA_TryLoadLocation(projectID, locationID);
    }
    TWClass_LoadedBorlexObject* DATA_GetDBBorlexObject() const override
    {
        return TWClass_GraphicGroup::DATA_GetDBBorlexObject();
    }
    TWClass_MesdataInvidList* DATA_GetMesData() const override
    {
        return TWClass_GraphicGroup::DATA_GetMesData();
    }
    TWClass_LoadedBorlexObject* DATA_FirstObject() const override { return FFirstObject.get(); }
    // The first object is the frame's object 0, and its current object (-1), as a single-object
    // frame answers.
    TWClass_LoadedBorlexObject* DATA_GetObject(int32_t objectIndex) const override
    {
        return objectIndex == 0 || objectIndex == -1 ? FFirstObject.get() : nullptr;
    }
    TWClass_LoadedBorlexObject* DATA_GetObject() const override { return DATA_GetObject(0); }
    // The object id the frame gives for its object 0; none for the others.
    QString ObjectINVID;
    void DATA_GetObjectInvidInfo(int32_t objectIndex, bool& isMesPoint, QString& mesPointINVID,
                                 QString& invid) const override
    {
        isMesPoint = false;
        mesPointINVID.clear();
        invid = objectIndex == 0 ? ObjectINVID : QString();
    }
    QString DATA_ProjectID() const override { return TWClass_GraphicGroup::DATA_ProjectID(); }
    void DATA_AddQueryDataSources(QStringList& list) const override
    {
        TWClass_GraphicGroup::DATA_AddQueryDataSources(list);
    }
    // A source query the test lends the frame under a name (not owned).
    QString SourceQueryName;
    TWClass_WQSingleQuery* SourceQuery = nullptr;
    TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& sourceName) const override
    {
        if (SourceQuery && sourceName.compare(SourceQueryName, Qt::CaseInsensitive) == 0)
            return SourceQuery;
        return TWClass_GraphicGroup::DATA_GetSourceQuery(sourceName);
    }

    // --- The data connection of a frame: frame queries, project parameters, connection state ---
    TWClass_WQFrameQueries* FrameQueries() const { return FFrameQueries.get(); }
    TWClass_ProjectParams* ProjectParams() const { return FProjectParams.get(); }
    TW_Borlex* DATA_FrameQueries() const override;
    TW_Borlex* DATA_ProjectParams() const override;
    bool DatabaseConnected = false;
    bool ProjectConnected = false;
    bool AllowDatabase = false;
    bool AllowProject = false;
    bool DATA_DatabaseConnected() const override { return DatabaseConnected; }
    void SetDATA_DatabaseConnected(bool value) override { DatabaseConnected = value; }
    bool DATA_ProjectConnected() const override { return ProjectConnected; }
    void SetDATA_ProjectConnected(bool value) override { ProjectConnected = value; }
    bool DATA_AllowDatabaseConnection() const override { return AllowDatabase; }
    bool DATA_AllowProjectConnection() const override { return AllowProject; }
    // What the frame was connected with: the result type and object idents of each query result,
    // the options; and how often it was cleared.
    struct TConnection
    {
        TWQ_QueryResultType ResultType = wqqrt_loc;
        QStringList ObjectIdents;
        uint32_t Options = 0;
    };
    std::vector<TConnection> Connections;
    int ClearCount = 0;
    // The frame's icon in the program's class pictures; none by default.
    int32_t IconIndex = -1;
    int32_t GetIconImageIndex() const override { return IconIndex; }
    bool DATA_ConnectDataClass(TW_Borlex* dataClass, TWClass_WQSingleQuery* womSingleQuery,
                               uint32_t connectOptions) override;
    void DATA_Clear(bool clearFrameQueryParams) override;

private:
    std::unique_ptr<TWClass_ScaleParams> FScaleParams;
    std::unique_ptr<TWClass_WQFrameQueries> FFrameQueries;
    std::unique_ptr<TWClass_ProjectParams> FProjectParams;
    std::unique_ptr<TWClass_LoadedBorlexObject> FFirstObject;
};
