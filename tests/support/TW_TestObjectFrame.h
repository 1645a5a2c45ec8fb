#pragma once

#include "graphics/elements/base/IBorlexObjectFrame.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"

#include <memory>

class TWClass_LoadedBorlexObject;
class TWClass_ScaleParams;
class TWClass_Database;
class TPJO_Database;
class TWClass_MesdataInvidList;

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
    // The first object is the frame's object 0.
    TWClass_LoadedBorlexObject* DATA_GetObject(int32_t objectIndex) const override
    {
        return objectIndex == 0 ? FFirstObject.get() : nullptr;
    }
    TWClass_LoadedBorlexObject* DATA_GetObject() const override { return DATA_GetObject(0); }
    // A source query the test lends the frame under a name (not owned).
    QString SourceQueryName;
    TWClass_WQSingleQuery* SourceQuery = nullptr;
    TWClass_WQSingleQuery* DATA_GetSourceQuery(const QString& sourceName) const override
    {
        if (SourceQuery && sourceName.compare(SourceQueryName, Qt::CaseInsensitive) == 0)
            return SourceQuery;
        return TWClass_GraphicGroup::DATA_GetSourceQuery(sourceName);
    }

private:
    std::unique_ptr<TWClass_ScaleParams> FScaleParams;
    std::unique_ptr<TWClass_LoadedBorlexObject> FFirstObject;
};
